// The right-hand area: the parameter rows in both units, the mixer sliders,
// the status line and the switches with their indicator lines.
#include <ostream>
#include <string>
#include <vector>

#include "screen/draw.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "tests/screen/view_fixture.h"

namespace {

// Draws the right-hand area on a blank test screen and reads it back as text and as single pixels.
// PARAdisp paints either the parameter rows or the mixer, depending on the global Mix, and takes
// its values from other globals, so most tests set those first and draw afterwards. The switch
// functions are tested through the flag they write and the pair of lines they colour, and some of
// them also redraw the panel. Text rows are 16 pixels high and columns 8 wide, which links the
// text positions to the pixel positions.
struct RowText {
  int row;
  std::string text;  // from column 61, trailing blanks stripped
};

class PanelTest : public ViewTest {
 protected:
  void expect_rows(const std::vector<RowText>& rows) {
    const auto screen = host::screen_text(vga());
    for (const RowText& r : rows) EXPECT_EQ(text_of(screen, r.row), r.text) << "row " << r.row;
  }
};

TEST_F(PanelTest, ParameterRowsInSamples) {
  BUFletzte = 1234;
  PlaySpeed = 22050;
  Auss0 = 10;
  Auss1 = 100;
  show_window(250, 50000);
  Ton = 1;
  BigOszi = 1;
  PARAdisp();
  expect_rows({{18, "Anf. :250"},
               {19, "Ende :50000"},
               {20, "MAnf.:10"},
               {21, "MEnde:100"},
               {22, "delta:90"},
               {23, "Ton  : ein"},
               {24, "VOC:  100000"},
               {25, "BUF:1234/8000"},
               {26, "Herz:    22050"},
               {27, "Oszi gross"}});
}

TEST_F(PanelTest, ParameterRowsAsMinutesAndSeconds) {
  Sek = 1;
  PlaySpeed = 12000;
  // At 12000 samples per second this is 75 seconds, shown as 01:15. Fractions are cut off: the
  // 100000 samples of the edit buffer give 00:08, and the clipboard's 8000 give 00:00.
  BUFletzte = 12000 * 75;  // more than the clipboard holds: shown as it is
  Auss0 = 900000;
  Auss1 = 960000;
  show_window(0, 12000 * 125);
  PARAdisp();
  expect_rows({{18, "Anf. :00:00"},
               {19, "Ende :02:05"},
               {20, "MAnf.:01:15"},
               {21, "MEnde:01:20"},
               {22, "delta:00:05"},
               {23, "Ton  : aus"},
               {24, "VOC  :  00:08"},
               {25, "BUF:01:15/00:00"},
               {27, "Oszi klein"}});
}

// The selection start shows its seconds left-aligned and not zero-filled;
// the end and the other rows fill them with a zero.
TEST_F(PanelTest, SelectionStartSecondsAreLeftAligned) {
  // 60000 samples at the default rate of 12000 are five seconds, a single digit, which is where
  // the two formats differ.
  Sek = 1;
  Auss0 = 60000;
  Auss1 = 60000;
  PARAdisp();
  const auto screen = host::screen_text(vga());
  EXPECT_EQ(text_of(screen, 20), "MAnf.:00:5");
  EXPECT_EQ(text_of(screen, 21), "MEnde:00:05");
  EXPECT_EQ(text_of(screen, 22), "delta:00:00");
}

TEST_F(PanelTest, ZeroSampleRateShowsTimesAsZero) {
  Sek = 1;
  // A rate of zero can't serve as a divisor, so the time falls back to 00:00 whatever the position
  // is.
  PlaySpeed = 0;
  Auss1 = 500000;
  PARAdisp();
  expect_rows({{21, "MEnde:00:00"}, {26, "Herz:    0"}});
}

TEST_F(PanelTest, OsziRowByMode) {
  const struct {
    uint8_t mode;
    std::string text;
  } cases[] = {{0, "Oszi klein"}, {1, "Oszi gross"}, {2, "Oszi aus"}, {3, ""}};
  // The modes are drawn over one another, so the empty row for mode 3 also shows that the text of
  // mode 2 was erased.
  for (const auto& c : cases) {
    BigOszi = c.mode;
    PARAdisp();
    EXPECT_EQ(text_at(27), c.text) << "mode " << int(c.mode);
  }
}

TEST_F(PanelTest, RedrawErasesTheWholeRightHandArea) {
  // Row 17 lies above the parameter rows 18 to 27, so none of them overwrites the message; it goes
  // only if the area is wiped.
  teletype("Meldung", 61, 17, 12);
  PARAdisp();
  EXPECT_EQ(text_at(17), "");
  EXPECT_EQ(at(639, 460), 0);
  EXPECT_EQ(at(480, 256), 0);
}

TEST_F(PanelTest, MixerViewDrawsLabelsSlidersAndOptionsButton) {
  Mix = 1;
  MasterVOLl = 15;
  MasterVOLr = 1;
  MicVOL = 8;
  PARAdisp();
  const auto screen = host::screen_text(vga());
  EXPECT_EQ(text_of(screen, 16, 60), "MSR  Line VOC CD Mic");
  EXPECT_NE(text_of(screen, 27, 60).find("Optionen"), std::string::npos);
  // No parameter rows while the mixer is shown.
  EXPECT_EQ(text_of(screen, 20).find("MAnf"), std::string::npos);

  // Frame (colour 12) and divider (colour 11) of the master slider.
  EXPECT_EQ(at(480, 279), 12);
  EXPECT_EQ(at(510, 279), 12);
  EXPECT_EQ(at(480, 385), 12);
  EXPECT_EQ(at(480, 300), 12);
  EXPECT_EQ(at(510, 300), 12);
  EXPECT_EQ(at(495, 300), 11);
  // Left knob at 15 fills rows 280..286, right knob at 1 rows 378..384.
  const std::vector<uint8_t> knob = {7, 7, 15, 15, 15, 7, 7};
  // A knob is seven rows high and moves seven rows per volume step, so its top is 280 + (15 -
  // volume) * 7. That gives 280 for 15, 329 for 8 and 378 for 1.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(at(481, 280 + k), knob[k]);
    EXPECT_EQ(at(494, 280 + k), knob[k]);
    EXPECT_EQ(at(496, 378 + k), knob[k]);
    EXPECT_EQ(at(612, 329 + k), knob[k]);  // microphone at 8
  }
  EXPECT_EQ(at(481, 287), 0);
  // The options button: face 3 around the colour-15 label, bevels outside.
  EXPECT_EQ(at(510, 430), 3);
  // Counting the label's pixels makes sure that text was drawn, as a plain face of colour 3 would
  // pass the check in the loop.
  int label_pixels = 0;
  for (int y = 432; y <= 447; ++y) {
    for (int x = 520; x <= 583; ++x) {
      ASSERT_TRUE(at(x, y) == 3 || at(x, y) == 15) << x << "," << y;
      label_pixels += at(x, y) == 15;
    }
  }
  EXPECT_GT(label_pixels, 50);
  EXPECT_EQ(at(500, 440), 11);
}

