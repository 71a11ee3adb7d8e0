// Text in 8 x 16 cells through the video BIOS: cursor placement, teletype
// output and repeated characters.
#include "screen/text.h"

#include "machine/pc.h"

// The characters are counted in 8 bits, so at most 255 characters of a text
// are written; the rest of a longer text is left out.
void teletype(const char* text, uint8_t column, uint8_t row, uint8_t colour) {
  pc::bios_set_cursor(column, row);
  for (uint8_t i = 0; i < 255 && text[i] != '\0'; ++i) {
    pc::bios_teletype(static_cast<uint8_t>(text[i]), colour);
  }
}

// Bit 7 of the colour makes the BIOS XOR the glyph, so the same call twice
// restores the cells.
void telecurs(uint8_t column, uint8_t row, uint8_t character, uint8_t colour, uint16_t count) {
  pc::bios_set_cursor(column, row);
  pc::bios_write_repeat(character, colour, count);
}
