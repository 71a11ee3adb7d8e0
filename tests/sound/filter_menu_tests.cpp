// The input and filter dialog on a scripted headless machine: the bits every
// click changes in ADC and ADC1, the marks before and after, and the mixer
// written after every choice while the card is found.
#include <cstdio>
#include <string>

#include "sound/sound_dialogs.h"
#include "tests/sound/dialog_run.h"

namespace {

using dialog_test::click;
using dialog_test::DialogRun;
using dialog_test::Start;

using FilterMenuDialog = DialogRun;

// ADC and ADC1 start at 0x11: microphone, low band, both filters on.
constexpr const char* kStartMarks = "1:14 6:14 8:5 10:5";

std::string settings(uint32_t adc, uint32_t adc1) {
  char text[64];
  std::snprintf(text, sizeof text, "in 3 out 3 adc %02x adc1 %02x found 1", adc, adc1);
  return text;
}

TEST_F(FilterMenuDialog, EveryRowSetsItsBits) {
  struct Case {
    const char* name;
    uint32_t adc, adc1;  // at the start
    std::string clicks;
    uint32_t adc_after, adc1_after;
    const char* marks_before;
    const char* marks_after;
  } cases[] = {
      {"Microphon", 0x17, 0x11, click(300, 24), 0x11, 0x11, "3:14 6:14 8:5 10:5", kStartMarks},
      {"Compact Disk", 0x11, 0x11, click(300, 40), 0x13, 0x11, kStartMarks,
       "2:14 6:14 8:5 10:5"},
      {"Line In", 0x11, 0x11, click(300, 56), 0x17, 0x11, kStartMarks, "3:14 6:14 8:5 10:5"},
      {"High-Band", 0x11, 0x11, click(300, 88), 0x19, 0x11, kStartMarks, "1:14 5:14 8:5 10:5"},
      {"Low-Band", 0x19, 0x11, click(300, 100), 0x11, 0x11, "1:14 5:14 8:5 10:5", kStartMarks},
      {"Rec-Filter ein", 0x31, 0x11, click(300, 136), 0x11, 0x11, "1:14 6:14 9:5 10:5",
       kStartMarks},
      {"Rec-Filter aus", 0x11, 0x11, click(300, 152), 0x31, 0x11, kStartMarks,
       "1:14 6:14 9:5 10:5"},
      {"Play-Filter ein", 0x11, 0x31, click(300, 168), 0x11, 0x11, "1:14 6:14 8:5 11:5",
       kStartMarks},
      {"Play-Filter aus", 0x11, 0x11, click(300, 184), 0x11, 0x31, kStartMarks,
       "1:14 6:14 8:5 11:5"},
      {"Line In then Compact Disk", 0x11, 0x11, click(300, 56) + click(300, 40), 0x13, 0x11,
       kStartMarks, "2:14 6:14 8:5 10:5"},
      // Only the chosen bits change; all others are kept as they are held.
      {"Compact Disk keeps the other bits", 0xEF, 0xFF, click(300, 40), 0xEB, 0xFF,
       "3:14 5:14 9:5 11:5", "2:14 5:14 9:5 11:5"},
      {"Low-Band keeps the other bits", 0xEF, 0xFF, click(300, 100), 0xE7, 0xFF,
       "3:14 5:14 9:5 11:5", "3:14 6:14 9:5 11:5"},
      {"Play-Filter ein keeps the other bits", 0xEF, 0xFF, click(300, 168), 0xEF, 0xDF,
       "3:14 5:14 9:5 11:5", "3:14 5:14 9:5 10:5"},
      // A source the mixer alone can give (0x04) marks no input row.
      {"Line In from source 0x04", 0x15, 0x11, click(300, 56), 0x17, 0x11, "6:14 8:5 10:5",
       "3:14 6:14 8:5 10:5"},
      {"empty row 4", 0x11, 0x11, click(300, 72), 0x11, 0x11, kStartMarks, kStartMarks},
      {"empty row 7, far right", 0x11, 0x11, click(440, 120), 0x11, 0x11, kStartMarks,
       kStartMarks},
      {"row 12", 0x11, 0x11, click(300, 200), 0x11, 0x11, kStartMarks, kStartMarks},
      {"left of x 288", 0x11, 0x11, click(250, 88), 0x11, 0x11, kStartMarks, kStartMarks},
      {"beyond the right edge of the box", 0x11, 0x11, click(630, 184), 0x11, 0x31, kStartMarks,
       "1:14 6:14 8:5 11:5"},
  };
  for (const auto& c : cases) {
    Start start;
    start.adc = c.adc;
    start.adc1 = c.adc1;
    const auto r = run(FilterMenue, start, c.clicks);
    const std::string expected = settings(c.adc_after, c.adc1_after);
    EXPECT_EQ(r.lines[0].substr(0, expected.size()), expected) << c.name;
    EXPECT_EQ(r.marks_before, c.marks_before) << c.name;
    EXPECT_EQ(r.marks_after, c.marks_after) << c.name;
  }
}

TEST_F(FilterMenuDialog, TheMixerIsWrittenAfterEveryChoiceOnTheRight) {
  // The mixer powers on with 0x11 in both registers; start from other values
  // so a write of the held settings shows.
  Start start;
  start.adc = 0x3B;
  start.adc1 = 0x35;
  struct Case {
    const char* name;
    std::string clicks;
    const char* mixer;
  } cases[] = {
      {"a choice", click(300, 40), "mixer 3b 35"},
      {"an empty row right of x 288", click(300, 72), "mixer 3b 35"},
      {"left of x 288", click(250, 40), "mixer 11 11"},
      {"OK alone", "", "mixer 11 11"},
  };
  for (const auto& c : cases) {
    const auto r = run(FilterMenue, start, c.clicks);
    EXPECT_EQ(r.lines[1], c.mixer) << c.name;
  }
}

TEST_F(FilterMenuDialog, WithoutAFoundCardOnlyTheSettingsChange) {
  // A card sits in the machine, but none was chosen, so it was never probed.
  Start start;
  start.in = start.out = 0;
  const auto r = run(FilterMenue, start, click(300, 88) + click(300, 184));
  EXPECT_EQ(r.lines[0].substr(0, 33), "in 0 out 0 adc 19 adc1 31 found 0");
  EXPECT_EQ(r.lines[1], "mixer 11 11");
  EXPECT_EQ(r.lines[2], "mouse 639 479");
}

}  // namespace
