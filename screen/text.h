// Text in 8 x 16 cells of the graphics screen (80 columns x 30 rows).
#pragma once

#include <cstdint>

// Writes a zero-terminated code page 437 text from cell (column, row); an
// empty text only places the text cursor (for console output that follows).
void teletype(const char* text, uint8_t column, uint8_t row, uint8_t colour);
// Writes one character count times from a cell without moving the cursor;
// bit 7 of the colour XORs the glyph instead of painting it.
void telecurs(uint8_t column, uint8_t row, uint8_t character, uint8_t colour, uint16_t count);
