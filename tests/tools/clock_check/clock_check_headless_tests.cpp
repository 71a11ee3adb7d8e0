// The clock check's playback and recording under the headless host, judged
// by the sound comparison: the program's own timing (back-to-back samples
// near each timer reload) stays inside the thresholds, so what the checks
// find in the window host is the host's.
#include <sndfile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "tools/sound_compare/playback_check.h"
#include "tools/sound_compare/recording_check.h"
#include "tools/sound_compare/sound_files.h"

namespace {

using host::testing::make_temp_folder;
using host::testing::run_executable;

// A mono 16-bit WAV of the frames.
void write_wav(const std::string& path, const std::vector<int16_t>& frames, int rate_hz) {
  SF_INFO info{};
  info.samplerate = rate_hz;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  sf_write_short(file, frames.data(), static_cast<sf_count_t>(frames.size()));
  sf_close(file);
}

class ClockCheckHeadless : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }
  host::testing::RunResult run(host::testing::EnvironmentList env) {
    env.push_back({"ZIRPEN_CLOCK_CHECK_SECONDS", "5"});
    return run_executable(ZIRPEN_CLOCK_CHECK_PATH, "", folder_, env);
  }
  const std::string folder_ = make_temp_folder("clock-check");
};

TEST_F(ClockCheckHeadless, ThePlaybacksRenderPassesTheComparisonWithNoBrokenPeriod) {
  const std::string out = folder_ + "/render.wav";
  const host::testing::RunResult result = run({{"ZIRPEN_AUDIO_OUT", out}});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  int rate_hz = 0;
  const auto render = sound_check::read_sound_file(out, rate_hz);
  ASSERT_TRUE(render);
  const sound_check::PlaybackCheck check =
      sound_check::check_playback(*render, *render, rate_hz, sound_check::PlaybackLimits{});
  EXPECT_TRUE(check.pass());
  EXPECT_EQ(check.render_periods.broken, 0u);
  // 5 s of 440 Hz at the program's average rate of about 21753 Hz.
  EXPECT_NEAR(static_cast<double>(check.render.frames()), 5.0 * 48000 * 22050 / 21753, 48000 * 0.01);
}

TEST_F(ClockCheckHeadless, ARecordingOfAFedToneHoldsItFromTheFirstSampleUnbroken) {
  write_wav(folder_ + "/tone.wav", sound_check::sine_frames(8, 48000, 1, 440, 16384), 48000);
  const std::string recorded = folder_ + "/recorded.u8";
  const host::testing::RunResult result = run({{"ZIRPEN_CLOCK_CHECK", "record"},
                                               {"ZIRPEN_AUDIO_IN", folder_ + "/tone.wav"},
                                               {"ZIRPEN_CLOCK_CHECK_RECORDING", recorded}});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const auto samples = sound_check::read_raw_u8(recorded);
  ASSERT_TRUE(samples);
  EXPECT_EQ(samples->size(), 5u * 22050);
  const sound_check::RecordingCheck check = sound_check::check_recording(*samples, sound_check::RecordingLimits{});
  EXPECT_TRUE(check.from_first_sample) << check.onset;
  EXPECT_TRUE(check.periods_whole) << check.periods.worst_off_frames;
  EXPECT_TRUE(check.phase_steady) << check.fit.largest_step_samples;
}

}  // namespace
