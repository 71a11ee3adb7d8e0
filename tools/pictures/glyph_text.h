// Text at any pixel position for the pictures: the glyphs of the display
// font drawn pixel by pixel with the program's draw(), so a label can sit on
// a button face of any height and leaves the face around its glyphs alone.
#pragma once

#include <cstdint>

// Width in pixels of a code page 437 text (8 per character).
int text_width(const char* cp437);

// Draws the glyph pixels of a text whose first cell's top-left corner is
// (x, y); the other pixels of the cells keep their colour.
void glyph_text(int x, int y, const char* cp437, uint8_t colour);

// The same, centred on column centre_x.
void glyph_text_centred(int centre_x, int y, const char* cp437, uint8_t colour);

// Top row for a text whose capitals (glyph rows 2 to 11) are centred
// between rows top and bottom.
int centred_top(int top, int bottom);
