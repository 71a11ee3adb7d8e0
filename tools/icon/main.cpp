// zirpen_icon SIZE OUTFILE: draws the editor's icon at SIZE x SIZE pixels on
// an emulated PC with the program's own primitives and writes it as a PNG.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "host/png_file.h"
#include "host/screen_image.h"
#include "tools/icon/icon_drawing.h"
#include "tools/pcxmake/quiet_host.h"

namespace {

constexpr int kSmallest = 32;
constexpr int kLargest = 256;

host::RgbImage draw_at(int size) {
  host::RgbImage screen;
  {
    DrawingMachine drawing;
    draw_icon(size);
    screen = host::screen_image(drawing.machine().vga());
  }

  host::RgbImage icon;
  icon.width = size;
  icon.height = size;
  for (int y = 0; y < size; ++y) {
    const auto row = screen.rgb.begin() + static_cast<std::ptrdiff_t>(y) * screen.width * 3;
    icon.rgb.insert(icon.rgb.end(), row, row + size * 3);
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < kSmallest || size > kLargest) {
    std::fprintf(stderr, "usage: zirpen_icon SIZE OUTFILE.png (SIZE %d to %d)\n", kSmallest,
                 kLargest);
    return 2;
  }
  try {
    if (!host::write_png(argv[2], draw_at(size))) {
      std::fprintf(stderr, "zirpen_icon: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zirpen_icon: drawing failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
