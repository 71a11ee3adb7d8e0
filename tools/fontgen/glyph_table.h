// Choosing the glyph of each code page 437 character from a list of console
// fonts in order of preference.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/fontgen/psf_font.h"

namespace fontgen {

constexpr int kGlyphRows = 16;

struct GlyphTable {
  std::array<std::array<uint8_t, kGlyphRows>, 256> glyphs{};
  std::vector<int> taken_from;     // glyphs supplied by each font, in font order
  std::vector<int> missing_codes;  // codes no font has a glyph for (left blank)
};

// Codes 0x00, 0x20 and 0xFF stay blank. Every other code takes the glyph of
// its character from the first font that has it, then, failing that, of its
// alternate character (see cp437_alternate). Fonts must be 8 x 16.
GlyphTable build_glyph_table(const std::vector<PsfFont>& fonts);

}  // namespace fontgen
