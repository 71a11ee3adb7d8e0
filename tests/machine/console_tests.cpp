/*
 * Checks where console text ends up: in text mode it reaches the host as UTF-8, in graphics mode
 * it is drawn as pixels at the text cursor. The pc:: calls act on the machine the fixture
 * installs, and the tests then look at the host's collected text or at the colours inside single
 * character cells.
 */
#include "machine/console.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/vga/vga.h"

namespace {

class Console : public ::testing::Test {
 protected:
  Console() { pc::install(&m); }
  ~Console() override { pc::install(nullptr); }

  // Colours used by the pixels of one text cell.
  std::set<uint8_t> cell_colours(int column, int row) {
    // Cells are 8 by 16 pixels: column 61, row 17 covers x 488 to 495 and y 272 to 287. The set
    // shows whether something was drawn, not which character.
    std::set<uint8_t> colours;
    for (int y = 16 * row; y < 16 * row + 16; ++y) {
      for (int x = 8 * column; x < 8 * column + 8; ++x) colours.insert(m.vga().colour_at(x, y));
    }
    return colours;
  }

  machine_test::FakeHost host;
  machine::Machine m{host, machine::MachineConfig{}};
};

TEST_F(Console, TextModeWritesUtf8ToHost) {
  ASSERT_EQ(m.vga().mode(), 2);
  // The literal is split because a hex escape takes every hex digit after it, and the "ff" would
  // become part of \x94.
  pc::console_write("ZIRPEN.INI kann nicht ge\x94" "ffnet werden\n");
  EXPECT_EQ(host.console, "ZIRPEN.INI kann nicht geöffnet werden\n");
}

TEST_F(Console, TextModePrintfFormatsBeforeConverting) {
  const int n = pc::console_printf("%s %d\xE1", "Gr\x94" "\xE1" "e", 42);
  // The count is of code page bytes before conversion; the same text is 12 bytes long in UTF-8.
  EXPECT_EQ(n, 9);
  EXPECT_EQ(host.console, "Größe 42ß");
  // Longer than any small buffer: nothing may be cut off.
  const std::string long_text(1000, 'x');
  host.console.clear();
  EXPECT_EQ(pc::console_printf("%s|", long_text.c_str()), 1001);
  EXPECT_EQ(host.console, long_text + "|");
}

TEST_F(Console, GraphicsModeDrawsAtTextCursorInColourSeven) {
  pc::bios_set_mode(0x12);
  pc::bios_set_cursor(61, 17);
  pc::console_printf("%d", 7);
  EXPECT_TRUE(host.console.empty()) << "nothing goes to standard output in graphics mode";
  EXPECT_EQ(cell_colours(61, 17), (std::set<uint8_t>{0, 7}));
  EXPECT_EQ(m.vga().cursor_column(), 62);
  EXPECT_EQ(m.vga().cursor_row(), 17);
}

TEST_F(Console, GraphicsModeLineFeedMovesDownAndDrawsNothing) {
  pc::bios_set_mode(0x12);
  pc::bios_set_cursor(10, 5);
  // A moves the cursor to column 11, the line feed changes only the row, and B then leaves the
  // cursor at column 12.
  pc::console_write("A\nB");
  EXPECT_EQ(cell_colours(10, 5), (std::set<uint8_t>{0, 7}));
  EXPECT_EQ(cell_colours(11, 5), std::set<uint8_t>{0}) << "the line feed draws nothing";
  EXPECT_EQ(cell_colours(11, 6), (std::set<uint8_t>{0, 7})) << "B one row down, same column";
  EXPECT_EQ(cell_colours(10, 6), std::set<uint8_t>{0});
  EXPECT_EQ(m.vga().cursor_column(), 12);
  EXPECT_EQ(m.vga().cursor_row(), 6);
}

TEST_F(Console, GraphicsModeTrailingBlanksEraseLongerOldValue) {
  pc::bios_set_mode(0x12);
  pc::bios_set_cursor(0, 3);
  pc::console_printf("%d\n", 123456);
  pc::bios_set_cursor(0, 3);
  // The digit and six blanks cover columns 0 to 6, more than the six old digits, so this passes
  // only if a blank paints its background.
  pc::console_printf("%d      \n", 7);
  EXPECT_EQ(cell_colours(0, 3), (std::set<uint8_t>{0, 7}));
  for (int column = 1; column < 6; ++column) {
    EXPECT_EQ(cell_colours(column, 3), std::set<uint8_t>{0}) << "column " << column;
  }
}

TEST_F(Console, BackInTextModeOutputGoesToHostAgain) {
  pc::bios_set_mode(0x12);
  pc::console_write("x");
  pc::bios_set_mode(2);
  pc::console_write("Ende\n");
  // The exact match also shows that the "x" written in graphics mode never reached the host.
  EXPECT_EQ(host.console, "Ende\n");
}

}  // namespace
