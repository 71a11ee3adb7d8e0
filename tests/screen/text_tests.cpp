/*
 * Checks teletype and telecurs by comparing screen pixels with the glyphs of the machine's own
 * 8x16 font and by reading the cursor position from the VGA. Text positions are given as column,
 * then row, in cells of 8 x 16 pixels, 80 to a row. SetUp leaves a screen of colour 0, so tests
 * that watch for stray or missing background writes paint it first.
 */
#include <ostream>
#include <string>

#include "machine/vga/font.h"
#include "screen/text.h"
#include "tests/screen/screen_fixture.h"

namespace {

class TextTest : public ScreenTest {
 protected:
  // The cell shows the character's glyph in fg on colour bg.
  ::testing::AssertionResult cell_shows(int column, int row, uint8_t character, uint8_t fg,
                                        uint8_t bg) {
    for (int dy = 0; dy < 16; ++dy) {
      const uint8_t bits = machine::kFont8x16[character][dy];
      for (int dx = 0; dx < 8; ++dx) {
        // The highest bit of a font byte is the leftmost pixel, so dx 0 tests 0x80 and dx 7 tests
        // 0x01.
        const uint8_t want = (bits & (0x80 >> dx)) ? fg : bg;
        const uint8_t got = at(8 * column + dx, 16 * row + dy);
        if (got != want) {
          // The colours are cast to int because a stream would print a uint8_t as a character.
          return ::testing::AssertionFailure()
                 << "cell " << column << "," << row << " pixel " << dx << "," << dy << " is "
                 << int(got) << ", want " << int(want);
        }
      }
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult cursor_at(int column, int row) {
    if (vga().cursor_column() == column && vga().cursor_row() == row) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "cursor at " << int(vga().cursor_column()) << "," << int(vga().cursor_row());
  }
};

TEST_F(TextTest, EmptyTextOnlyPlacesTheCursor) {
  paint_screen(6);
  const auto before = screen();
  teletype("", 12, 7, 15);
  EXPECT_TRUE(cursor_at(12, 7));
  EXPECT_EQ(screen(), before);
}

TEST_F(TextTest, WritesGlyphsInTheColourOnColour0AndAdvances) {
  paint_screen(6);
  // The two codes above 127 must reach the font as 0x81 and 0xE1, not as negative numbers.
  teletype("A\x81\xE1", 3, 2, 12);
  EXPECT_TRUE(cell_shows(3, 2, 'A', 12, 0));
  EXPECT_TRUE(cell_shows(4, 2, 0x81, 12, 0));
  EXPECT_TRUE(cell_shows(5, 2, 0xE1, 12, 0));
  // Three characters from column 3 cover x 24 to 47, so the pixels at 48 and 23 keep the painted
  // 6.
  EXPECT_EQ(at(8 * 6, 16 * 2), 6);
  EXPECT_EQ(at(8 * 2 + 7, 16 * 2), 6);
  EXPECT_TRUE(cursor_at(6, 2));
}

TEST_F(TextTest, BlanksEraseAnOldText) {
  teletype("12345", 61, 17, 7);
  teletype("   ", 61, 17, 7);
  EXPECT_TRUE(cell_shows(61, 17, ' ', 7, 0));
  EXPECT_TRUE(cell_shows(63, 17, ' ', 7, 0));
  // The three blanks cover columns 61 to 63, and the old '4' in column 64 stays.
  EXPECT_TRUE(cell_shows(64, 17, '4', 7, 0));
}

struct LengthCase {
  friend std::ostream& operator<<(std::ostream& os, const LengthCase& c) {
    return os << c.length << " characters";
  }
  int length;
  int written;
};

class TeletypeLengthTest : public TextTest, public ::testing::WithParamInterface<LengthCase> {};

// The 8-bit character counter: at most 255 characters of a text are written.
TEST_P(TeletypeLengthTest, WritesAtMost255Characters) {
  const LengthCase& c = GetParam();
  const std::string text(static_cast<size_t>(c.length), 'X');
  teletype(text.c_str(), 0, 0, 15);
  // Text runs on into the next row after column 79. For 255 characters the last is in column 14 of
  // row 3 and the cursor stands at column 15.
  EXPECT_TRUE(cursor_at(c.written % 80, c.written / 80));
  const int last = c.written - 1;
  EXPECT_TRUE(cell_shows(last % 80, last / 80, 'X', 15, 0));
  // For lengths 256 and 300 this cell would hold an X if the text went on past 255.
  EXPECT_TRUE(cell_shows(c.written % 80, c.written / 80, ' ', 15, 0));
}

INSTANTIATE_TEST_SUITE_P(Lengths, TeletypeLengthTest,
                         ::testing::Values(LengthCase{80, 80}, LengthCase{254, 254},
                                           LengthCase{255, 255}, LengthCase{256, 255},
                                           LengthCase{300, 255}),
                         [](const ::testing::TestParamInfo<LengthCase>& info) {
                           return "Length" + std::to_string(info.param.length);
                         });

TEST_F(TextTest, TelecursWritesCopiesWithoutMovingTheCursor) {
  telecurs(10, 4, 'Z', 14, 3);
  for (int c = 10; c <= 12; ++c) EXPECT_TRUE(cell_shows(c, 4, 'Z', 14, 0));
  EXPECT_TRUE(cell_shows(13, 4, ' ', 14, 0));
  EXPECT_TRUE(cursor_at(10, 4));
}

// The selection bar of the file list: a full block XORed in colour 7 over
// a text in colour 7 and back.
TEST_F(TextTest, TelecursWithBit7InvertsAndTheSameCallRestores) {
  // The bar covers both text on colour 0 and bare background of colour 9, so the XOR is checked
  // against several old colours: 9 ^ 7 gives 14, and 14 ^ 7 gives 9 again.
  paint_rect(0, 16 * 5, 639, 16 * 6 - 1, 9);
  teletype("Datei.voc", 2, 5, 7);
  const auto before = screen();
  telecurs(2, 5, 219, 0x87, 20);
  const auto inverted = screen();
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const size_t i = static_cast<size_t>(y) * 640 + x;
      // Twenty cells from column 2 end before column 22, so the bar spans x 16 to 175.
      const bool in_bar = y >= 16 * 5 && y < 16 * 6 && x >= 8 * 2 && x < 8 * 22;
      ASSERT_EQ(inverted[i], in_bar ? before[i] ^ 7 : before[i]) << x << "," << y;
    }
  }
  telecurs(2, 5, 219, 0x87, 20);
  EXPECT_EQ(screen(), before);
}

}  // namespace
