/*
 * Places the shared parts of a help page: the two bars are positioned in pixels, the groups
 * between them in text cells of 8 x 16 pixels.
 */
#include "tools/pictures/help_layout.h"

#include "screen/draw.h"
#include "screen/text.h"
#include "tools/pictures/glyph_text.h"

void help_title(const char* title) {
  MBOX(0, 0, 639, 31, 3, 2, 0);
  // centred_top gives 15 - 6 = 9, so the capitals fill pixel rows 11 to 20 of the bar.
  glyph_text_centred(320, centred_top(0, 31), title, 15);
}

int help_group(const char* heading, int column, int text_column, int row, const HelpEntry* entries,
               int count) {
  teletype(heading, static_cast<uint8_t>(column), static_cast<uint8_t>(row), kHeadingColour);
  for (int k = 0; k < count; ++k) {
    const auto r = static_cast<uint8_t>(row + 1 + k);
    teletype(entries[k].keys, static_cast<uint8_t>(column), r, kKeyColour);
    teletype(entries[k].text, static_cast<uint8_t>(text_column), r, kTextColour);
  }
  // A heading on row 3 with 8 entries returns 12.
  return row + 1 + count;
}

void help_footer(const char* text) {
  MBOX(0, 464, 639, 479, 1, 1, 0);
  // The bar is exactly one glyph cell high, so the text starts on its top row, the start of text
  // row 29.
  glyph_text_centred(320, 464, text, kPromptColour);
}
