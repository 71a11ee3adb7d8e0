// The visible screen of the emulated VGA as 8-bit RGB pixels, the way a
// monitor shows it: every pixel's colour number through the DAC, black while
// the display refresh is off. Both hosts draw from this.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace machine {
class Vga;
}

namespace host {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom

  bool operator==(const RgbImage&) const = default;
  // The pixel at (x, y) as 0xRRGGBB.
  uint32_t pixel(int x, int y) const;
};

// A 6-bit DAC component (0..63) as 8 bits: v * 255 / 63, rounded.
constexpr uint8_t dac_to_8bit(uint8_t v6) { return static_cast<uint8_t>((v6 * 255u + 31u) / 63u); }

// The 16 colour numbers as 0xRRGGBB through the current DAC.
std::array<uint32_t, 16> screen_palette(const machine::Vga& vga);

// The whole 640 x 480 screen; all black while refresh is off.
RgbImage screen_image(const machine::Vga& vga);

// The fast way for a window that draws 60 frames a second: 640 x 480 pixels
// as 0xRRGGBB straight from a copy of the visible part of the four planes
// (plane p at planes + p * kVisiblePlaneBytes; bit p of a pixel's colour, 80
// bytes a row, leftmost pixel in bit 7).
inline constexpr int kVisiblePlaneBytes = 640 / 8 * 480;
void planes_to_pixels(const uint8_t* planes, const std::array<uint32_t, 16>& palette,
                      uint32_t* out);

}  // namespace host
