// Single pixels, vertical runs and lines. A pixel is written by loading the
// four latches with a read and writing back under set/reset and a one-bit
// mask, so only the planes of the map mask change at that pixel.
#include <cstdint>
#include <cstdlib>

#include "screen/draw.h"
#include "screen/vga_ports.h"

namespace {

// Write mode 0, set/reset = colour on all planes, bit mask on one pixel.
void open_pixel_write(uint8_t colour, uint8_t bit) {
  gc_set(kGcMode, 0);
  gc_set(kGcSetReset, colour);
  gc_set(kGcEnableSetReset, 0x0F);
  gc_set(kGcBitMask, bit);
}

// Back to the write state that holds between operations.
void close_pixel_write() {
  gc_set(kGcSetReset, 0);
  gc_set(kGcEnableSetReset, 0);
  gc_set(kGcBitMask, 0xFF);
}

// The latched planes take set/reset at the masked bit; the value written
// does not matter.
void latch_write(uint16_t offset) {
  (void)pc::vram_read(offset);
  pc::vram_write(offset, 0xFF);
}

void vertical_run(uint16_t x, uint16_t y, uint16_t count, uint8_t colour) {
  open_pixel_write(colour, pixel_bit(x));
  uint16_t offset = pixel_offset(x, y);
  for (uint16_t i = 0; i < count; ++i) {
    latch_write(offset);
    offset = static_cast<uint16_t>(offset + kBytesPerRow);
  }
  close_pixel_write();
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

void draw(uint16_t x, uint16_t y, uint8_t colour) {
  open_pixel_write(colour, pixel_bit(x));
  latch_write(pixel_offset(x, y));
  close_pixel_write();
}

void draw0(uint16_t x, uint16_t y, uint8_t colour) {
  open_pixel_write(colour, pixel_bit(x));
  latch_write(pixel_offset(x, y));
}

void draw1(uint16_t x, uint16_t y, uint8_t colour) {
  gc_set(kGcSetReset, colour);
  gc_set(kGcBitMask, pixel_bit(x));
  latch_write(pixel_offset(x, y));
}

// A length of 0 still writes the first pixel.
void Vline(uint16_t x, uint16_t y, uint16_t length, uint8_t colour) {
  vertical_run(x, y, length == 0 ? 1 : length, colour);
}

// The full height of the waveform area: 255 rows from AnzOffs on.
void Vline1(uint16_t x, uint8_t colour) { vertical_run(x, AnzOffs, 255, colour); }

// Bresenham walk with an interchange flag: dx is the longer extent, so the
// line gets dx + 1 pixels including both end points. The error term is kept
// in 32 bits: for every on-screen line it equals the 16-bit term, and it
// cannot wrap into an endless correction loop for far-off coordinates.
void line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour) {
  uint16_t x = x1;
  uint16_t y = y1;
  const int s1 = sign(x2 - x1);
  const int s2 = sign(y2 - y1);
  int32_t dx = std::abs(x2 - x1);
  int32_t dy = std::abs(y2 - y1);
  bool interchanged = false;
  if (dx < dy) {
    const int32_t t = dx;
    dx = dy;
    dy = t;
    interchanged = true;
  }
  int32_t e = 2 * dy - dx;
  for (int32_t i = 0; i < dx; ++i) {
    draw0(x, y, colour);
    while (e >= 0) {
      if (interchanged) {
        x = static_cast<uint16_t>(x + s1);
      } else {
        y = static_cast<uint16_t>(y + s2);
      }
      e -= 2 * dx;
    }
    if (interchanged) {
      y = static_cast<uint16_t>(y + s2);
    } else {
      x = static_cast<uint16_t>(x + s1);
    }
    e += 2 * dy;
  }
  draw(x, y, colour);
}
