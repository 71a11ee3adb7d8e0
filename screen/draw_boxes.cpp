// Horizontal spans, cleared boxes and raised 3-D boxes. Spans write their
// middle bytes whole (8 pixels per store); only the ends go pixel by pixel.
#include <cstdint>

#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/vga_ports.h"

namespace {

// Byte writes of value to bytes first_byte .. last_byte of row y through the
// current map mask (nothing when last_byte < first_byte).
void store_row_bytes(uint16_t y, int first_byte, int last_byte, uint8_t value) {
  for (int b = first_byte; b <= last_byte; ++b) {
    pc::vram_write(static_cast<uint16_t>(y * kBytesPerRow + b), value);
  }
}

}  // namespace

// The two 9-pixel end pieces get exactly the colour; the bytes between them
// take pattern in the colour's planes, so with pattern 0xFF the middle ORs
// the colour into what is already there.
void Hline(uint16_t x1, uint16_t y, uint16_t x2, uint8_t colour, uint8_t pattern,
           uint8_t endsmask) {
  if (endsmask != 0) set_map_mask(colour);
  for (int k = 0; k < 9; ++k) draw(static_cast<uint16_t>(x1 + k), y, colour);
  for (int k = 9; k > 0; --k) draw(static_cast<uint16_t>(x2 - k), y, colour);
  set_map_mask(colour);
  store_row_bytes(y, x1 / 8 + 1, x2 / 8 - 1, pattern);
  set_map_mask(0x0F);
}

// Clears whole bytes strictly between x1's byte and x2's byte on rows
// y1 .. y2 - 1. The map mask is left at planes.
void Box(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t planes) {
  set_map_mask(planes);
  for (uint32_t y = y1; y < y2; ++y) {
    store_row_bytes(static_cast<uint16_t>(y), x1 / 8 + 1, x2 / 8 - 1, 0);
  }
}

// Face in colour, left bevel 11, right bevel 1, top and bottom bevels 9.
// The face and the middles of the top and bottom bevels are OR-ed in, so a
// label written beforehand in colour 15 stays.
void MBOX(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour, uint8_t width,
          uint8_t endsmask) {
  const int w = width;
  mouse_(0);
  for (int y = y1 + w; y <= y2 - w - 1; ++y) {
    Hline(static_cast<uint16_t>(x1 + w), static_cast<uint16_t>(y), static_cast<uint16_t>(x2 - w),
          colour, 0xFF, endsmask);
  }
  for (int k = 0; k < w; ++k) {
    line(static_cast<uint16_t>(x1 + k), static_cast<uint16_t>(y1 + 1 + k),
         static_cast<uint16_t>(x1 + k), static_cast<uint16_t>(y2 - 1 - k), 11);
  }
  for (int k = 0; k < w; ++k) {
    line(static_cast<uint16_t>(x2 - w + k), static_cast<uint16_t>(y1 + w - 1 - k),
         static_cast<uint16_t>(x2 - w + k), static_cast<uint16_t>(y2 - w + k), 1);
  }
  line(x2, y1, x2, y2, 1);
  for (int k = 0; k < w; ++k) {
    Hline(static_cast<uint16_t>(x1 + k), static_cast<uint16_t>(y1 + k),
          static_cast<uint16_t>(x2 - k), 9, 0xFF, endsmask);
  }
  for (int k = 0; k <= w; ++k) {
    Hline(static_cast<uint16_t>(x1 + w - k), static_cast<uint16_t>(y2 - w + k),
          static_cast<uint16_t>(x2 - w + k), 9, 0xFF, endsmask);
  }
  mouse_(1);
}
