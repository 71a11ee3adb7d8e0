/*
 * Draws code page 437 text by testing each bit of the 8 x 16 font glyphs and setting one pixel per
 * set bit.
 */
#include "tools/pictures/glyph_text.h"

#include <cstring>

#include "machine/vga/font.h"
#include "screen/draw.h"

int text_width(const char* cp437) { return 8 * static_cast<int>(std::strlen(cp437)); }

void glyph_text(int x, int y, const char* cp437, uint8_t colour) {
  for (const char* c = cp437; *c != '\0'; ++c, x += 8) {
    // The cast keeps codes such as 0x81 from becoming a negative index where char is signed.
    const uint8_t* glyph = machine::kFont8x16[static_cast<uint8_t>(*c)];
    for (int row = 0; row < 16; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        // Bit 7 is the leftmost pixel of the row.
        if (glyph[row] & (0x80 >> bit)) {
          draw(static_cast<uint16_t>(x + bit), static_cast<uint16_t>(y + row), colour);
        }
      }
    }
  }
}

void glyph_text_centred(int centre_x, int y, const char* cp437, uint8_t colour) {
  glyph_text(centre_x - text_width(cp437) / 2, y, cp437, colour);
}

// The capitals fill glyph rows 2 to 11, whose middle is 6.5 rows down.
int centred_top(int top, int bottom) { return (top + bottom) / 2 - 6; }
