// The check of a recorded tone: from its first sample, every period whole,
// no sample lost or repeated. Each fault is found by the check meant for it.
#include "tools/sound_compare/recording_check.h"

#include <gtest/gtest.h>

#include "tests/tools/sound_compare/synthetic_signals.h"

namespace sound_check {
namespace {

using testing::sine;

constexpr double kPeriod = 22050.0 / 440;  // 50.11 samples
// 5 s of a 440 Hz tone recorded in 8-bit steps at 22050 Hz.
const std::vector<double> kTone = testing::quantised(sine(110250, kPeriod, 64));

struct Case {
  const char* name;
  std::vector<double> samples;
  bool from_first_sample;
  bool periods_whole;
  bool phase_steady;
};

TEST(RecordingCheck, EachFaultOfARecordedToneIsFoundByItsOwnCheck) {
  std::vector<double> late = kTone;
  std::fill(late.begin(), late.begin() + 220, 0.0);  // 10 ms of silence first
  const Case cases[] = {
      {"clean", kTone, true, true, true},
      {"started late", late, false, true, true},
      {"a hole of 110 samples", testing::with_hole(kTone, 50000, 110), true, false, false},
      {"7 samples lost", testing::with_loss(kTone, 50000, 7), true, false, false},
      {"2 samples lost", testing::with_loss(kTone, 50000, 2), true, true, false},
      {"3 samples repeated", testing::with_repeat(kTone, 50000, 3), true, false, false},
  };
  const RecordingLimits limits;
  for (const Case& c : cases) {
    const RecordingCheck check = check_recording(c.samples, limits);
    EXPECT_EQ(check.from_first_sample, c.from_first_sample) << c.name << ": onset " << check.onset;
    EXPECT_EQ(check.periods_whole, c.periods_whole) << c.name << ": " << check.periods.broken << " broken";
    EXPECT_EQ(check.phase_steady, c.phase_steady) << c.name << ": step " << check.fit.largest_step_samples;
    EXPECT_EQ(check.pass(), c.from_first_sample && c.periods_whole && c.phase_steady) << c.name;
    EXPECT_NEAR(check.fit.period_samples, kPeriod, 0.01) << c.name;
  }
}

TEST(RecordingCheck, ALostStretchStepsThePhaseBackARepeatedOneForwardByItsLength) {
  const RecordingLimits limits;
  const RecordingCheck lost = check_recording(testing::with_loss(kTone, 50000, 2), limits);
  EXPECT_NEAR(lost.fit.largest_step_samples, -2, 0.2);
  EXPECT_NEAR(lost.fit.largest_step_at, 50000, 3 * kPeriod);
  const RecordingCheck repeated = check_recording(testing::with_repeat(kTone, 50000, 3), limits);
  EXPECT_NEAR(repeated.fit.largest_step_samples, 3, 0.2);
  // The clean tone's crossings lie on the fitted line.
  EXPECT_LT(check_recording(kTone, limits).fit.largest_residual_samples, 0.1);
}

TEST(RecordingCheck, SilenceIsNoTone) {
  const RecordingCheck check = check_recording(std::vector<double>(22050, 0.0), RecordingLimits{});
  EXPECT_FALSE(check.pass());
  EXPECT_EQ(check.periods.periods, 0u);
}

}  // namespace
}  // namespace sound_check
