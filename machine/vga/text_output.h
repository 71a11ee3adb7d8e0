// The text services of the video BIOS: the text cursor, teletype output and
// repeated character output. In the 640 x 480 graphics mode the screen is a
// grid of 80 x 30 cells of 8 x 16 pixels and characters are drawn from the
// display font straight into all four planes; the program-visible registers
// (map mask, graphics controller, latches) are not touched. In text mode the
// services only move the cursor.
#pragma once

#include <cstdint>

#include "machine/vga/video_memory.h"

namespace machine {

class TextOutput {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kGraphicsRows = 30;
  static constexpr int kTextModeRows = 25;
  static constexpr int kCellHeight = 16;
  static constexpr int kBytesPerLine = 80;  // one plane's bytes per pixel row
  // Bit 7 of a colour: XOR the glyph into the cell instead of painting it.
  static constexpr uint8_t kXorBit = 0x80;

  // Homes the cursor for a new mode; `graphics` says whether cells are drawn.
  void reset(bool graphics);

  void set_cursor(uint8_t column, uint8_t row);
  uint8_t column() const { return column_; }
  uint8_t row() const { return row_; }
  int rows() const { return graphics_ ? kGraphicsRows : kTextModeRows; }
  // How often a bell character was written; the host may sound it.
  uint32_t bell_count() const { return bell_count_; }

  // One character at the cursor. 0x07 bell, 0x08 backspace (not past column
  // 0), 0x0A line feed and 0x0D carriage return draw nothing; every other code
  // is drawn (see write_repeat for the colour) and moves the cursor one column
  // on, to column 0 of the next row after column 79. Moving below the last
  // row scrolls the screen up one text row, as the BIOS does, and the cursor
  // stays on the last row.
  void teletype(VideoMemory& memory, uint8_t character, uint8_t colour);

  // `count` copies of the character from the cursor on, continuing on the
  // next rows, without moving the cursor; copies past the bottom-right cell
  // are dropped. Without bit 7 in the colour each cell is repainted: glyph
  // pixels in the low four bits of the colour, the others in colour 0. With
  // bit 7 the glyph pixels are XORed with the low four bits and the other
  // pixels keep their colour.
  void write_repeat(VideoMemory& memory, uint8_t character, uint8_t colour, uint16_t count);

 private:
  void paint_cell(VideoMemory& memory, int column, int row, uint8_t character,
                  uint8_t colour) const;
  void line_feed(VideoMemory& memory);
  void scroll_up(VideoMemory& memory) const;

  bool graphics_ = false;
  uint8_t column_ = 0;
  uint8_t row_ = 0;
  uint32_t bell_count_ = 0;
};

}  // namespace machine
