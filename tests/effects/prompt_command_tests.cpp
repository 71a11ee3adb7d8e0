// The filters and the delay effects on the headless machine: prompts, the
// keys they take, ESC, and the result against the sample arithmetic.
#include <functional>
#include <string>

#include "command_fixture.h"
#include "effects/effect_commands.h"
#include "effects/delay_effects.h"
#include "effects/halfwave_filters.h"
#include "effects/noise_gate.h"
#include "effects/sample_rules.h"

namespace {

using PromptCommands = EffectCommands;

TEST_F(PromptCommands, PromptsStandInTheStatusLineAndEscAbandons) {
  struct Case {
    const char* prompt;
    std::function<void()> command;
  } cases[] = {
      {"HPass (1-9,ESC)?", [] { Hochpass(0, 2000); }},
      {"anheb.(1-9,ESC)?", [] { EnhHigh(0, 2000); }},
      {"TPass (1-9,ESC)?", [] { Tiefpass(0, 2000); }},
      {"RFilter (1-9,ESC)?", [] { Rauschfilter(0, 2000); }},
      {"Echo (1-9)?", [] { Echo(0, 2000, 0, 0); }},
      {"Robotize (1-9)?", [] { Robotize(0, 2000); }},
  };
  for (const auto& c : cases) {
    for (uint8_t mix : {0, 1}) {
      reset_buffers();
      make(4000, 100, 3000);
      Mix = mix;
      const int row = mix ? 25 : 17;
      const std::string before = state_line();
      const std::string out =
          run(c.command, "text p.txt\nshot p.png\nkey Esc\ntext e.txt\nshot e.png\n");
      EXPECT_EQ(at("p.txt", row, 61), c.prompt) << c.prompt;
      EXPECT_EQ(cell_colour("p.png", 61, row), kGreen) << c.prompt;
      EXPECT_EQ(at("e.txt", row, 61), "") << c.prompt;
      EXPECT_EQ(out, before) << c.prompt;
      EXPECT_EQ(count_colour("e.png", kGreen, 0, 256), 0) << "no redraw after ESC: " << c.prompt;
    }
  }
}

TEST_F(PromptCommands, FiltersTakeOnlyFullKeyCodesFrom26To57) {
  // Half-waves of 20 samples: digit 1 (W = 21) leaves them, digit 9 (W = 5)
  // would halve them. 'a' and the extended key with scan code 0x39 are
  // passed over; the digit 1 answers.
  make(4000, 100, 3000);
  const std::string before = state_line();
  EXPECT_EQ(run([] { Hochpass(0, 2000); }, "type a\nkey 0x139\ntype 1\nshot w.png\ntext w.txt\n"),
            before);
  EXPECT_GT(count_colour("w.png", kGreen, 0, 256), 0) << "redrawn";
  EXPECT_EQ(at("w.txt", 17, 61), "");
}

TEST_F(PromptCommands, FilterResultsFollowTheStrength) {
  struct Case {
    const char* name;
    std::function<void()> command;
    const char* keys;
    std::function<void()> expected;
  } cases[] = {
      {"high-pass 2", [] { Hochpass(0, 2000); }, "type 2\n", [] { highpass_samples(0, 2000, 19); }},
      {"treble 9", [] { EnhHigh(100, 2000); }, "type 9\n", [] { treble_samples(100, 2000, 5); }},
      // The blank gives s = -16: every half-wave of up to 65504 samples passes.
      {"low-pass blank", [] { Tiefpass(0, 2000); }, "key 32\n",
       [] { lowpass_samples(0, 2000, 65504); }},
      {"noise gate 3", [] { Rauschfilter(0, 3000); }, "type 3\n",
       [] { noise_gate_samples(0, 3000, 3); }},
  };
  for (const auto& c : cases) {
    reset_buffers();
    make(4000, 100, 3000);
    // A quiet stretch for the noise gate.
    std::fill(VOCp + 1000, VOCp + 1500, 128);
    const std::string out = run(c.command, std::string(c.keys) + "shot w.png\ntext w.txt\n");
    c.expected();
    EXPECT_EQ(out, state_line()) << c.name;
    EXPECT_GT(count_colour("w.png", kGreen, 0, 256), 0) << c.name;
    EXPECT_EQ(at("w.txt", 17, 61), "") << c.name;
  }
}

TEST_F(PromptCommands, SilentRefusalsAskNothing) {
  make(4000, 100, 300);
  const std::string before = state_line();
  // Treble filter starting behind the recording; noise gate on 391 samples.
  EXPECT_EQ(run([] { EnhHigh(301, 2000); }, "text e.txt\nshot e.png\n"), before);
  EXPECT_EQ(at("e.txt", 17, 61), "");
  EXPECT_EQ(count_colour("e.png", kGreen, 0, 256), 0);
  EXPECT_EQ(run([] { Rauschfilter(100, 491); }, "text e.txt\n"), before);
  EXPECT_EQ(at("e.txt", 17, 61), "");
}

TEST_F(PromptCommands, EchoAsksDelayAndPassesAndGrowsTheRecording) {
  struct Case {
    const char* name;
    const char* keys;
    uint16_t delay;
    int passes;
  } cases[] = {
      {"1 1", "type 1\ntype 1\n", 300, 1},
      // The delay prompt keeps the low byte: scan code 0x31 reads as "1".
      {"extended 1, then 3", "key 0x131\ntype 3\n", 300, 3},
      {"no pass", "type 2\ntype 0\n", 600, 0},
      {"delay 0", "type 0\ntype 1\n", 0, 1},
  };
  for (const auto& c : cases) {
    reset_buffers();
    make(6000, 100, 2500);
    const std::string out =
        run([] { Echo(500, 2000, 0, 0); }, std::string("text p.txt\n") + c.keys + "shot w.png\n");
    EXPECT_EQ(at("p.txt", 17, 61), "Echo (1-9)?") << c.name;
    echo_passes(500, 2000, c.delay, c.passes);
    lengthen_recording(c.delay);
    EXPECT_EQ(out, state_line()) << c.name;
    EXPECT_GT(count_colour("w.png", kGreen, 0, 256), 0) << c.name;
  }
}

TEST_F(PromptCommands, EchoSecondPromptAndRoomTest) {
  make(2400, 100, 2000);
  const std::string before = state_line();
  // ESC at the count prompt.
  EXPECT_EQ(run([] { Echo(0, 2000, 0, 0); }, "type 1\ntext p.txt\nkey Esc\n"), before);
  EXPECT_EQ(at("p.txt", 17, 61), "Anzahl (1-9)?");
  // 2000 + 600 reaches past the buffer: refused after both prompts, no redraw.
  EXPECT_EQ(run([] { Echo(0, 2000, 0, 0); }, "type 2\ntype 1\nshot e.png\n"), before);
  EXPECT_EQ(count_colour("e.png", kGreen, 0, 256), 0);
}

TEST_F(PromptCommands, RobotVoiceRunsMorePassesWithShortDelays) {
  make(6000, 100, 2500);
  // "1": 5 passes; the distance prompt takes the full key code, so the
  // extended key is passed over and "2" gives D = 90.
  const std::string out =
      run([] { Robotize(500, 2000); }, "type 1\ntext p.txt\nkey 0x131\ntype 2\nshot w.png\n");
  EXPECT_EQ(at("p.txt", 17, 61), "abstand (1-9)?");
  echo_passes(500, 2000, 90, 5);
  lengthen_recording(90);
  EXPECT_EQ(out, state_line());
}

TEST_F(PromptCommands, ReverbAddsItsTailOrRefuses) {
  make(3000, 100, 2100);
  std::string out = run([] { Hall(100, 1200); }, "shot w.png\n");
  EXPECT_GT(count_colour("w.png", kGreen, 0, 256), 0);
  reverb_samples(100, 1200);
  lengthen_recording(800);
  EXPECT_EQ(out, state_line());
  reset_buffers();
  make(3000, 100, 2100);
  const std::string before = state_line();
  EXPECT_EQ(run([] { Hall(100, 2200); }, "shot e.png\n"), before);
  EXPECT_EQ(count_colour("e.png", kGreen, 0, 256), 0);
}

TEST_F(PromptCommands, DelayGrowthStopsAtTheBufferEnd) {
  make(3000, 100, 2900);
  const std::string out = run([] { Echo(0, 1000, 0, 0); }, "type 1\ntype 1\n");
  echo_passes(0, 1000, 300, 1);
  VOClast = 3000;
  EXPECT_EQ(out, state_line());
}

}  // namespace
