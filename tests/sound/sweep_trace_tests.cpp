// The sweep trace on the screen: one dot per sample in the column of its
// place in the sweep, rows by trace and value, the previous sweep's dot
// erased, and a second trace that never reads outside the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "machine/audio/audio_io.h"
#include "store/settings.h"
#include "sound/sweep_trace.h"
#include "sound/transfer_routines.h"
#include "tests/sound/transfer_fixture.h"

namespace {

using transfer_test::TransferTest;

class SweepTraceTest : public TransferTest {
 protected:
  // Rows of column x from top to bottom that show the colour.
  std::vector<int> rows_with(int x, uint8_t colour, int top, int bottom) {
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y) {
      if (at(x, y) == colour) rows.push_back(y);
    }
    return rows;
  }

  // The sample last drawn in column x (1..638) by a big-trace transfer of
  // n samples from offset 0.
  static uint32_t last_in_column(int x, uint32_t n) {
    uint32_t i = static_cast<uint32_t>(x - 1);
    while (i + 638 < n) i += 638;
    return i;
  }
};

TEST_F(SweepTraceTest, BigTraceShowsTheLatestSampleOfEachColumn) {
  constexpr uint32_t kSamples = 1000;
  for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(i * 7 % 256);
  SB_play0(VOCp, VOCp + kSamples, 98);
  for (int x = 1; x <= 638; ++x) {
    const uint8_t s = VOCp[last_in_column(x, kSamples)];
    ASSERT_EQ(rows_with(x, 15, 0, 479), std::vector<int>{s}) << "column " << x;
  }
  EXPECT_TRUE(rows_with(0, 15, 0, 478).empty());
  EXPECT_TRUE(rows_with(639, 15, 0, 478).empty());
}

TEST_F(SweepTraceTest, SecondTraceShowsTheSample900AheadInYellow) {
  constexpr uint32_t kSamples = 1000;
  // First trace values stay above the second trace's rows' overlap.
  for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(i % 200);
  Stereo = 1;
  DA_play0(VOCp, VOCp + kSamples, 98);
  for (int x = 1; x <= 638; ++x) {
    const uint32_t i = last_in_column(x, kSamples);
    ASSERT_EQ(rows_with(x, 15, 0, 255), std::vector<int>{VOCp[i]}) << x;
    ASSERT_EQ(rows_with(x, 14, 0, 479), std::vector<int>{240 + VOCp[i + 900]}) << x;
  }
}

// Near the end of the edit buffer the sample 900 ahead lies behind the
// buffer's capacity: the second trace shows silence there and reads nothing
// outside (the buffer is a heap block of exactly VOClength bytes, which the
// sanitizer build watches). Inside the capacity it shows the buffer even
// behind the played range.
TEST_F(SweepTraceTest, SecondTraceShowsSilenceBehindTheBuffer) {
  for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(i % 100);
  Stereo = 1;
  const uint32_t first = VOClength - 1200;
  constexpr int kSamples = 600;
  SB_play0(VOCp + first, VOCp + first + kSamples, 98);
  for (int x = 1; x <= kSamples; ++x) {
    const uint32_t ahead = first + static_cast<uint32_t>(x - 1) + 900;
    const int row = 240 + (ahead < VOClength ? VOCp[ahead] : kSilence);
    ASSERT_EQ(rows_with(x, 14, 0, 479), std::vector<int>{row}) << x;
  }
}

TEST_F(SweepTraceTest, SmallTraceRowsAndErasing) {
  struct Case {
    bool two_traces;
    uint8_t s;
    int first_row, second_row;
  } cases[] = {
      {false, 0, 260, -1}, {false, 255, 387, -1}, {false, 101, 310, -1},
      {true, 0, 260, 330}, {true, 255, 323, 393}, {true, 101, 285, 355},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    std::vector<uint8_t> samples(1000, c.s);
    uint8_t shown[kSweepColumns];
    for (uint8_t& v : shown) v = 0;
    SweepTrace<SmallTrace> trace(kPlayColour, shown);
    if (c.two_traces) trace.show_second_trace(samples.data() + samples.size(), 900);
    open_trace_bracket();
    // Column 500 first shows a dot for 0, then the dot for s replaces it.
    trace.erase(500);
    trace.draw_played(500, samples.data() + 80);
    trace.erase(500);
    trace.draw_played(500, samples.data());
    close_trace_bracket();
    EXPECT_EQ(rows_with(500, 15, 256, 479), std::vector<int>{c.first_row});
    if (c.two_traces) {
      EXPECT_EQ(rows_with(500, 14, 256, 479), std::vector<int>{c.second_row});
    } else {
      EXPECT_TRUE(rows_with(500, 14, 256, 479).empty());
    }
    paint(480, 256, 639, 479, 0);
  }
}

// An input that plays a slow ramp, so every stored sample differs.
class RampInput : public machine::AudioInput {
 public:
  uint32_t rate_hz() const override { return 48000; }
  float frame(uint64_t index) override {
    return static_cast<float>(std::fmod(index * 0.0007, 1.9) - 0.95);
  }
};

TEST_F(SweepTraceTest, RecordingDrawsTheStoredSamplesInRed) {
  RampInput input;
  machine().attach_audio(nullptr, &input);
  constexpr uint32_t kSamples = 900;
  ASSERT_EQ(AD_digi0(VOCp, VOCp + kSamples, 98), kSamples);
  EXPECT_NE(*std::min_element(VOCp, VOCp + kSamples), *std::max_element(VOCp, VOCp + kSamples));
  for (int x = 1; x <= 638; ++x) {
    ASSERT_EQ(rows_with(x, 12, 0, 478), std::vector<int>{VOCp[last_in_column(x, kSamples)]})
        << x;
  }
}

}  // namespace
