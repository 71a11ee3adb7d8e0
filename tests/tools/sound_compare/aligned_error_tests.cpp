// Alignment to a fraction of a frame, and the error left per window: tiny
// for the same tone at any delay, far above that where a hole or a repeated
// block lies.
#include "tools/sound_compare/aligned_error.h"

#include <gtest/gtest.h>

#include "tests/tools/sound_compare/synthetic_signals.h"

namespace sound_check {
namespace {

using testing::sine;

constexpr double kPeriod = 48000.0 / 440;

TEST(AlignedError, CubicInterpolationFollowsASineBetweenFrames) {
  const std::vector<double> x = sine(1000, kPeriod, 400);
  // With a delay of -0.37, shifted[i] is the sine at i + 0.37. The loop stays at least 10 frames
  // from either end, where interpolation would run out of neighbours.
  const std::vector<double> shifted = sine(1000, kPeriod, 400, -0.37);
  for (size_t i = 10; i < 990; i += 37) EXPECT_NEAR(sample_at(x, i + 0.37), shifted[i], 0.05);
  EXPECT_EQ(sample_at(x, -5), 0.0);
  EXPECT_EQ(sample_at(x, 2000), 0.0);
}

TEST(AlignedError, AnOffsetOfAFractionOfAFrameIsFoundAndLeavesOnlyTheQuantisingResidue) {
  const std::vector<double> reference = testing::quantised(sine(48000, kPeriod, 400));
  for (const double delay : {0.0, 0.3, -0.45, 17.8, -40.25}) {
    const std::vector<double> recording =
        testing::quantised(sine(48000, kPeriod, 400, 200 + delay));
    // recording[i] = reference(i - 200 - delay): the lag is 200 + delay.
    const double lag = best_lag(reference, recording, 1000, 40000, 200 + static_cast<long>(delay) + 3, 60);
    // For delay -40.25 the lag passed in is 200 - 40 + 3 = 163 against a true 159.75, so the
    // result has to come from the search.
    EXPECT_NEAR(lag, 200 + delay, 0.02) << delay;
    const WindowErrors errors = window_errors(reference, recording, lag, 1000, 40000, 4800);
    // Both ends count: 1000 to 40000 is 39001 frames, so 8 windows of 4800 fit and the last 601
    // frames get none.
    EXPECT_EQ(errors.db.size(), 8u);
    EXPECT_LT(errors.worst_db, -45) << delay;  // 16-bit steps of an amplitude of 400
  }
}

TEST(AlignedError, AHoleOrARepeatedBlockStandsFarAboveTheResidueInItsWindowOnly) {
  const std::vector<double> reference = testing::quantised(sine(48000, kPeriod, 400));
  struct Case {
    const char* name;
    std::vector<double> recording;
  } cases[] = {
      {"hole of 5 ms", testing::with_hole(reference, 24000 + 1000, 240)},
      {"repeated 5 ms", testing::with_repeat(reference, 24000 + 1000, 240)},
  };
  for (const Case& c : cases) {
    // Frame 25000 lies in window 5 (24000 to 28799). After either fault the recording stays 240
    // frames late, about 2.2 periods, so windows beyond this range would be wrong too.
    const WindowErrors errors = window_errors(reference, c.recording, 0, 0, 24000 + 4799, 4800);
    ASSERT_EQ(errors.db.size(), 6u) << c.name;
    EXPECT_GT(errors.worst_db, -10) << c.name;
    EXPECT_EQ(errors.worst_first_frame, 24000u) << c.name;
    for (size_t w = 0; w < 5; ++w) EXPECT_LT(errors.db[w], -45) << c.name << " window " << w;
  }
}

TEST(AlignedError, AWindowWhereTheRecordingIsSilentCountsAsWhollyWrong) {
  const std::vector<double> reference = sine(9600, kPeriod, 400);
  const WindowErrors errors = window_errors(reference, std::vector<double>(4800, 0.0), 0, 0, 9599, 4800);
  ASSERT_EQ(errors.db.size(), 2u);
  // The recording ends where window 1 begins, so the error there is the reference itself: a ratio
  // of 1, or 0 dB.
  EXPECT_NEAR(errors.db[1], 0.0, 1e-9);
}

}  // namespace
}  // namespace sound_check
