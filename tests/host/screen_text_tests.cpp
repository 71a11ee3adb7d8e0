#include <gtest/gtest.h>

#include <string>

#include "host/screen_text.h"
#include "machine/port_bus.h"
#include "machine/vga/vga.h"

namespace host {
namespace {

class ScreenText : public ::testing::Test {
 protected:
  void SetUp() override { vga.set_mode(0x12); }

  void write(const std::string& cp437, uint8_t column, uint8_t row, uint8_t colour) {
    vga.set_cursor(column, row);
    for (char c : cp437) vga.teletype(static_cast<uint8_t>(c), colour);
  }

  void set_pixel(int x, int y, uint8_t colour) {
    const int offset = y * 80 + x / 8;
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
    for (int p = 0; p < 4; ++p) {
      uint8_t& b = vga.plane(p)[offset];
      b = (colour >> p) & 1 ? (b | bit) : (b & ~bit);
    }
  }

  machine::PortBus bus;
  machine::Vga vga{bus};
};

TEST_F(ScreenText, BlankScreenIsThirtyEmptyLines) {
  auto lines = screen_text(vga);
  ASSERT_EQ(lines.size(), 30u);
  for (const auto& line : lines) EXPECT_EQ(line, "");
}

TEST_F(ScreenText, TextInAnyColourAtItsCellWithUmlautsAsUtf8) {
  write(
      "Gr\x81\xE1"
      "e",
      3, 0, 10);
  write("\x84\x94\x9A", 76, 29, 15);
  write("x", 79, 1, 1);
  auto lines = screen_text(vga);
  EXPECT_EQ(lines[0], "   Grüße");
  EXPECT_EQ(lines[1], std::string(79, ' ') + "x");
  EXPECT_EQ(lines[29], std::string(76, ' ') + "äöÜ");
}

TEST_F(ScreenText, InvertedBarReadsLikePlainText) {
  // The file list marks its choice this way: an XOR block over colour-7 text.
  write(" markiert ", 2, 5, 7);
  vga.set_cursor(2, 5);
  vga.write_repeat(219, 0x87, 10);
  EXPECT_EQ(screen_text(vga)[5], "   markiert");
  // Inverting again restores the plain text.
  vga.set_cursor(2, 5);
  vga.write_repeat(219, 0x87, 10);
  EXPECT_EQ(screen_text(vga)[5], "   markiert");
}

TEST_F(ScreenText, TextOnAColouredCellAndAFilledCell) {
  // Glyph in colour 0 on colour 12: the same two colours either way round.
  write("OK", 0, 2, 12);
  vga.set_cursor(0, 2);
  vga.write_repeat(219, 0x8C, 2);
  // A cell filled with one non-black colour reads as a blank.
  vga.set_cursor(10, 2);
  vga.write_repeat(219, 9, 1);
  write("!", 11, 2, 9);
  EXPECT_EQ(screen_text(vga)[2], "OK         !");
}

TEST_F(ScreenText, ControlCodeGlyphsReadAsTheirPictures) {
  vga.set_cursor(0, 3);
  vga.write_repeat(0x10, 15, 1);
  vga.set_cursor(1, 3);
  vga.write_repeat(0x1E, 15, 1);
  EXPECT_EQ(screen_text(vga)[3], "►▲");
}

TEST_F(ScreenText, CellsThatAreNoGlyphReadAsQuestionMarks) {
  write("AB", 0, 4, 7);
  set_pixel(0, 4 * 16, 12);               // a third colour in the cell of A
  set_pixel(8 + 7, 4 * 16 + 15, 7);       // a stray pixel in the cell of B
  set_pixel(20 * 8 + 3, 4 * 16 + 3, 14);  // a lone dot on black
  EXPECT_EQ(cell_character(vga, 0, 4), -1);
  EXPECT_EQ(screen_text(vga)[4], "??" + std::string(18, ' ') + "?");
}

}  // namespace
}  // namespace host
