// The display font of the emulated VGA: one 8 x 16 glyph for each code page
// 437 character. Row 0 is the top row; bit 7 of a row is its leftmost pixel.
// The table is generated at build time by tools/fontgen from console fonts.
#pragma once

#include <cstdint>

namespace machine {

extern const uint8_t kFont8x16[256][16];

}  // namespace machine
