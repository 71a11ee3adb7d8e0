// The VGA registers the drawing primitives program: the graphics controller
// (one 16-bit output of index + 256 * value to 0x3CE per register) and the
// sequencer's map mask (index 2 at 0x3C4, value at 0x3C5).
#pragma once

#include <cstdint>

#include "machine/pc.h"

// Graphics controller register indexes.
inline constexpr uint8_t kGcSetReset = 0;
inline constexpr uint8_t kGcEnableSetReset = 1;
inline constexpr uint8_t kGcMode = 5;
inline constexpr uint8_t kGcBitMask = 8;

// Bytes of one plane row in mode 0x12 (640 pixels, 8 per byte).
inline constexpr uint16_t kBytesPerRow = 80;

inline void gc_set(uint8_t index, uint8_t value) {
  pc::outw(0x3CE, static_cast<uint16_t>(index | (value << 8)));
}

inline void set_map_mask(uint8_t planes) {
  pc::out(0x3C4, 2);
  pc::out(0x3C5, planes);
}

// Byte offset of pixel (x, y) in a plane, computed in 16 bits.
inline uint16_t pixel_offset(uint16_t x, uint16_t y) {
  return static_cast<uint16_t>(y * kBytesPerRow + x / 8);
}

inline uint8_t pixel_bit(uint16_t x) { return static_cast<uint8_t>(0x80 >> (x % 8)); }
