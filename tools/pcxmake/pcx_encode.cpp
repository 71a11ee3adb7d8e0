/*
 * Packs a VGA screen into a picture file held in memory. pcx_encode_screen collects the plane
 * pointers and the 16 DAC colours, then pcx_encode puts the header into a vector and appends four
 * plane lines for each of the 480 rows. The caller gets the finished bytes and decides where they
 * go.
 */
#include "tools/pcxmake/pcx_encode.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The count shares its byte with the two mark bits of 0xC0, which leaves six bits for it.
constexpr size_t kMaxRun = 63;

// Stores the low byte first: 639 is 0x027F and becomes 7F 02.
void put16(std::array<uint8_t, kPcxHeaderBytes>& h, size_t at, uint16_t v) {
  h[at] = static_cast<uint8_t>(v & 0xFF);
  h[at + 1] = static_cast<uint8_t>(v >> 8);
}

// 6-bit DAC component to 8 bits: 0 stays 0 and 63 becomes 255.
uint8_t scale_to_8bit(uint8_t v6) {
  // Repeating the top two bits at the bottom reaches the full range: 42 gives 168 | 2 = 170.
  return static_cast<uint8_t>((v6 & 0x3F) << 2 | (v6 & 0x3F) >> 4);
}

}  // namespace

std::array<uint8_t, kPcxHeaderBytes> pcx_header(const std::array<machine::Rgb6, 16>& palette) {
  // Zero-filled, so the bytes from 70 on need no store of their own.
  std::array<uint8_t, kPcxHeaderBytes> h{};
  h[0] = 0x0A;  // maker
  h[1] = 5;     // version
  h[2] = 1;     // run-length encoding
  h[3] = 1;     // bits per pixel in each plane
  put16(h, 4, 0);
  put16(h, 6, 0);
  put16(h, 8, kWidth - 1);
  put16(h, 10, kHeight - 1);
  put16(h, 12, kWidth);  // resolution
  put16(h, 14, kHeight);
  for (size_t c = 0; c < palette.size(); ++c) {
    h[16 + 3 * c] = scale_to_8bit(palette[c].r);
    h[17 + 3 * c] = scale_to_8bit(palette[c].g);
    h[18 + 3 * c] = scale_to_8bit(palette[c].b);
  }
  h[64] = 0;  // reserved
  h[65] = kPcxPlanes;
  put16(h, 66, kPcxBytesPerLine);
  put16(h, 68, 1);  // palette info: colour
  return h;
}

void pcx_encode_line(const uint8_t* bytes, size_t count, std::vector<uint8_t>& out) {
  // Runs start afresh with each call, so none crosses a plane line. Eighty equal bytes v become FF
  // v for the first 63 and D1 v for the other 17.
  size_t i = 0;
  while (i < count) {
    const uint8_t value = bytes[i];
    size_t run = 1;
    while (i + run < count && run < kMaxRun && bytes[i + run] == value) ++run;
    // A lone value of 0xC0 or more would read as a run byte: it needs one.
    if (run > 1 || value >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 | run));
    out.push_back(value);
    i += run;
  }
}

std::vector<uint8_t> pcx_encode(const std::array<const uint8_t*, kPcxPlanes>& plane_rows,
                                const std::array<machine::Rgb6, 16>& palette) {
  const auto header = pcx_header(palette);
  std::vector<uint8_t> out(header.begin(), header.end());
  for (int y = 0; y < kHeight; ++y) {
    for (int p = 0; p < kPcxPlanes; ++p) {
      pcx_encode_line(plane_rows[p] + static_cast<size_t>(y) * kPcxBytesPerLine, kPcxBytesPerLine,
                      out);
    }
  }
  return out;
}

std::vector<uint8_t> pcx_encode_screen(const machine::Vga& vga) {
  std::array<const uint8_t*, kPcxPlanes> planes{};
  for (int p = 0; p < kPcxPlanes; ++p) planes[p] = vga.plane(p);
  std::array<machine::Rgb6, 16> palette{};
  for (uint8_t c = 0; c < 16; ++c) palette[c] = vga.colour_rgb(c);
  return pcx_encode(planes, palette);
}
