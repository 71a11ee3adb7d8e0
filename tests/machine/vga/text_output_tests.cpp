// BIOS text services: teletype and repeated character output in the graphics
// mode (drawing into the planes) and in text mode (cursor only).
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "machine/vga/font.h"
#include "tests/machine/vga/vga_fixture.h"

namespace vga_test {
namespace {

using machine::kFont8x16;

// Builds the expected picture apart from the code under test: painted() computes one cell from the
// font, cell() reads one back through colour_at(), and put_cell() places one in a copy of the
// screen. A cell is 128 colour numbers, row by row from the top left, so the results can be
// compared directly.
class TextOutputTest : public VgaTest {
 protected:
  void type(std::string_view text, uint8_t colour) {
    for (char c : text) vga.teletype(static_cast<uint8_t>(c), colour);
  }

  // The pixels of cell (column, row) as they should look with `character`
  // painted in `colour` over a cell of the colours in `before`.
  static std::vector<uint8_t> painted(uint8_t character, uint8_t colour,
                                      const std::vector<uint8_t>& before = {}) {
    std::vector<uint8_t> cell(8 * 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Bit 7 of a glyph row is the leftmost pixel, so x = 0 shifts by 7 and x = 7 by 0.
        const bool on = (kFont8x16[character][y] >> (7 - x)) & 1;
        const int i = y * 8 + x;
        // Bit 7 of the colour selects XOR, which needs `before` to hold all 128 pixels; the empty
        // default works only for colours below 0x80. With 0x8C, a glyph pixel over 15 becomes 15 ^
        // 12 = 3, and pixels outside the glyph keep their colour.
        if (colour & 0x80) {
          cell[i] = static_cast<uint8_t>(before[i] ^ (on ? colour & 0x0F : 0));
        } else {
          cell[i] = on ? colour & 0x0F : 0;
        }
      }
    }
    return cell;
  }

  std::vector<uint8_t> cell(int column, int row) const {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) pixels.push_back(vga.colour_at(column * 8 + x, row * 16 + y));
    }
    return pixels;
  }

  // Sets the screen pixels of cell (column, row) in `pixels` to `cell`.
  static void put_cell(std::vector<uint8_t>& pixels, int column, int row,
                       const std::vector<uint8_t>& cell) {
    for (int y = 0; y < 16; ++y) {
      // The screen is 640 pixels wide: cell (3, 2) starts at index 32 * 640 + 24 = 20504.
      for (int x = 0; x < 8; ++x) pixels[(row * 16 + y) * 640 + column * 8 + x] = cell[y * 8 + x];
    }
  }

  void expect_cursor(int column, int row) {
    EXPECT_EQ(vga.cursor_column(), column);
    EXPECT_EQ(vga.cursor_row(), row);
  }
};

TEST_F(TextOutputTest, TeletypePaintsWholeCellsAndAdvances) {
  fill_pattern();
  std::vector<uint8_t> expected = screen();
  vga.set_cursor(3, 2);
  type("A\x94", 10);
  put_cell(expected, 3, 2, painted('A', 10));
  put_cell(expected, 4, 2, painted(0x94, 10));
  EXPECT_EQ(screen(), expected);
  expect_cursor(5, 2);
}

TEST_F(TextOutputTest, BlankErasesAnOldCharacter) {
  vga.set_cursor(61, 17);
  type("X", 12);
  // The space glyph has no ink, so painted(' ', 7) is 128 zeros and this confirms that the X left
  // something to erase.
  EXPECT_NE(cell(61, 17), painted(' ', 7));
  vga.set_cursor(61, 17);
  type(" ", 7);
  EXPECT_EQ(cell(61, 17), std::vector<uint8_t>(128, 0));
}

