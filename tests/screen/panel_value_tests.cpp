// Long values in the right-hand area stop at the last text column: their
// erasing blanks never wrap onto the start of the next row, which lies in the
// control panel.
#include <vector>

#include "screen/panel.h"
#include "screen/text.h"
#include "tests/screen/view_fixture.h"

namespace {

using PanelValueTest = ViewTest;

// Colour 9 under the first cell of every panel row the values could wrap to.
void paint_row_starts(machine::Vga& vga) {
  for (uint8_t row = 17; row <= 29; ++row) {
    for (int y = row * 16; y < row * 16 + 16; ++y) {
      for (int x = 0; x < 8; ++x) vga.plane(0)[y * 80 + x / 8] |= 0x80 >> x;
    }
  }
}

TEST_F(PanelValueTest, LongValuesDoNotWrapOntoThePanel) {
  struct Case {
    uint8_t sek;
    uint32_t rate;
  } cases[] = {{0, 22050}, {1, 19}};
  for (const Case& c : cases) {
    GraphMode(0x12);
    paint_row_starts(vga());
    Sek = c.sek;
    PlaySpeed = c.rate;
    // Ten-digit positions (and at 19 Hz four-digit minutes) fill the rows.
    Auss0 = 2000000000;
    Auss1 = 2100000000;
    BUFletzte = BUFlength;
    show_window(1999999999, 2147483647);
    PARAdisp();
    for (uint8_t row = 17; row <= 29; ++row) {
      EXPECT_EQ(at(0, row * 16 + 8) & 1, 1) << "row " << int(row) << " Sek " << int(c.sek);
    }
    // The value itself stands, cut at column 79.
    EXPECT_EQ(text_at(19), c.sek ? "Ende :1883757:35" : "Ende :2147483647");
  }
}

}  // namespace
