// The oscilloscope: the input drawn live across the waveform area in colour
// 11 until the left Ctrl key is held at a sweep start, then the view as it
// was, with nothing stored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "machine/audio/audio_io.h"
#include "screen/panel.h"
#include "screen/waveform.h"
#include "store/settings.h"
#include "sound/transfer_commands.h"
#include "store/buffers.h"
#include "tests/sound/transfer_fixture.h"

namespace {

using transfer_test::is_write;
using transfer_test::kCardCommand;
using transfer_test::kCardReadData;
using transfer_test::kConverter;
using transfer_test::kNsPerMs;
using transfer_test::LogLine;
using transfer_test::TransferTest;

// A 1 kHz sine at half scale.
class SineInput : public machine::AudioInput {
 public:
  uint32_t rate_hz() const override { return 48000; }
  float frame(uint64_t index) override {
    return static_cast<float>(0.5 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(index) / 48000));
  }
};

class Oscilloscope : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(128 + 60 * std::sin(i / 30.0));
    VOClast = 8000;
    Zoom[1][0] = 8000;
    VOCdisp(Zoom[0][0], Zoom[1][0]);
    machine().attach_audio(nullptr, &input_);
  }

  // Every pixel of the screen.
  std::vector<uint8_t> screen() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) pixels.push_back(at(x, y));
    return pixels;
  }

  // Columns and rows that show colour 11 in the waveform area.
  std::vector<std::pair<int, int>> cyan_dots() {
    std::vector<std::pair<int, int>> dots;
    for (int x = 0; x < 640; ++x)
      for (int y = 0; y < 256; ++y)
        if (at(x, y) == 11) dots.push_back({x, y});
    return dots;
  }

  SineInput input_;
};

TEST_F(Oscilloscope, DrawsTheInputUntilLeftCtrlAndRestoresTheView) {
  struct Case {
    int8_t in;
    bool card;
  } cases[] = {{3, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.in});
    TearDown();
    SetUp();
    INsound = c.in;
    const std::vector<uint8_t> before = screen();
    const std::vector<uint8_t> samples(VOCp, VOCp + VOClength);
    std::vector<std::pair<int, int>> during;
    after(40 * kNsPerMs, [&](machine::Machine&) { during = cyan_dots(); });
    ctrl_down_after(50 * kNsPerMs);

    Oszi(1);

    // While it ran: one dot per column 1..638, each on the sine's rows.
    std::vector<int> columns;
    for (auto [x, y] : during) {
      columns.push_back(x);
      EXPECT_GE(y, 128 - 65);
      EXPECT_LE(y, 128 + 65);
    }
    std::vector<int> expected;
    for (int x = 1; x <= 638; ++x) expected.push_back(x);
    EXPECT_EQ(columns, expected);
    // Afterwards the screen and the buffer are as before, the bracket closed.
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(std::vector<uint8_t>(VOCp, VOCp + VOClength), samples);

    const std::vector<LogLine> log = finish_log();
    // Samples taken over the whole log: the card's answers to direct input
    // commands, or the reads of the A/D port.
    const transfer_test::Transfer whole{0, log.size()};
    const size_t taken = transfer_test::recorded_samples(
                             log, whole, kCardCommand, c.card ? kCardReadData : kConverter, c.card)
                             .size();
    // Whole sweeps only, and no sample clock: the interrupts stay open.
    EXPECT_GT(taken, 638u);
    EXPECT_EQ(taken % 638, 0u) << taken;
    EXPECT_TRUE(transfer_test::transfers_in(log).empty());
  }
}

TEST_F(Oscilloscope, LeftCtrlHeldAtTheStartTakesNoSample) {
  INsound = 3;
  const std::vector<uint8_t> before = screen();
  hold_ctrl();
  Oszi(2);
  EXPECT_EQ(screen(), before);
  for (const LogLine& l : finish_log()) {
    EXPECT_FALSE(is_write(l, kCardCommand, 0x20));
    EXPECT_FALSE(l.direction == 'r' && l.port == kConverter);
  }
}

TEST_F(Oscilloscope, SpeakerFollowsTheMonitorSwitch) {
  struct Case {
    int8_t in;
    uint8_t ton;
    std::vector<uint8_t> speaker;  // speaker commands in order
  } cases[] = {
      {2, 1, {0xD1}},        // a plain Sound Blaster with monitor sound: stays on
      {3, 1, {0xD3, 0xD1}},  // a Pro as input: off, and on again afterwards
      {2, 0, {0xD3, 0xD1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.in} << " Ton " << int{c.ton});
    TearDown();
    SetUp();
    INsound = c.in;
    Ton = c.ton;
    hold_ctrl();
    Oszi(1);
    std::vector<uint8_t> speaker;
    for (const LogLine& l : finish_log()) {
      if (is_write(l, kCardCommand, 0xD1) || is_write(l, kCardCommand, 0xD3)) speaker.push_back(l.value);
    }
    EXPECT_EQ(speaker, c.speaker);
  }
}

}  // namespace
