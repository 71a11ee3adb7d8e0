// The sound device dialog on a scripted headless machine: what every click
// chooses, the marks before and after, the probe of the card after a choice
// and what a choice the machine cannot serve leaves.
#include <string>

#include "sound/sound_dialogs.h"
#include "tests/sound/dialog_run.h"

namespace {

using dialog_test::click;
using dialog_test::DialogRun;
using dialog_test::Start;

using SoundConfigDialog = DialogRun;

// The card at 0x220 as the probe leaves it.
constexpr const char* kFoundPorts =
    "found 1 base 220 reset 226 read 22a write 22c avail 22e mixreg 224 mixdata 225";
// No card: the probe has tried every base and left the others at their offsets.
constexpr const char* kNoCardPorts =
    "found 0 base 270 reset 276 read 27a write 00c avail 00e mixreg 004 mixdata 005";

std::string devices(int in, int out) {
  return "in " + std::to_string(in) + " out " + std::to_string(out) + " adc 11 adc1 11 ";
}

TEST_F(SoundConfigDialog, EveryRowChoosesItsDevice) {
  // Both halves start on the Sound Blaster Pro, both converters have a port.
  struct Case {
    const char* name;
    int x, y;
    int in, out;
    const char* marks;
  } cases[] = {
      {"no input", 300, 24, 0, 3, "1:19 10:19"},
      {"A/D converter", 300, 40, 1, 3, "2:19 10:19"},
      {"Sound Blaster input", 300, 56, 2, 3, "3:19 10:19"},
      {"Sound Blaster Pro input", 300, 72, 3, 3, "4:19 10:19"},
      {"AdLib Gold input", 300, 88, 4, 3, "5:19 10:19"},
      {"empty row 6", 300, 100, 3, 3, "4:19 10:19"},
      {"no output, far right on row 7", 440, 120, 3, 0, "4:19 7:19"},
      {"D/A converter", 300, 136, 3, 1, "4:19 8:19"},
      {"Sound Blaster output", 300, 152, 3, 2, "4:19 9:19"},
      {"Sound Blaster Pro output", 300, 168, 3, 3, "4:19 10:19"},
      {"AdLib Gold output", 300, 184, 3, 4, "4:19 11:19"},
      {"row 12", 300, 200, 3, 3, "4:19 10:19"},
      {"row 0", 300, 8, 3, 3, "4:19 10:19"},
      {"just right of x 288", 289, 24, 0, 3, "1:19 10:19"},
      {"on x 288", 288, 24, 3, 3, "4:19 10:19"},
      {"left of x 288", 250, 24, 3, 3, "4:19 10:19"},
      {"left of x 288, under the OK button", 250, 215, 3, 3, "4:19 10:19"},
      // The mouse stays in the box: a press far right acts at x 443, one far
      // left at x 161.
      {"beyond the right edge of the box", 630, 20, 0, 3, "1:19 10:19"},
      {"beyond the left edge of the box", 10, 20, 3, 3, "4:19 10:19"},
  };
  for (const auto& c : cases) {
    const auto r = run(SoundConfig, Start{}, click(c.x, c.y));
    EXPECT_EQ(r.lines[0], devices(c.in, c.out) + kFoundPorts) << c.name;
    EXPECT_EQ(r.marks_before, "4:19 10:19") << c.name;
    EXPECT_EQ(r.marks_after, c.marks) << c.name;
    // The mouse may go anywhere again once the dialog is closed.
    EXPECT_EQ(r.lines[2], "mouse 639 479") << c.name;
  }
}

TEST_F(SoundConfigDialog, ChoosingASoundBlasterProbesTheCard) {
  // Nothing configured, so the card was never probed: choosing one finds it.
  Start none;
  none.in = none.out = 0;
  const auto in = run(SoundConfig, none, click(300, 72));
  EXPECT_EQ(in.lines[0], devices(3, 0) + kFoundPorts);
  EXPECT_EQ(in.marks_before, "1:19 7:19");
  EXPECT_EQ(in.marks_after, "4:19 7:19");
  const auto out = run(SoundConfig, none, click(300, 152));
  EXPECT_EQ(out.lines[0], devices(0, 2) + kFoundPorts);
  // Without a Sound Blaster chosen nothing is probed.
  const auto adlib = run(SoundConfig, none, click(300, 88));
  EXPECT_EQ(adlib.lines[0], devices(4, 0) +
                                "found 0 base 000 reset 006 read 00a write 00c avail 00e "
                                "mixreg 004 mixdata 005");
}

TEST_F(SoundConfigDialog, AFailedProbeTakesBackTheClickedHalf) {
  // No card in the machine.
  struct Case {
    const char* name;
    int8_t in, out;
    std::string clicks;
    int in_after, out_after;
    const char* marks;
  } cases[] = {
      {"Sound Blaster Pro input", 0, 0, click(300, 72), 0, 0, "1:19 7:19"},
      {"Sound Blaster output", 0, 0, click(300, 152), 0, 0, "1:19 7:19"},
      {"the output stays when the input fails", 0, 4, click(300, 56), 0, 4, "1:19 11:19"},
      {"the input stays when the output fails", 1, 0, click(300, 168), 1, 0, "2:19 7:19"},
      {"a later choice without a card is kept", 0, 0, click(300, 72) + click(300, 88), 4, 0,
       "5:19 7:19"},
  };
  for (const auto& c : cases) {
    Start start;
    start.in = c.in;
    start.out = c.out;
    const auto r = run(SoundConfig, start, c.clicks, "none");
    EXPECT_EQ(r.lines[0], devices(c.in_after, c.out_after) + kNoCardPorts) << c.name;
    EXPECT_EQ(r.lines[1], "mixer none") << c.name;
    EXPECT_EQ(r.marks_after, c.marks) << c.name;
  }
}

TEST_F(SoundConfigDialog, AConverterWithoutAPortIsTakenBack) {
  struct Case {
    const char* name;
    uint32_t ad_port, da_port;
    int x, y;
    int in, out;
  } cases[] = {
      {"A/D without a port", 0, 0x310, 300, 40, 0, 0},
      {"D/A without a port", 0x300, 0, 300, 136, 0, 0},
      {"A/D with a port", 0x300, 0, 300, 40, 1, 0},
      {"D/A with a port", 0, 0x310, 300, 136, 0, 1},
  };
  for (const auto& c : cases) {
    Start start;
    start.in = start.out = 0;
    start.ad_port = c.ad_port;
    start.da_port = c.da_port;
    const auto r = run(SoundConfig, start, click(c.x, c.y));
    EXPECT_EQ(r.lines[0].substr(0, 10), devices(c.in, c.out).substr(0, 10)) << c.name;
  }
}

}  // namespace
