/*
 * Turns the emulated screen into RGB in two ways. screen_image asks the Vga for the colour number
 * of one pixel after another and looks it up in the table from screen_palette. planes_to_pixels
 * works on copied plane bytes and makes eight pixels at a time with a precomputed table, the
 * caller supplying the palette.
 */
#include "host/screen_image.h"

#include "machine/vga/vga.h"

namespace host {

uint32_t RgbImage::pixel(int x, int y) const {
  // x and y are not checked and must lie inside the image.
  size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

std::array<uint32_t, 16> screen_palette(const machine::Vga& vga) {
  std::array<uint32_t, 16> palette{};
  for (int c = 0; c < 16; ++c) {
    machine::Rgb6 v = vga.colour_rgb(static_cast<uint8_t>(c));
    palette[c] =
        (uint32_t{dac_to_8bit(v.r)} << 16) | (uint32_t{dac_to_8bit(v.g)} << 8) | dac_to_8bit(v.b);
  }
  return palette;
}

RgbImage screen_image(const machine::Vga& vga) {
  RgbImage image;
  image.width = machine::Vga::kWidth;
  image.height = machine::Vga::kHeight;
  image.rgb.assign(static_cast<size_t>(image.width) * image.height * 3, 0);
  // The zeros filled in above are already the black picture.
  if (!vga.refresh_on()) return image;

  std::array<uint32_t, 16> palette = screen_palette(vga);
  uint8_t* out = image.rgb.data();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t c = palette[vga.colour_at(x, y) & 0x0F];
      *out++ = static_cast<uint8_t>(c >> 16);
      *out++ = static_cast<uint8_t>(c >> 8);
      *out++ = static_cast<uint8_t>(c);
    }
  }
  return image;
}

namespace {

// Spreads the 8 bits of a plane byte to the low bit of 8 nibbles, the
// leftmost pixel in the lowest nibble.
constexpr std::array<uint32_t, 256> make_spread() {
  std::array<uint32_t, 256> spread{};
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < 8; ++i) {
      // b = 0x81 has its first and last pixel set and gives 0x10000001.
      if (b & (0x80 >> i)) spread[b] |= 1u << (4 * i);
    }
  }
  return spread;
}
constexpr std::array<uint32_t, 256> kSpread = make_spread();

}  // namespace

void planes_to_pixels(const uint8_t* planes, const std::array<uint32_t, 16>& palette,
                      uint32_t* out) {
  for (int i = 0; i < kVisiblePlaneBytes; ++i) {
    // Plane p supplies bit p of each nibble: with only planes 0 and 2 set at the leftmost pixel,
    // the lowest nibble is 1 | 4 = 5. A shift of at most 3 keeps each bit inside its nibble.
    const uint32_t nibbles = kSpread[planes[i]] | kSpread[planes[i + kVisiblePlaneBytes]] << 1 |
                             kSpread[planes[i + 2 * kVisiblePlaneBytes]] << 2 |
                             kSpread[planes[i + 3 * kVisiblePlaneBytes]] << 3;
    for (int k = 0; k < 8; ++k) *out++ = palette[(nibbles >> (4 * k)) & 0x0F];
  }
}

}  // namespace host