TEST_F(TextOutputTest, TextIgnoresMapMaskAndLeavesRegistersAlone) {
  vga.read(7);  // latches hold the (cleared) screen
  for (int p = 0; p < 4; ++p) vga.plane(p)[100] = static_cast<uint8_t>(0x30 + p);
  vga.read(100);
  set_map_mask(0x04);
  bus.outw(0x3CE, 0x0A00);
  bus.outw(0x3CE, 0x0F01);
  bus.outw(0x3CE, 0x1008);
  vga.set_cursor(0, 0);
  type("W", 15);
  vga.set_cursor(0, 0);
  // The first full block is XORed over the W, turning 15 into 3 and 0 into 12; the second falls on
  // a black cell, so it equals a plain block in colour 12.
  vga.write_repeat(0xDB, 0x8C, 2);

  EXPECT_EQ(cell(0, 0), painted(0xDB, 0x8C, painted('W', 15)));
  EXPECT_EQ(cell(1, 0), painted(0xDB, 12));
  EXPECT_EQ(vga.map_mask(), 0x04);
  EXPECT_EQ(vga.gc_register(0), 0x0A);
  EXPECT_EQ(vga.gc_register(1), 0x0F);
  EXPECT_EQ(vga.gc_register(8), 0x10);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga.latch(p), 0x30 + p);
}

TEST_F(TextOutputTest, WrapsAfterColumn79) {
  vga.set_cursor(78, 5);
  type("abc", 7);
  EXPECT_EQ(cell(78, 5), painted('a', 7));
  EXPECT_EQ(cell(79, 5), painted('b', 7));
  EXPECT_EQ(cell(0, 6), painted('c', 7));
  expect_cursor(1, 6);
}

TEST_F(TextOutputTest, ControlCharactersMoveTheCursorAndDrawNothing) {
  const struct {
    uint8_t character;
    int column, row;            // start
    int to_column, to_row;      // end
    uint32_t bells;
  } cases[] = {
      {0x0A, 10, 5, 10, 6, 0},  // line feed: down, same column
      {0x0D, 10, 5, 0, 5, 0},   // carriage return
      {0x08, 10, 5, 9, 5, 0},   // backspace
      {0x08, 0, 5, 0, 5, 0},    // backspace stops at column 0
      {0x07, 10, 5, 10, 5, 1},  // bell
  };
  fill_pattern();
  const std::vector<uint8_t> before = screen();
  for (const auto& c : cases) {
    // The bell count keeps running across the cases, so each one looks at the difference.
    const uint32_t bells = vga.bell_count();
    vga.set_cursor(static_cast<uint8_t>(c.column), static_cast<uint8_t>(c.row));
    vga.teletype(c.character, 15);
    expect_cursor(c.to_column, c.to_row);
    EXPECT_EQ(vga.bell_count() - bells, c.bells) << int{c.character};
  }
  EXPECT_EQ(screen(), before);
}

TEST_F(TextOutputTest, PlacingTheCursorAloneChangesNoPixel) {
  fill_pattern();
  const std::vector<uint8_t> before = screen();
  vga.set_cursor(40, 20);
  type("", 10);
  EXPECT_EQ(screen(), before);
  expect_cursor(40, 20);
}

TEST_F(TextOutputTest, MovingBelowTheLastRowScrollsTheScreenUp) {
  fill_pattern();
  const std::vector<uint8_t> before = screen();
  // One text row is 16 scan lines, so the expected screen drops the first 16 * 640 pixels and gets
  // as many zeros at the end.
  std::vector<uint8_t> expected(before.begin() + 16 * 640, before.end());
  expected.resize(before.size(), 0);

  vga.set_cursor(33, 29);
  vga.teletype('\n', 7);
  expect_cursor(33, 29);
  EXPECT_EQ(screen(), expected);

  // A character in the bottom-right cell scrolls too, after it is drawn.
  vga.set_cursor(79, 29);
  // Advancing past column 79 would put the cursor on row 30, one below the last; the scroll
  // carries the Z up to row 28 and the cursor ends at column 0 of row 29.
  type("Z", 7);
  expect_cursor(0, 29);
  EXPECT_EQ(cell(79, 28), painted('Z', 7));
  EXPECT_EQ(cell(79, 29), std::vector<uint8_t>(128, 0));
}

