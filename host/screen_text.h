// Reads the 80 x 30 grid of 8 x 16 text cells off the graphics screen the way
// a screen reader would, so tests and scripts can check texts without
// comparing pixels.
//
// A cell of one colour reads as a blank. A cell of exactly two colours is
// matched against the display font with the glyph in either colour, so text
// on an inverted bar reads like plain text; when both ways match (a glyph and
// its inverse are both in the font) the reading with fewer glyph pixels wins,
// and on a tie the glyph in the colour of the cell's top-left pixel.
// Any other cell reads as '?'.
#pragma once

#include <string>
#include <vector>

namespace machine {
class Vga;
}

namespace host {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;

// The code page 437 character a cell shows, or nothing when no glyph fits.
// Cells of one colour give a blank (0x20).
int cell_character(const machine::Vga& vga, int column, int row);

// The 30 rows as UTF-8, trailing blanks stripped, '?' for unmatched cells.
std::vector<std::string> screen_text(const machine::Vga& vga);

}  // namespace host
