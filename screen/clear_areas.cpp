// Clearing the fixed screen areas with whole-byte and 32-bit stores of zero.
#include <cstdint>

#include "screen/draw.h"
#include "screen/vga_ports.h"

namespace {

// Zeros to bytes 60..79 (x 480..639) of rows first_row .. last_row, all planes.
void clear_right_columns(uint16_t first_row, uint16_t last_row) {
  set_map_mask(0x0F);
  for (uint32_t y = first_row; y <= last_row; ++y) {
    const uint16_t row = static_cast<uint16_t>(y * kBytesPerRow);
    for (uint16_t b = 60; b < 80; b += 4) pc::vram_write32(static_cast<uint16_t>(row + b), 0);
  }
}

}  // namespace

// which = 1: 11000 stores, the 480 visible rows and 70 rows of off-screen
// memory after them (44000 bytes, well inside the 64 KiB window); any other
// value: 5120 stores, the waveform area (rows 0..255). Only the planes of the
// current map mask are cleared.
void GraphLoesch(uint8_t which) {
  const uint32_t stores = which == 1 ? 11000 : 5120;
  const uint32_t start = AnzOffs * kBytesPerRow;
  for (uint32_t i = 0; i < stores; ++i) pc::vram_write32(static_cast<uint16_t>(start + 4 * i), 0);
}

// The right-hand area: x 480..639, y 256..460.
void Loeschoszi() { clear_right_columns(256, 460); }

// The small trace window of the right-hand area: x 480..639, y 260..419.
void clear_small_trace_window() { clear_right_columns(260, 419); }

// The file list: x 480..639, y 0..461.
void LoeschFileAnz() { clear_right_columns(0, 461); }
