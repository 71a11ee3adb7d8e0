/*
 * Builds the 256-glyph table by searching the fonts for each code in turn, copying the first
 * usable glyph and counting per font what it supplied.
 */
#include "tools/fontgen/glyph_table.h"

#include <algorithm>

#include "tools/fontgen/cp437_glyphs.h"

namespace fontgen {

namespace {

// These codes show as empty cells whatever the fonts draw for them.
bool is_blank_code(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

}  // namespace

GlyphTable build_glyph_table(const std::vector<PsfFont>& fonts) {
  GlyphTable table;
  table.taken_from.assign(fonts.size(), 0);
  for (int code = 0; code < 256; ++code) {
    if (is_blank_code(code)) continue;
    bool found = false;
    for (const char32_t wanted : {kCp437Glyphs[code], cp437_alternate(code)}) {
      for (size_t f = 0; f < fonts.size() && !found && wanted != 0; ++f) {
        const auto glyph = fonts[f].glyph_for(wanted);
        // A glyph of fewer than 16 bytes counts as absent and the search moves on; of a longer one
        // only the first 16 bytes are kept.
        if (!glyph || glyph->size() < kGlyphRows) continue;
        std::copy_n(glyph->begin(), kGlyphRows, table.glyphs[code].begin());
        ++table.taken_from[f];
        found = true;
      }
    }
    if (!found) table.missing_codes.push_back(code);
  }
  return table;
}

}  // namespace fontgen
