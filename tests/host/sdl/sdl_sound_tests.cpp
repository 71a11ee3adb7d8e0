// Whole programs in the window host with sound: on its own thread, through
// the machine's renderer and the ring to SDL's disk driver, and from a
// capture file to the converter port. Under a virtual X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "machine/pc.h"
#include "tests/host/program_ports.h"
#include "tests/host/sdl/virtual_display.h"

namespace host::sdl {
namespace {

using host::testing::dsp_write;
using host::testing::EnvironmentList;
using host::testing::make_temp_folder;
using host::testing::run_function;
using host::testing::timer_count;
using testing::VirtualDisplay;

constexpr uint16_t kConverterPort = 0x300;

// Waits until the timer has counted the given ticks since *last.
void wait_ticks(uint16_t& last, uint32_t ticks) {
  uint32_t passed = 0;
  while (passed < ticks) {
    const uint16_t now = timer_count();
    passed += static_cast<uint16_t>(last - now);
    last = now;
  }
  last = static_cast<uint16_t>(last + (passed - ticks));  // keep the overshoot
}

// A 500 Hz square through the card for the given milliseconds, timed by the
// timer: the DAC toggles every 1193 ticks (1 ms). Then silence for a moment,
// so the tone has left the ring before the program ends.
void play_square(int ms) {
  pc::out(0x43, 0x34);
  pc::out(0x40, 0xFF);
  pc::out(0x40, 0xFF);
  dsp_write(0xD1);
  uint16_t last = timer_count();
  for (int half = 0; half < ms; ++half) {
    dsp_write(0x10);
    dsp_write(half % 2 ? 64 : 192);
    wait_ticks(last, 1193);
  }
  dsp_write(0x10);
  dsp_write(128);
  for (int i = 0; i < 200; ++i) wait_ticks(last, 1193);
}

void square_tone() { play_square(600); }

EnvironmentList window_env(const std::string& display, const std::string& folder) {
  return {{"ZIRPEN_HOST", "sdl"},
          {"DISPLAY", display},
          {"SDL_VIDEODRIVER", "x11"},
          {"SDL_AUDIODRIVER", "disk"},
          {"SDL_DISKAUDIOFILE", folder + "/out.raw"},
          {"SDL_DISKAUDIOFILEIN", folder + "/in.raw"}};
}

// Checks that the file SDL's disk driver wrote holds the square tone at its
// pitch; err is shown with a failure.
void expect_square_tone(const std::string& file, const std::string& err);

TEST_F(VirtualDisplay, ACardsToneReachesTheOutputDeviceAtItsPitch) {
  const std::string folder = make_temp_folder("window-tone");
  EnvironmentList env = window_env(display_, folder);
  env.push_back({"ZIRPEN_CLOCK_STATS", "1"});
  const host::testing::RunResult run = run_function(square_tone, "", folder, env);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Statistics asked for: the program ran ahead of the loudspeaker and
  // waited for it at the gate, and the render rate is the device's own.
  EXPECT_TRUE(std::regex_search(run.err, std::regex("clock: [1-9][0-9]* sleeps at the sound gate")))
      << run.err;
  EXPECT_NE(run.err.find("audio: 48000 Hz"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("rate scale 1.00000"), std::string::npos) << run.err;

  expect_square_tone(folder + "/out.raw", run.err);
  std::filesystem::remove_all(folder);
}

// The program waits for input long enough for the output device to close;
// the tone opens it again and is heard (the disk driver starts its file
// anew at the opening).
void tone_after_quiet() {
  // Each key test that finds nothing sleeps up to 100 ms: about twice the
  // spell, so that a busy machine, on which the device's blocks come late,
  // still closes it before the tone.
  for (int poll = 0; poll < 40 && !pc::key_waiting(); ++poll) {
  }
  // Longer than the plain tone: right after the opening the render rate
  // starts from its plain value, so a busy machine leaves fewer whole
  // periods at its start.
  play_square(1500);
}

// A silent stretch inside a transfer: the machine renders silence all the
// while, so the device stays open.
void tone_after_silence() {
  pc::out(0x43, 0x34);
  pc::out(0x40, 0xFF);
  pc::out(0x40, 0xFF);
  uint16_t last = timer_count();
  for (int ms = 0; ms < 3000; ++ms) wait_ticks(last, 1193);
  play_square(1500);
}

TEST_F(VirtualDisplay, ASilentStretchOfATransferKeepsTheOutputDeviceOpen) {
  const std::string folder = make_temp_folder("window-silence");
  EnvironmentList env = window_env(display_, folder);
  env.push_back({"ZIRPEN_CLOCK_STATS", "1"});
  const host::testing::RunResult run = run_function(tone_after_silence, "", folder, env);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("device opened again: 0"), std::string::npos) << run.err;
  expect_square_tone(folder + "/out.raw", run.err);
  std::filesystem::remove_all(folder);
}

TEST_F(VirtualDisplay, AToneAfterAQuietSpellOpensTheOutputDeviceAgain) {
  const std::string folder = make_temp_folder("window-quiet");
  EnvironmentList env = window_env(display_, folder);
  env.push_back({"ZIRPEN_CLOCK_STATS", "1"});
  const host::testing::RunResult run = run_function(tone_after_quiet, "", folder, env);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("device opened again: 1"), std::string::npos) << run.err;
  expect_square_tone(folder + "/out.raw", run.err);
  std::filesystem::remove_all(folder);
}

void expect_square_tone(const std::string& file, const std::string& err) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  // Rising zero crossings of the left channel, 96 frames apart at 500 Hz.
  // A busy machine can stall the program's thread; the spans of the stalls
  // are not rendered and the periods around them come out short, but the
  // periods that arrived whole have the tone's pitch: the commonest one.
  std::map<size_t, int> periods;
  size_t last_rise = 0;
  int peak = 0;
  for (size_t i = 2; i + 1 < samples.size(); i += 2) {
    if (samples[i - 2] < 0 && samples[i] >= 0) {
      if (last_rise > 0) ++periods[i / 2 - last_rise];
      last_rise = i / 2;
    }
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  }
  const auto commonest = std::max_element(
      periods.begin(), periods.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  ASSERT_NE(commonest, periods.end()) << err;
  EXPECT_NEAR(static_cast<double>(commonest->first), 96.0, 1.0) << err;
  EXPECT_GE(commonest->second, 10) << err;
  // The card's power-on volumes (9 of 15) leave about 1/60 of full scale.
  EXPECT_GT(peak, 100);
}

// A 2.5 kHz square right up to the moment the program waits for a key: the
// machine renders in steps of a millisecond, so the last steps of the tone
// are most likely still unrendered when the program goes idle. The wait is
// far longer than the lead, so the device plays the ring empty meanwhile.
void tone_then_key_tests() {
  pc::out(0x43, 0x34);
  pc::out(0x40, 0xFF);
  pc::out(0x40, 0xFF);
  dsp_write(0xD1);
  uint16_t last = timer_count();
  for (int half = 0; half < 1500; ++half) {
    dsp_write(0x10);
    dsp_write(half % 2 ? 64 : 192);
    wait_ticks(last, 238);
  }
  for (int poll = 0; poll < 12 && !pc::key_waiting(); ++poll) {
  }
}

// Stretches of the left channel at or above level, split where it stays
// below for more than gap frames.
int loud_stretches(const std::vector<int16_t>& samples, int level, size_t gap) {
  int stretches = 0;
  size_t last_loud = 0;
  for (size_t i = 0; i < samples.size(); i += 2) {
    if (std::abs(static_cast<int>(samples[i])) < level) continue;
    if (stretches == 0 || i / 2 - last_loud > gap) ++stretches;
    last_loud = i / 2;
  }
  return stretches;
}

TEST_F(VirtualDisplay, TheToneEndsOnceWhenTheProgramWaitsRightAfterIt) {
  const std::string folder = make_temp_folder("window-tone-end");
  EnvironmentList env = window_env(display_, folder);
  // A lead no stall of a busy machine outlasts: the ring runs dry only in
  // the program's idle spell.
  env.push_back({"ZIRPEN_AUDIO_LEAD_MS", "500"});
  env.push_back({"ZIRPEN_CLOCK_STATS", "1"});
  const host::testing::RunResult run = run_function(tone_then_key_tests, "", folder, env);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::ifstream in(folder + "/out.raw", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  std::filesystem::remove_all(folder);
  int peak = 0;
  for (const int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  ASSERT_GT(peak, 100) << run.err;
  // The frames the program made just before it waited play before the
  // silence, not after it as a late click.
  EXPECT_EQ(loud_stretches(samples, peak / 8, 30 * 48), 1) << run.err;
}

// Reads the converter port until the input shows the capture file's level,
// for at most 3 s of machine time, and prints what it read last.
void read_converter() {
  int value = 0;
  for (int i = 0; i < 3'000'000 && value < 190; ++i) value = pc::in(kConverterPort);
  pc::console_printf("%d\n", value);
}

TEST_F(VirtualDisplay, TheCaptureDeviceFeedsTheConverterPortWhileTheProgramReads) {
  const std::string folder = make_temp_folder("window-capture");
  {
    // 4 s of a constant 0.5: the A/D converter reads 128 + 64.
    const std::vector<float> half(4 * 48000, 0.5f);
    std::ofstream out(folder + "/in.raw", std::ios::binary);
    out.write(reinterpret_cast<const char*>(half.data()),
              static_cast<std::streamsize>(half.size() * sizeof(float)));
  }
  const host::testing::RunResult run =
      run_function(read_converter, "", folder, window_env(display_, folder));
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "192\n") << run.err;
}

void print_and_exit() {
  pc::console_write("auf eigenem Faden\n");
  pc::exit(7);
}

TEST_F(VirtualDisplay, TheProgramsExitEndsTheWindowWithItsCode) {
  const std::string folder = make_temp_folder("window-exit");
  EnvironmentList env = window_env(display_, folder);
  env.push_back({"SDL_AUDIODRIVER", "dummy"});
  const host::testing::RunResult run = run_function(print_and_exit, "", folder, env);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.exit_code, 7) << run.err;
  EXPECT_EQ(run.out, "auf eigenem Faden\n");
  EXPECT_EQ(run.err, "");
}

void nothing() {}

TEST_F(VirtualDisplay, WithoutAnySoundDeviceOneLineSaysSoundIsOff) {
  const std::string folder = make_temp_folder("window-no-sound");
  EnvironmentList env = window_env(display_, folder);
  // The sound library of last resort, on a machine without a sound card:
  // its own complaints stay unprinted.
  env.push_back({"SDL_AUDIODRIVER", "alsa"});
  env.push_back({"ALSA_CONFIG_PATH", folder + "/no-alsa.conf"});
  std::ofstream(folder + "/no-alsa.conf") << "pcm.!default { type hw card 7 }\n";
  const host::testing::RunResult run = run_function(nothing, "", folder, env);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err.rfind("sdl: sound is off: ", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(VirtualDisplay, TheBlockSizeComesFromTheEnvironment) {
  struct Case {
    const char* value;
    const char* blocks;
    const char* warning;
  };
  for (const Case c : {Case{"2048", "blocks of 2048 frames", ""},
                       Case{"1000", "blocks of 1024 frames",
                            "sdl: ZIRPEN_AUDIO_BLOCK_FRAMES must be a power of two from 256 to "
                            "8192; the block is 1024 frames\n"},
                       Case{"16384", "blocks of 1024 frames", "must be a power of two"}}) {
    SCOPED_TRACE(c.value);
    const std::string folder = make_temp_folder("window-block");
    EnvironmentList env = window_env(display_, folder);
    env.push_back({"ZIRPEN_AUDIO_BLOCK_FRAMES", c.value});
    env.push_back({"ZIRPEN_CLOCK_STATS", "1"});
    const host::testing::RunResult run = run_function(nothing, "", folder, env);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find(c.blocks), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
    if (*c.warning == '\0') {
      EXPECT_EQ(run.err.find("must be"), std::string::npos) << run.err;
    }
  }
}

}  // namespace
}  // namespace host::sdl
