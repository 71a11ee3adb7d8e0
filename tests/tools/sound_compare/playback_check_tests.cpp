// The check of a playback against its render: passes the same tone at
// another delay, fails a hole, a repeated block, a late start and a pitch
// off by half a percent.
#include "tools/sound_compare/playback_check.h"

#include <gtest/gtest.h>

#include "tests/tools/sound_compare/synthetic_signals.h"

namespace sound_check {
namespace {

using testing::padded;
using testing::quantised;
using testing::sine;

constexpr double kPeriod = 48000.0 / 440;
const std::vector<double> kTone = sine(48000, kPeriod, 400);  // 1 s
const std::vector<double> kRender = quantised(padded(kTone, 4800, 4800));

// The tone as a recording holds it: later, after other silence.
std::vector<double> recorded(const std::vector<double>& tone) { return quantised(padded(tone, 30000, 9000)); }

struct Case {
  const char* name;
  std::vector<double> recording;
  bool same_length;
  bool periods_whole;
  bool windows_within;
};

TEST(PlaybackCheck, TheSameToneAtAnyDelayPassesAndEveryFaultFails) {
  std::vector<double> late_start = kTone;
  std::fill(late_start.begin(), late_start.begin() + 960, 0.0);
  const Case cases[] = {
      {"the same tone 0.3 frames later", recorded(sine(48000, kPeriod, 400, 0.3)), true, true, true},
      {"a hole of 5 ms", recorded(testing::with_hole(kTone, 20000, 240)), false, false, false},
      {"5 ms repeated", recorded(testing::with_repeat(kTone, 20000, 240)), false, false, false},
      {"the first 20 ms silent", recorded(late_start), false, true, false},
      {"pitch 0.5 % high", recorded(sine(47761, kPeriod / 1.005, 400)), false, true, false},
  };
  const PlaybackLimits limits;
  for (const Case& c : cases) {
    const PlaybackCheck check = check_playback(c.recording, kRender, 48000, limits);
    EXPECT_EQ(check.same_length, c.same_length)
        << c.name << ": " << check.recording.frames() << " against " << check.render.frames();
    EXPECT_EQ(check.periods_whole, c.periods_whole) << c.name << ": " << check.recording_periods.broken;
    EXPECT_EQ(check.windows_within, c.windows_within) << c.name << ": worst " << check.errors.worst_db << " dB";
    EXPECT_EQ(check.errors.db.size(), 10u) << c.name;
  }
}

TEST(PlaybackCheck, TheAlignmentFindsTheRecordingsDelayToAFractionOfAFrame) {
  const PlaybackCheck check = check_playback(recorded(sine(48000, kPeriod, 400, 0.3)), kRender, 48000, {});
  EXPECT_NEAR(check.lag_frames, 30000 - 4800 + 0.3, 0.02);
  EXPECT_LT(check.errors.worst_db, -45);
  EXPECT_TRUE(check.pass());
}

}  // namespace
}  // namespace sound_check
