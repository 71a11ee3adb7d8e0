/*
 * Draws characters into the planes and tracks the text cursor. teletype handles control codes,
 * paints through paint_cell and moves the cursor, going through line_feed at the end of a row;
 * line_feed scrolls when no row is left. write_repeat shares paint_cell but neither interprets
 * control codes nor scrolls. The cursor logic also runs in text mode, where painting and scrolling
 * return early.
 */
#include "machine/vga/text_output.h"

#include <cstring>

#include "machine/vga/font.h"

namespace machine {

namespace {

constexpr uint8_t kBell = 0x07;
constexpr uint8_t kBackspace = 0x08;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;

}  // namespace

// The bell count is left alone, so it keeps adding up across mode changes.
void TextOutput::reset(bool graphics) {
  graphics_ = graphics;
  column_ = 0;
  row_ = 0;
}

// Values are not range-checked here; paint_cell and line_feed cope with a cursor outside the grid.
void TextOutput::set_cursor(uint8_t column, uint8_t row) {
  column_ = column;
  row_ = row;
}

void TextOutput::teletype(VideoMemory& memory, uint8_t character, uint8_t colour) {
  switch (character) {
    case kBell:
      ++bell_count_;
      return;
    case kBackspace:
      if (column_ > 0) --column_;
      return;
    case kLineFeed:
      line_feed(memory);
      return;
    case kCarriageReturn:
      column_ = 0;
      return;
    default:
      break;
  }
  paint_cell(memory, column_, row_, character, colour);
  if (++column_ >= kColumns) {
    column_ = 0;
    line_feed(memory);
  }
}

void TextOutput::write_repeat(VideoMemory& memory, uint8_t character, uint8_t colour,
                              uint16_t count) {
  // Working on copies keeps the cursor where it was.
  int column = column_;
  int row = row_;
  for (int i = 0; i < count && row < rows(); ++i) {
    paint_cell(memory, column, row, character, colour);
    if (++column >= kColumns) {
      column = 0;
      ++row;
    }
  }
}

void TextOutput::paint_cell(VideoMemory& memory, int column, int row, uint8_t character,
                            uint8_t colour) const {
  // A cursor placed outside the grid draws nothing.
  if (!graphics_ || column >= kColumns || row >= kGraphicsRows) return;
  const uint8_t* glyph = kFont8x16[character];
  const bool xor_glyph = (colour & kXorBit) != 0;
  for (int p = 0; p < VideoMemory::kPlanes; ++p) {
    uint8_t* plane = memory.plane(p);
    const bool colour_has_plane = ((colour >> p) & 1) != 0;
    for (int line = 0; line < kCellHeight; ++line) {
      uint8_t& cell_byte = plane[(row * kCellHeight + line) * kBytesPerLine + column];
      // For a plane missing from the colour the ink is 0: painting then clears the byte, while XOR
      // leaves it unchanged.
      const uint8_t ink = colour_has_plane ? glyph[line] : uint8_t{0};
      if (xor_glyph) {
        cell_byte ^= ink;
      } else {
        cell_byte = ink;
      }
    }
  }
}

void TextOutput::line_feed(VideoMemory& memory) {
  if (row_ + 1 < rows()) {
    ++row_;
    return;
  }
  // Already on (or below) the last row: the screen moves up instead.
  row_ = static_cast<uint8_t>(rows() - 1);
  scroll_up(memory);
}

void TextOutput::scroll_up(VideoMemory& memory) const {
  if (!graphics_) return;
  constexpr int kRowBytes = kCellHeight * kBytesPerLine;
  constexpr int kScreenBytes = kGraphicsRows * kRowBytes;
  for (int p = 0; p < VideoMemory::kPlanes; ++p) {
    uint8_t* plane = memory.plane(p);
    // Source and destination overlap, hence memmove: 37120 of the 38400 bytes move up by 1280, and
    // the last row is cleared afterwards.
    std::memmove(plane, plane + kRowBytes, kScreenBytes - kRowBytes);
    std::memset(plane + kScreenBytes - kRowBytes, 0, kRowBytes);
  }
}

}  // namespace machine
