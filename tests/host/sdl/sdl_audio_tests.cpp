// The window host's sound devices on SDL's test drivers, without a window:
// "disk" writes the output to a file and reads the capture from one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/sdl/sdl_audio_input.h"
#include "host/sdl/sdl_audio_output.h"
#include "host/sdl/wall_clock.h"

namespace host::sdl {
namespace {

using namespace std::chrono_literals;

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zirpen-audio-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    if (started_) SDL_Quit();
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIOFILEIN"}) {
      unsetenv(name);
    }
    std::filesystem::remove_all(folder_);
  }
  // Starts SDL's audio on the disk driver with these files.
  void start_disk(const std::string& out_file, const std::string& in_file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out_file.c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", in_file.c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    started_ = true;
  }
  std::string path(const std::string& name) const { return folder_ / name; }

  std::filesystem::path folder_;
  bool started_ = false;
  Wakeup wakeup_;
  SteadyWallClock wall_{wakeup_};
};

constexpr double kLeadSeconds = 0.06;

// Waits until pred holds, for at most the limit (generous: the disk driver
// runs in real time and the machine may be busy).
template <class Pred>
bool eventually(Pred pred, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

std::vector<int16_t> read_samples(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

std::vector<int16_t> ramp_frames(size_t count, size_t first = 0) {
  std::vector<int16_t> ramp;
  for (size_t i = first; i < first + count; ++i) {
    ramp.push_back(static_cast<int16_t>(10 * i));
    ramp.push_back(static_cast<int16_t>(-10 * static_cast<int>(i)));
  }
  return ramp;
}

// Where the frames first appear in played, or played.size() / 2.
size_t find_frames(const std::vector<int16_t>& played, const std::vector<int16_t>& frames) {
  return static_cast<size_t>(std::search(played.begin(), played.end(), frames.begin(),
                                         frames.end()) -
                             played.begin()) /
         2;
}

TEST_F(SdlAudioTest, TheOutputPlaysTheRenderedFramesInOrderThenHoldsAndDecays) {
  const std::string out_file = path("out.raw");
  start_disk(out_file, path("in.raw"));
  std::string error;
  std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::open(error, wakeup_, kLeadSeconds);
  ASSERT_TRUE(output) << error;
  EXPECT_EQ(output->rate_hz(), 48000u);
  EXPECT_EQ(output->rate_scale(), 1.0);
  // One cushion's worth of a ramp from silence, written at once.
  const size_t count = output->playout().target();
  const std::vector<int16_t> ramp = ramp_frames(count);
  output->write(ramp.data(), count);
  EXPECT_EQ(output->dropped_frames(), 0u);
  ASSERT_TRUE(eventually([&] { return output->playout().dry_frames() > 2 * count; }));
  output.reset();  // closes the device and its file

  const std::vector<int16_t> played = read_samples(out_file);
  ASSERT_GT(played.size() / 2, 2 * count);
  size_t start = 0;
  while (start + 1 < played.size() / 2 && played[2 * (start + 1)] == 0) ++start;
  ASSERT_LT(start + count, played.size() / 2) << "the ramp is in the file";
  EXPECT_EQ(std::vector<int16_t>(played.begin() + 2 * start,
                                 played.begin() + 2 * (start + count)),
            ramp);
  // Then the last frame held, sliding towards silence without a step.
  int previous = played[2 * (start + count - 1)];
  for (size_t i = start + count; i < played.size() / 2; ++i) {
    ASSERT_LE(played[2 * i], previous) << "frame " << i;
    ASSERT_LT(previous - played[2 * i], 100) << "frame " << i;
    previous = played[2 * i];
  }
}

TEST_F(SdlAudioTest, AQuietDeviceLetsGoAndSoundOrInputOpensItAgainWithNothingLost) {
  const std::string out_file = path("out.raw");
  start_disk(out_file, path("in.raw"));
  std::string error;
  std::unique_ptr<SdlAudioOutput> output =
      SdlAudioOutput::open(error, wakeup_, kLeadSeconds, 0.1);
  ASSERT_TRUE(output) << error;
  EXPECT_TRUE(output->device_open());
  ASSERT_TRUE(eventually([&] { return !output->device_open(); })) << "nothing played";

  // Silence does not wake it: the renderer writes zeros while the editor
  // draws.
  const std::vector<int16_t> silence(2 * 4800, 0);
  output->write(silence.data(), 4800);
  ASSERT_TRUE(output->settle(20'000));
  EXPECT_FALSE(output->device_open());
  EXPECT_EQ(output->reopened(), 0u);

  // A sound does, and plays from its first frame, at once.
  const std::vector<int16_t> ramp = ramp_frames(4000, 1);
  output->write(silence.data(), 100);
  output->write(ramp.data(), ramp.size() / 2);
  EXPECT_EQ(output->dropped_frames(), 0u);
  ASSERT_TRUE(output->settle(20'000));
  EXPECT_EQ(output->reopened(), 1u);
  EXPECT_EQ(output->rate_hz(), 48000u);
  ASSERT_TRUE(eventually([&] { return !output->device_open(); })) << "quiet again";
  {
    // The driver starts its file anew at each opening: this one holds the
    // second opening's sound.
    const std::vector<int16_t> played = read_samples(out_file);
    // The first frames fade in from silence (the device starts from a held
    // level of zero), then every frame as written.
    const std::vector<int16_t> tail(ramp.end() - 2000, ramp.end());
    EXPECT_LT(find_frames(played, tail), played.size() / 2) << "the whole ramp was played";
  }

  // Input from the user opens it too, before any sound.
  output->poke();
  ASSERT_TRUE(output->settle(20'000));
  EXPECT_EQ(output->reopened(), 2u);
  ASSERT_TRUE(eventually([&] { return !output->device_open(); }));
}

// The capture file holds frames numbered 1, 2, 3, ... (as n / 1e6), so a
// read tells which frame of the file it was.
std::string numbered_capture_file(const std::string& file, size_t frames) {
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i + 1) / 1e6f;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
  return file;
}

int64_t number_of(float v) { return std::llround(v * 1e6); }

TEST_F(SdlAudioTest, TheCaptureDeviceIsOpenOnlyWhileTheProgramReadsTheInput) {
  start_disk(path("out.raw"), numbered_capture_file(path("in.raw"), 5 * 48000));
  SdlAudioInput input(wakeup_, wall_);
  EXPECT_EQ(input.rate_hz(), 48000u);
  EXPECT_FALSE(input.capturing());
  EXPECT_EQ(input.frame(0), 0.0f) << "no device: silence";

  input.set_active(true);
  ASSERT_TRUE(input.settle(20'000));
  ASSERT_TRUE(input.capturing());
  // The program's first read is the first frame captured; later reads wait
  // for their frames.
  EXPECT_EQ(number_of(input.frame(1000)), 1);
  EXPECT_EQ(number_of(input.frame(1100)), 101);
  EXPECT_EQ(number_of(input.frame(1000 + 48000)), 48001);

  input.set_active(false);
  ASSERT_TRUE(input.settle(20'000));
  EXPECT_FALSE(input.capturing());
  // Reading again opens it again: a new session from the file's start.
  input.set_active(true);
  ASSERT_TRUE(input.settle(20'000));
  EXPECT_TRUE(input.capturing());
  EXPECT_EQ(number_of(input.frame(500'000)), 1) << "anchored anew on the new session's frames";
  EXPECT_EQ(number_of(input.frame(500'010)), 11);
}

TEST_F(SdlAudioTest, ACaptureDeviceThatCannotOpenSaysSoOnceAndReadsSilence) {
  start_disk(path("out.raw"), path("missing.raw"));
  SdlAudioInput input(wakeup_, wall_);
  ::testing::internal::CaptureStderr();
  for (int attempt = 0; attempt < 2; ++attempt) {
    input.set_active(true);
    ASSERT_TRUE(input.settle(20'000));
    EXPECT_FALSE(input.capturing());
    EXPECT_EQ(input.frame(48'000), 0.0f);
    input.set_active(false);
    ASSERT_TRUE(input.settle(20'000));
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("sdl: no sound input, the input reads silence: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace host::sdl
