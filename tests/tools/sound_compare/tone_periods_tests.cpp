// The periods of a steady tone: a clean sine has none broken; a hole, a
// repeated block or a lost stretch breaks the period it falls into.
#include "tools/sound_compare/tone_periods.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/sound_compare/synthetic_signals.h"
#include "tools/sound_compare/sounding_span.h"

namespace sound_check {
namespace {

using testing::sine;

constexpr double kPeriod = 48000.0 / 440;  // 109.09 frames

TEST(TonePeriods, ACleanSineCrossesZeroOncePerPeriodAtItsInterpolatedPlace) {
  // Delayed by 0.3 frames: every crossing lies 0.3 behind a whole period.
  const std::vector<double> crossings = upward_crossings(sine(48000, kPeriod, 400, 0.3), 50);
  ASSERT_EQ(crossings.size(), 440u - 1);  // the one at frame 0.3 - period has no frame before it
  for (size_t k = 0; k < crossings.size(); ++k) EXPECT_NEAR(crossings[k], 0.3 + kPeriod * (k + 1), 0.02);

  const PeriodStats stats = period_stats(crossings, 8);
  EXPECT_EQ(stats.periods, crossings.size() - 1);
  EXPECT_NEAR(stats.median_frames, kPeriod, 0.01);
  EXPECT_EQ(stats.broken, 0u);
  EXPECT_LT(stats.worst_off_frames, 0.05);
}

TEST(TonePeriods, NoiseAroundZeroAddsNoCrossingUntilTheSignalWentBelowTheArmingLevel) {
  std::vector<double> x = sine(1000, kPeriod, 400);
  for (size_t i = 300; i < 700; ++i) x[i] = (i % 2) ? 1 : -1;  // a faded, dithered level
  // The sine went below -50 just before: one crossing where the noise
  // begins, then none until the sine is back.
  const std::vector<double> crossings = upward_crossings(x, 50);
  const auto in_noise = std::count_if(crossings.begin(), crossings.end(), [](double at) { return at > 300 && at < 700; });
  EXPECT_LE(in_noise, 1);
}

struct Fault {
  const char* name;
  std::vector<double> signal;
  double at;  // where the fault lies
};

TEST(TonePeriods, AHoleARepeatedBlockAndALostStretchEachBreakThePeriodTheyFallInto) {
  const std::vector<double> clean = sine(48000, kPeriod, 400);
  const Fault faults[] = {
      {"hole of 10 ms", testing::with_hole(clean, 20000, 480), 20000},
      {"repeated 5 ms", testing::with_repeat(clean, 20000, 240), 20000},
      {"lost 30 frames", testing::with_loss(clean, 20000, 30), 20000},
  };
  for (const Fault& fault : faults) {
    const PeriodStats stats = period_stats(upward_crossings(fault.signal, 50), 8);
    EXPECT_GE(stats.broken, 1u) << fault.name;
    EXPECT_LE(stats.broken, 2u) << fault.name;
    EXPECT_NEAR(stats.median_frames, kPeriod, 0.01) << fault.name;
    EXPECT_NEAR(stats.worst_at_frame, fault.at, 2 * kPeriod + 480) << fault.name;
  }
}

TEST(SoundingSpan, TheSoundingStretchLiesBetweenTheFirstAndLastFrameAboveTheLevel) {
  const std::vector<double> x = testing::padded(sine(4800, kPeriod, 400), 1000, 500);
  const Span span = sounding_span(x, 50);
  ASSERT_TRUE(span.sounding);
  // The sine passes 50 (1/8 of its amplitude) 2.2 frames after its start.
  EXPECT_EQ(span.first, 1000u + 3);
  EXPECT_NEAR(static_cast<double>(span.last), 1000 + 4800 - 3, 2);
  EXPECT_FALSE(sounding_span(std::vector<double>(100, 10.0), 50).sounding);

  const std::vector<double> two = testing::padded(testing::with_hole(sine(4800, kPeriod, 400), 2400, 4800), 100, 0);
  const std::vector<Span> stretches = sounding_stretches(two, 50, 2400);
  ASSERT_EQ(stretches.size(), 2u);
  EXPECT_NEAR(static_cast<double>(stretches[1].first), 100 + 2400 + 4800, 4);
}

}  // namespace
}  // namespace sound_check