TEST_F(PanelTest, VolumeZeroIsShownAtOneAndKeptZero) {
  Mix = 1;
  // By the seven-row step, volume 0 would start at row 385, which is the frame's bottom edge. The
  // knob is drawn at 378 as for volume 1, and the variable keeps its 0.
  CDVOL = 0;
  PARAdisp();
  EXPECT_EQ(at(589, 378), 7);
  EXPECT_EQ(at(589, 380), 15);
  EXPECT_EQ(at(589, 384), 7);
  EXPECT_EQ(CDVOL, 0);
}

TEST_F(PanelTest, KnobMovesWithoutTouchingFrameOrDivider) {
  SReglerDisp(480, 280, 15, 15);
  const auto frame_before = std::vector<uint8_t>{at(480, 283), at(495, 283), at(510, 283)};
  // With 1 as fourth argument the call erases the knob at the old position 15, and with 0 the next
  // one draws it at 10, from row 280 + 5 * 7 = 315. The old position must be erased explicitly, as
  // drawing the new one doesn't clear it.
  DispRegler(481, 280, 15, 1, 7);
  DispRegler(481, 280, 10, 0, 7);
  for (int y = 280; y <= 286; ++y) {
    for (int x = 481; x <= 494; ++x) ASSERT_EQ(at(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(at(481, 315), 7);
  EXPECT_EQ(at(481, 317), 15);
  EXPECT_EQ(at(494, 321), 7);
  EXPECT_EQ((std::vector<uint8_t>{at(480, 283), at(495, 283), at(510, 283)}), frame_before);
  // The right knob is untouched.
  EXPECT_EQ(at(496, 282), 15);
}

TEST_F(PanelTest, ClearStatusBlanksTheStatusRowOfTheView) {
  for (uint8_t mix : {0, 1}) {
    // Mix is written directly because SetMix would redraw the area and erase messages itself.
    Mix = mix;
    const uint8_t row = mix ? 25 : 17;
    teletype("Bitte warten ...", 61, row, 12);
    ASSERT_EQ(text_at(row), "Bitte warten ...");
    ClearStatus();
    EXPECT_EQ(text_at(row), "") << "Mix " << int(mix);
    EXPECT_EQ(at(488, 16 * row + 8), 0);
  }
}

// The indicator line pairs: the chosen option's line in colour 3, the
// other in colour 9, both pixel rows, exactly the stated columns.
struct IndicatorCase {
  // Lets a failing test print the case's name instead of the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const IndicatorCase& c) { return os << c.name; }
  const char* name;
  void (*set)(uint8_t);
  uint8_t* flag;
  // The upper of the line's two pixel rows.
  int y;
  int first_x1, first_x2;    // line of argument 2
  int second_x1, second_x2;  // line of argument 1
};

class IndicatorTest : public PanelTest, public ::testing::WithParamInterface<IndicatorCase> {
 protected:
  void expect_line(int x1, int x2, int y, uint8_t colour) {
    for (int row = y; row <= y + 1; ++row) {
      // The columns on both sides must stay black, so a line that is one pixel too long fails as
      // well.
      EXPECT_EQ(at(x1 - 1, row), 0);
      for (int x = x1; x <= x2; ++x) ASSERT_EQ(at(x, row), colour) << x << "," << row;
      EXPECT_EQ(at(x2 + 1, row), 0);
    }
  }
};

TEST_P(IndicatorTest, ArgumentsOneAndTwoSetTheFlagAndTheLines) {
  const IndicatorCase& c = GetParam();
  // Argument 1 belongs to the second line: SetEinheit(1) lights columns 72 to 100 and dims 10 to
  // 66. Argument 2 clears the flag to 0.
  c.set(1);
  EXPECT_EQ(*c.flag, 1);
  expect_line(c.second_x1, c.second_x2, c.y, 3);
  expect_line(c.first_x1, c.first_x2, c.y, 9);
  c.set(2);
  EXPECT_EQ(*c.flag, 0);
  expect_line(c.first_x1, c.first_x2, c.y, 3);
  expect_line(c.second_x1, c.second_x2, c.y, 9);
}

TEST_P(IndicatorTest, OtherArgumentsChangeNeitherFlagNorLines) {
  const IndicatorCase& c = GetParam();
  // Starting from a set flag exposes an argument 0 that is mistaken for the flag value 0.
  c.set(1);
  for (uint8_t arg : {0, 3, 255}) {
    c.set(arg);
    EXPECT_EQ(*c.flag, 1) << "argument " << int(arg);
    expect_line(c.second_x1, c.second_x2, c.y, 3);
    expect_line(c.first_x1, c.first_x2, c.y, 9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, IndicatorTest,
    ::testing::Values(IndicatorCase{"units", SetEinheit, &Sek, 370, 10, 66, 72, 100},
                      IndicatorCase{"view", SetMix, &Mix, 388, 380, 413, 420, 450},
                      IndicatorCase{"repeat", SetRepeat, &Repeat, 428, 173, 190, 195, 215}),
    [](const ::testing::TestParamInfo<IndicatorCase>& info) {
      // The name becomes part of the test's name, so it must be unique and made of letters, digits
      // or underscores.
      return std::string(info.param.name);
    });

TEST_F(PanelTest, UnitSwitchRedrawsThePanelInTheNewUnit) {
  // 720000 samples at 12000 per second are exactly one minute. The switch has to redraw the rows
  // itself, as PARAdisp isn't called here.
  Auss1 = 720000;
  SetEinheit(1);
  EXPECT_EQ(text_at(21), "MEnde:01:00");
  SetEinheit(2);
  EXPECT_EQ(text_at(21), "MEnde:720000");
}

TEST_F(PanelTest, RepeatSwitchLeavesTheRightHandAreaAlone) {
  teletype("Meldung", 61, 17, 12);
  SetRepeat(1);
  EXPECT_EQ(text_at(17), "Meldung");
}

TEST_F(PanelTest, MixSwitchMovesTheStatusLineAndErasesMessages) {
  teletype("Meldung", 61, 17, 12);
  SetMix(1);
  EXPECT_EQ(status_row(), 25);
  EXPECT_EQ(text_at(17).find("Meldung"), std::string::npos);
  EXPECT_EQ(text_at(16, 60), "MSR  Line VOC CD Mic");
  teletype("Meldung", 61, 25, 12);
  SetMix(2);
  EXPECT_EQ(status_row(), 17);
  // Row 25 is the mixer's status row but the clipboard row of the parameter view, so the message
  // gives way to that text. rfind from position 0 tests for a prefix.
  EXPECT_EQ(text_at(25).rfind("BUF:", 0), 0u);
}

TEST_F(PanelTest, SoundSwitchOnlyOneMeansOn) {
  const struct {
    uint8_t arg, ton;
    std::string text;
  } cases[] = {
      {1, 1, "Ton  : ein"}, {2, 0, "Ton  : aus"}, {0, 0, "Ton  : aus"}, {7, 0, "Ton  : aus"}};
  for (const auto& c : cases) {
    // Starts from the opposite state, so a call that leaves Ton alone fails. Unlike the indicator
    // switches, SetTon treats 0 and 7 as off instead of ignoring them.
    Ton = 1 - c.ton;
    SetTon(c.arg);
    EXPECT_EQ(Ton, c.ton) << "argument " << int(c.arg);
    EXPECT_EQ(text_at(23), c.text);
  }
}

}  // namespace
