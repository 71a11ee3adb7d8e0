// Loading the run-length encoded 16-colour picture files into video memory.
// Each scan line arrives as plane 0, 1, 2 and 3 in turn, each bytes-per-line
// bytes long, all for the same stretch of video memory.
#include "screen/picture.h"

#include <cstdio>
#include <memory>

#include "screen/vga_ports.h"

namespace {

// Only this much of a file is read; the rest of a longer file is not used.
constexpr size_t kReadLimit = 60000;
// Header fields the decoder uses, and where the scan lines start.
constexpr size_t kPlanesField = 65;
constexpr size_t kBytesPerLineField = 66;
constexpr size_t kDataStart = 128;
// Bytes of one plane that lie on the screen (480 rows of 80 bytes); picture
// bytes at or past this offset are dropped.
constexpr uint32_t kScreenBytes = 480 * kBytesPerRow;
// Map mask bits that name real planes.
constexpr uint32_t kAllPlanes = 0x0F;

// Where the next decoded byte goes: the offset, the plane being filled and
// the picture's line layout.
struct Emitter {
  uint32_t offset = 0;
  uint32_t map_mask = 1;
  uint32_t plane_count = 1;
  uint32_t planes = 0;
  uint32_t bytes_per_line = 0;

  // A byte write through the current map mask. Planes past the fourth (a
  // mask above 0x0F) name no memory, so their bytes are consumed unwritten.
  void emit(uint8_t value) {
    if (offset < kScreenBytes && (map_mask & kAllPlanes) != 0) {
      pc::vram_write(static_cast<uint16_t>(offset), value);
    }
    ++offset;
    if (offset % bytes_per_line != 0) return;
    if (plane_count < planes) {
      offset -= bytes_per_line;
      map_mask <<= 1;
      ++plane_count;
    } else {
      map_mask = 1;
      plane_count = 1;
    }
    set_map_mask(static_cast<uint8_t>(map_mask & kAllPlanes));
  }

  // Once a scan line starts below the screen nothing more can land on it.
  bool finished() const { return plane_count == 1 && offset >= kScreenBytes; }
};

void decode_lines(const uint8_t* data, size_t n) {
  Emitter out;
  out.planes = data[kPlanesField];
  out.bytes_per_line = data[kBytesPerLineField];
  // A line length of 0 has no line ends: the picture has nothing to show.
  if (out.bytes_per_line == 0) return;
  set_map_mask(1);
  size_t position = kDataStart;
  while (position < n && !out.finished()) {
    const uint8_t b = data[position];
    if (b >= 0xC0) {
      // A run whose value byte is missing ends the picture.
      if (position + 1 >= n) break;
      const uint8_t value = data[position + 1];
      for (int count = b - 0xC0; count > 0; --count) out.emit(value);
      position += 2;
    } else {
      out.emit(b);
      position += 1;
    }
  }
}

const char* const kPictureFiles[] = {"zirpen.000", "zirpen.001", "zirpen.002"};

}  // namespace

// A file of 128 bytes or fewer holds no scan lines and draws nothing.
void xdecode(const uint8_t* data, size_t n) {
  if (n > kDataStart) decode_lines(data, n);
  set_map_mask(0x0F);
}

int xload(uint8_t which) {
  if (which > 2) return 0;
  std::FILE* file = std::fopen(kPictureFiles[which], "rb");
  if (file == nullptr) return 0;
  auto buffer = std::make_unique<uint8_t[]>(kReadLimit);
  const size_t n = std::fread(buffer.get(), 1, kReadLimit, file);
  xdecode(buffer.get(), n);
  std::fclose(file);
  return 1;
}
