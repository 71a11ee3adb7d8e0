// The commands without prompts on the headless machine: the clipboard
// operations with their mouse confirmations, the speed changes and the
// amplitude effects, with their texts and redraws.
#include <functional>
#include <string>

#include "command_fixture.h"
#include "effects/clipboard_core.h"
#include "effects/effect_commands.h"
#include "effects/fades.h"
#include "effects/loudness.h"
#include "effects/reverse.h"
#include "effects/speed_change.h"

namespace {

using PlainCommands = EffectCommands;

// Each case pairs a command with the sample routine that should give the same buffers. For the
// fades a last argument of 0 leaves out the redraw, and for Rueckw a 2 does.
TEST_F(PlainCommands, AmplitudeEffectsRewriteAndRedrawUnlessSilent) {
  struct Case {
    const char* name;
    std::function<void()> command;
    std::function<void()> expected;
    bool redraws;
  } cases[] = {
      {"louder", [] { AendLaut(10, 900, 1); }, [] { louder_samples(10, 900); }, true},
      {"quieter", [] { AendLaut(10, 900, 2); }, [] { quieter_samples(10, 900); }, true},
      {"fade out", [] { Ausblenden(10, 900, 1); }, [] { fade_out_samples(10, 900); }, true},
      {"fade out, no redraw", [] { Ausblenden(10, 900, 0); }, [] { fade_out_samples(10, 900); },
       false},
      {"fade in", [] { Einblenden(10, 900, 1); }, [] { fade_in_samples(10, 900); }, true},
      {"fade in, no redraw", [] { Einblenden(10, 900, 0); }, [] { fade_in_samples(10, 900); },
       false},
      {"max", [] { MaxLaut(10, 900); }, [] { raise_samples(10, 900, peak_sample(10, 900)); }, true},
      {"reverse", [] { Rueckw(10, 900, 1); }, [] { reverse_samples(10, 900); }, true},
      {"reverse, silent", [] { Rueckw(10, 900, 2); }, [] { reverse_samples(10, 900); }, false},
      {"sign", [] { PC_Amiga(10, 900); }, [] { flip_sign_samples(10, 900); }, true},
      {"erase", [] { Loeschen(10, 900); }, [] { erase_samples(10, 900); }, true},
      {"fast", [] { fast(10, 900, 2); }, [] { squeeze_samples(10, 900); }, true},
  };
  for (const auto& c : cases) {
    reset_buffers();
    make(2000, 100, 1500);
    const std::string out = run(c.command, "shot w.png\ntext w.txt\n");
    // The command ran in the child, so the parent's buffers are still as make() left them.
    // Applying the routine here, after the run, builds the expected state, and state_line() then
    // compares both fill lengths as well as the samples.
    c.expected();
    EXPECT_EQ(out, state_line()) << c.name;
    // The child draws no waveform of its own before the command, so green in the top 256 pixel
    // rows means that the command redrew. Text row 17 starts at pixel row 272, so green prompts
    // there are not counted.
    EXPECT_EQ(count_colour("w.png", kGreen, 0, 256) > 0, c.redraws) << c.name;
    EXPECT_EQ(at("w.txt", 17, 61), "") << c.name;
  }
}

// Every sample is 100, below the centre of 128, so there is no upper peak to scale from. The
// command must then leave the state alone and also skip the redraw. The fill has to precede both
// state_line() and run(), as both work from the parent's buffer.
TEST_F(PlainCommands, MaxVolumeWithoutUpperHalfWaveDoesNothing) {
  make(2000, 100, 1500);
  std::fill(VOCp, VOCp + 2000, 100);
  const std::string before = state_line();
  EXPECT_EQ(run([] { MaxLaut(0, 2000); }, "shot w.png\n"), before);
  EXPECT_EQ(count_colour("w.png", kGreen, 0, 256), 0);
}

TEST_F(PlainCommands, CopyAndCutOfASelectionThatFits) {
  for (uint8_t button : {1, 2}) {
    reset_buffers();
    make(2000, 100, 1500);
    Auss0 = 200;
    Auss1 = 299;
    const std::string out = run([button] { Ausschneiden(button); }, "shot w.png\ntext w.txt\n");
    // The length is Auss1 - Auss0 = 99, one less than the clipboard's 100, so no question is asked
    // and the script needs no mouse answer. The copy comes before the removal because it has to
    // read the stretch while it is still there.
    copy_to_clipboard(200, 99);
    if (button == 2) remove_stretch(200, 299);
    EXPECT_EQ(out, state_line()) << int(button);
    EXPECT_EQ(at("w.txt", 17, 61), "");
  }
}

// Button 1 refuses an oversized selection without asking, while 2 and 3 ask first. The answer must
// be the left button alone: right, or left and right together, leaves everything as it was. After
// a yes, 3 only copies, and 2 also cuts.
TEST_F(PlainCommands, OversizedSelectionIsCopiedOnlyAfterALeftClick) {
  struct Case {
    const char* name;
    uint8_t button;
    const char* answer;
    bool asks, takes;
  } cases[] = {
      {"copy refuses", 1, "", false, false},
      {"both buttons, left", 3, "mouse 10 10 1\nmouse 10 10 0\n", true, true},
      {"cut, left", 2, "mouse 10 10 1\nmouse 10 10 0\n", true, true},
      {"cut, right", 2, "mouse 10 10 2\nmouse 10 10 0\n", true, false},
      {"cut, left and right", 2, "mouse 10 10 3\nmouse 10 10 0\n", true, false},
  };
  for (const auto& c : cases) {
    for (uint8_t mix : {0, 1}) {
      reset_buffers();
      make(2000, 100, 1500);
      Mix = mix;
      // Mix moves only the first line of the question, from row 17 to row 25; the second line
      // stays on row 18.
      const int row = mix ? 25 : 17;
      Auss0 = 200;
      Auss1 = 300;  // exactly the clipboard's capacity: does not fit
      const uint8_t button = c.button;
      // The first look at the mouse, in the wait for all buttons up, finds
      // none pressed; the question is on the screen at the next.
      const std::string out =
          run([button] { Ausschneiden(button); },
              std::string("mouse 10 10 0\ntext q.txt\nshot q.png\n") + c.answer + kHoldKey +
                  "text e.txt\n");
      if (c.asks) {
        EXPECT_EQ(at("q.txt", row, 60), "Buffer zu klein !") << c.name;
        EXPECT_EQ(at("q.txt", 18, 60), "Schneiden?(links=ja)") << c.name;
        EXPECT_EQ(cell_colour("q.png", 60, 18), kGreen) << c.name;
      } else {
        EXPECT_EQ(at("q.txt", row, 60), "") << c.name;
      }
      // The question is gone; the panel stands there again.
      EXPECT_EQ(at("e.txt", 18, 60).find("Schneiden"), std::string::npos) << c.name;
      EXPECT_EQ(at("e.txt", row, 60).find("Buffer"), std::string::npos) << c.name;
      // A confirmed copy takes all 100 samples and fills the clipboard to its last byte. In the
      // refused cases nothing is applied here, so the child must report the state that make() set
      // up.
      if (c.takes) {
        copy_to_clipboard(200, 100);
        if (c.button == 2) remove_stretch(200, 300);
      }
      EXPECT_EQ(out, state_line()) << c.name << " Mix=" << int(mix);
    }
  }
}

// All three commands work at Auss0 = 200, the start of the selection. Behind Auss1 there are 1700
// samples of room for a fill of 80, so none of them is turned down.
TEST_F(PlainCommands, InsertMixAndReplace) {
  struct Case {
    const char* name;
    std::function<void()> command;
    std::function<void()> expected;
  } cases[] = {
      {"insert", [] { Einsetzen(1); }, [] { insert_clipboard(200); }},
      {"mix", [] { Einsetzen(2); }, [] { mix_clipboard(200); }},
      {"replace", [] { Ersetzen(1); }, [] { replace_clipboard(200); }},
  };
  for (const auto& c : cases) {
    reset_buffers();
    make(2000, 100, 1500);
    // Set after make(), which resets the fill to 0.
    BUFletzte = 80;
    Auss0 = 200;
    Auss1 = 300;
    const std::string out = run(c.command, "shot w.png\ntext w.txt\n");
    c.expected();
    EXPECT_EQ(out, state_line()) << c.name;
    EXPECT_GT(count_colour("w.png", kGreen, 0, 256), 0) << c.name;
    EXPECT_EQ(at("w.txt", 17, 61), "") << c.name;
  }
}

// The room is counted from the end of the selection, not from its start: from 1800 there would be
// 200 samples, enough for the fill of 80. Exactly 80 is still refused, for inserting and for
// mixing.
TEST_F(PlainCommands, InsertAndMixWithoutRoomDoNothingAndDrawNothing) {
  make(2000, 100, 1500);
  BUFletzte = 80;
  Auss0 = 1800;
  Auss1 = 1920;  // 2000 - 1920 = 80 is not greater than the fill
  const std::string before = state_line();
  for (uint8_t button : {1, 2}) {
    EXPECT_EQ(run([button] { Einsetzen(button); }, "shot w.png\n"), before);
    EXPECT_EQ(count_colour("w.png", kGreen, 0, 256), 0);
  }
}

// The answer works the other way round from the cut question: right goes on, left declines. The
// button value must be exactly 2, as 6 also contains that bit and still declines. The range of 900
// samples just fits the clipboard of 900, so the question does come up.
TEST_F(PlainCommands, SlowAsksOnFixedRowsAndGoesOnOnlyWithTheRightButton) {
  struct Case {
    const char* answer;
    bool slows;
  } cases[] = {
      {"mouse 10 10 2\nmouse 10 10 0\n", true},
      {"mouse 10 10 1\nmouse 10 10 0\n", false},
      {"mouse 10 10 6\nmouse 10 10 0\n", false},
  };
  for (const auto& c : cases) {
    for (uint8_t mix : {0, 1}) {
      reset_buffers();
      make(2000, 900, 1500);
      // A non-empty clipboard lets the state line show that declining keeps its contents, although
      // the question announces that they will be erased.
      BUFletzte = 50;
      Mix = mix;
      const std::string out =
          run([] { slow(100, 1000, 2); },
              std::string("mouse 10 10 0\ntext q.txt\n") + c.answer + kHoldKey +
                  "text e.txt\nshot e.png\n");
      // These rows are the same for both values of Mix, unlike the first line of the cut question.
      EXPECT_EQ(at("q.txt", 17, 61), "Buffer wird");
      EXPECT_EQ(at("q.txt", 18, 61), "geloescht !");
      EXPECT_EQ(at("q.txt", 19, 61), "Verlangsamen ?");
      EXPECT_EQ(at("q.txt", 20, 61), "(links=nein)");
      if (c.slows) stretch_samples(100, 1000);
      EXPECT_EQ(out, state_line()) << c.answer;
      EXPECT_EQ(count_colour("e.png", kGreen, 0, 256) > 0, c.slows) << c.answer;
    }
  }
}

// Each call breaks one condition alone. The first range has room behind it but is one sample too
// long for the clipboard; the second, with 650 samples, fits the clipboard but would grow past the
// end of the edit buffer. Both must return without a question and without touching the buffers, so
// one saved state serves for both.
TEST_F(PlainCommands, SlowWithoutRoomOrTooLongForTheClipboardAsksNothing) {
  make(2000, 900, 1500);
  const std::string before = state_line();
  EXPECT_EQ(run([] { slow(100, 1001, 2); }, "text q.txt\n"), before);  // 901 > 900
  EXPECT_EQ(at("q.txt", 17, 61), "");
  EXPECT_EQ(run([] { slow(1300, 1950, 2); }, "text q.txt\n"), before);  // 1950 + 72 > 2000
  EXPECT_EQ(at("q.txt", 17, 61), "");
}

}  // namespace
