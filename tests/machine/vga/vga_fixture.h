// A VGA on its own port bus, in the 640 x 480 graphics mode, with the
// helpers the tests share: drawing a pixel the way the program does and
// reading colours back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "machine/port_bus.h"
#include "machine/vga/vga.h"

namespace vga_test {

class VgaTest : public ::testing::Test {
 protected:
  VgaTest() { vga.set_mode(0x12); }

  // The program's pixel write: write mode 0, set/reset = colour on all
  // planes, bit mask on the pixel, then a latch-loading read and a write back
  // of an arbitrary byte; afterwards the write state is restored.
  void draw_pixel(int x, int y, uint8_t colour, uint8_t written = 0x5A) {
    const auto offset = static_cast<uint16_t>(y * 80 + x / 8);
    const auto bit = static_cast<uint16_t>(0x80 >> (x % 8));
    bus.outw(0x3CE, 0x0005);
    bus.outw(0x3CE, static_cast<uint16_t>(colour << 8 | 0x00));
    bus.outw(0x3CE, 0x0F01);
    bus.outw(0x3CE, static_cast<uint16_t>(bit << 8 | 0x08));
    vga.read(offset);
    vga.write(offset, written);
    bus.outw(0x3CE, 0x0000);
    bus.outw(0x3CE, 0x0001);
    bus.outw(0x3CE, 0xFF08);
  }

  void set_map_mask(uint8_t mask) { bus.outw(0x3C4, static_cast<uint16_t>(mask << 8 | 0x02)); }

  // Every pixel of the screen, as colour numbers.
  std::vector<uint8_t> screen() const {
    std::vector<uint8_t> pixels;
    pixels.reserve(machine::Vga::kWidth * machine::Vga::kHeight);
    for (int y = 0; y < machine::Vga::kHeight; ++y) {
      for (int x = 0; x < machine::Vga::kWidth; ++x) pixels.push_back(vga.colour_at(x, y));
    }
    return pixels;
  }

  // Fills the screen with a pattern of all 16 colours so that writes that
  // should leave pixels alone can be seen to do so.
  void fill_pattern() {
    for (int p = 0; p < 4; ++p) {
      for (int i = 0; i < 80 * 480; ++i) {
        vga.plane(p)[i] = static_cast<uint8_t>((i * 37 + p * 91) ^ (i >> 5));
      }
    }
  }

  machine::PortBus bus;
  machine::Vga vga{bus};
};

}  // namespace vga_test
