// Writes the seed pictures of the decoder's fuzzer into a folder: a few
// small pictures (runs, literals, damaged headers, a truncated run) and the
// pcxmake demo picture.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/pcxmake/demo_recipe.h"
#include "tools/pcxmake/pcx_tool.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The line length is stored low byte first, so 80 gives h[66] = 80 and h[67] = 0, while 0x500
// gives h[66] = 0 and h[67] = 5.
Bytes header(uint8_t planes, uint16_t bytes_per_line) {
  Bytes h(128, 0);
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = 1;
  h[65] = planes;
  h[66] = static_cast<uint8_t>(bytes_per_line & 0xFF);
  h[67] = static_cast<uint8_t>(bytes_per_line >> 8);
  return h;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One scan line of 4 planes x 80 bytes in the given colour.
Bytes solid_line(uint8_t colour) {
  Bytes out;
  // A PCX byte with both top bits set is a run, its low six bits the count. The 80 bytes of a
  // plane exceed the limit of 63, hence 0xFF (63) and 0xD1 (17). Colour 5 sets planes 0 and 2.
  for (int p = 0; p < 4; ++p) {
    const uint8_t v = (colour >> p & 1) ? 0xFF : 0x00;
    out = out + Bytes{0xFF, v, 0xD1, v};
  }
  return out;
}

bool write(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that a short write still closes the file; a failed flush on closing
  // counts as failure too.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const Bytes extra_plane = {0xFF, 0xFF, 0xD1, 0xFF};
  // Among the runs, 0xC0 has count 0, and 0xC1 0xC5 is the one-byte run that a value with both top
  // bits set needs. The truncated picture ends on 0xC5, a run of five without its value.
  const std::vector<std::pair<std::string, Bytes>> seeds = {
      {"two_lines", header(4, 80) + solid_line(5) + solid_line(10)},
      {"runs_and_literals",
       header(4, 80) + Bytes{0xC0, 0x55, 0x12, 0xC1, 0xC5, 0xC3, 0x81, 0xBF, 0x01, 0x02}},
      {"line_length_0", header(4, 0x500) + solid_line(3)},
      {"seven_planes", header(7, 80) + solid_line(6) + extra_plane + extra_plane + extra_plane},
      {"truncated_run", header(4, 80) + Bytes{0x11, 0x22, 0xC5}},
      {"zero_planes", header(0, 80) + Bytes{0xFF, 0xFF, 0xFF, 0xFF}},
      {"header_only", header(4, 80)},
      {"demo_picture", render_recipe(demo_recipe())},
  };
  for (const auto& [name, bytes] : seeds) {
    const std::string path = std::string(argv[1]) + "/" + name;
    if (!write(path, bytes)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
