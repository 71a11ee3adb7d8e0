// The picture each of the 256 code page 437 codes shows on the screen, as a
// Unicode code point. Unlike a text conversion, codes 0x01..0x1F and 0x7F are
// the graphic symbols the display font draws for them, not control
// characters.
#pragma once

#include <array>

namespace fontgen {

// Codes 0x00, 0x20 and 0xFF show as blank cells; their entries are U+0000,
// U+0020 and U+00A0 (no-break space).
extern const std::array<char32_t, 256> kCp437Glyphs;

// A second code point for the same picture, tried when no font has the first
// one (console fonts often carry the triangles 0x10 and 0x11 only under the
// "triangle" names rather than the "pointer" names), or 0 when there is none.
char32_t cp437_alternate(int code);

}  // namespace fontgen