TEST_F(TextOutputTest, WriteRepeatPaintsCopiesWithoutMovingTheCursor) {
  vga.set_cursor(10, 3);
  vga.write_repeat('B', 7, 5);
  for (int col = 10; col < 15; ++col) EXPECT_EQ(cell(col, 3), painted('B', 7)) << col;
  EXPECT_EQ(cell(15, 3), std::vector<uint8_t>(128, 0));
  EXPECT_EQ(cell(9, 3), std::vector<uint8_t>(128, 0));
  expect_cursor(10, 3);

  // Copies continue on the next row.
  vga.set_cursor(78, 3);
  vga.write_repeat('C', 12, 4);
  EXPECT_EQ(cell(79, 3), painted('C', 12));
  EXPECT_EQ(cell(0, 4), painted('C', 12));
  EXPECT_EQ(cell(1, 4), painted('C', 12));
  EXPECT_EQ(cell(2, 4), std::vector<uint8_t>(128, 0));
  expect_cursor(78, 3);
}

TEST_F(TextOutputTest, WriteRepeatStopsAtTheEndOfTheScreen) {
  fill_pattern();
  std::vector<uint8_t> expected = screen();
  vga.set_cursor(79, 29);
  // Only one cell is left from here, so 499 of the 500 copies must be dropped rather than wrap to
  // the top or scroll.
  vga.write_repeat(0xDB, 9, 500);
  put_cell(expected, 79, 29, painted(0xDB, 9));
  EXPECT_EQ(screen(), expected);
  // Off-screen memory after the last row stays untouched.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga.plane(p)[480 * 80], 0) << p;
}

TEST_F(TextOutputTest, WriteRepeatOfNothingChangesNothing) {
  fill_pattern();
  const std::vector<uint8_t> before = screen();
  vga.set_cursor(5, 5);
  vga.write_repeat('Q', 7, 0);
  EXPECT_EQ(screen(), before);
}

TEST_F(TextOutputTest, XorColourInvertsGlyphPixelsAndTwiceRestores) {
  for (const uint8_t character : {uint8_t{0xDB}, uint8_t{'k'}}) {
    for (const uint8_t colour : {uint8_t{0x87}, uint8_t{0x8C}}) {
      SCOPED_TRACE(::testing::Message() << "char " << int{character} << " colour " << int{colour});
      fill_pattern();
      const std::vector<uint8_t> before = screen();
      std::vector<uint8_t> expected = before;
      vga.set_cursor(20, 10);
      // cell() reads the live screen, so the expected cells must be built before the first
      // write_repeat().
      for (int col = 20; col < 23; ++col) {
        put_cell(expected, col, 10, painted(character, colour, cell(col, 10)));
      }
      vga.write_repeat(character, colour, 3);
      EXPECT_EQ(screen(), expected);
      // The cursor has not moved, so the same three cells are hit again, and x ^ c ^ c gives x
      // back.
      vga.write_repeat(character, colour, 3);
      EXPECT_EQ(screen(), before);
    }
  }
}

TEST_F(TextOutputTest, TeletypeWithXorColourInvertsLikeWriteRepeat) {
  fill_pattern();
  const std::vector<uint8_t> before_cell = cell(0, 0);
  vga.set_cursor(0, 0);
  vga.teletype(0xDB, 0x87);
  EXPECT_EQ(cell(0, 0), painted(0xDB, 0x87, before_cell));
  expect_cursor(1, 0);
}

TEST_F(TextOutputTest, TextModeOnlyMovesTheCursor) {
  vga.set_mode(0x02);
  vga.set_cursor(78, 23);
  // The b wraps from column 79 of row 23 to row 24, the c moves to column 1, the carriage return
  // goes back to column 0, and the line feed leaves the cursor on row 24.
  type("abc\r\n", 7);
  expect_cursor(0, 24);
  type("\n", 7);  // the last of 25 rows
  expect_cursor(0, 24);
  vga.write_repeat(0xDB, 7, 10);
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < 80 * 480; ++i) ASSERT_EQ(vga.plane(p)[i], 0) << p << " " << i;
  }
}

}  // namespace
}  // namespace vga_test
