// The play filter chosen in the filter dialog, heard in the rendered output:
// the real editor loads a test tone, the dialog switches the card's output
// filter on or off, the whole recording is played, and the WAV file of the
// run (ZIRPEN_AUDIO_OUT) shows how much of the tone came through.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "tests/shell/editor_script.h"

namespace {

using editor_test::click;

constexpr uint32_t kRateHz = 22050;

// A square wave between 48 and 208, `period` samples long, for one second.
std::vector<uint8_t> square(uint32_t period) {
  std::vector<uint8_t> tone(kRateHz);
  for (uint32_t i = 0; i < tone.size(); ++i) tone[i] = (i % period) < period / 2 ? 208 : 48;
  return tone;
}

std::string make_folder(const std::vector<uint8_t>& tone) {
  const std::string dir = host::testing::make_temp_folder("zirpen-play-filter");
  std::ofstream(dir + "/zirpen.ini") << "EditSize=40000\nBufferSize=1000\nSampleRate=" << kRateHz
                                     << "\nFileMask=*.raw\nOszi=aus\n"
                                        "INSoundCard=SoundBlasterPro\n"
                                        "OUTSoundCard=SoundBlasterPro\n";
  for (const char* name : {"zirpen.000", "zirpen.001", "zirpen.002"}) {
    std::filesystem::copy_file(std::string(ZIRPEN_RUN_DIR) + "/" + name, dir + "/" + name);
  }
  std::ofstream(dir + "/tone.raw", std::ios::binary)
      .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
  return dir;
}

// The left channel of the rendered output.
std::vector<double> rendered(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return {};
  std::vector<double> frames(static_cast<size_t>(info.frames) * info.channels);
  sf_readf_double(file, frames.data(), info.frames);
  sf_close(file);
  std::vector<double> left;
  for (size_t i = 0; i < frames.size(); i += info.channels) left.push_back(frames[i]);
  return left;
}

// The loudness of the output (root mean square around its mean).
double loudness(const std::vector<double>& s) {
  if (s.empty()) return 0.0;
  double mean = 0.0;
  for (double v : s) mean += v;
  mean /= static_cast<double>(s.size());
  double sum = 0.0;
  for (double v : s) sum += (v - mean) * (v - mean);
  return std::sqrt(sum / static_cast<double>(s.size()));
}

// Loads the tone, opens the filter dialog from the mixer view, clicks "ein"
// or "aus" under "Play-Filter:", closes it and plays the whole recording.
double played_loudness(const std::vector<uint8_t>& tone, bool filter_on) {
  const std::string dir = make_folder(tone);
  const std::string script =
      "key Shift-F10\nwait 50\nkey Enter\nwait 50\nkey Enter\nwait 50\n"
      // After a key the event loop passes over one press: the empty field.
      + click(60, 450) + click(420, 385) + click(600, 430) +
      click(300, filter_on ? 168 : 184) + click(200, 210) + "key Space\nwait 50\nkey 0x51\n";
  const auto r = host::testing::run_executable(ZIRPEN_EXE, script, dir,
                                               {{"ZIRPEN_AUDIO_OUT", dir + "/out.wav"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return loudness(rendered(dir + "/out.wav"));
}

TEST(PlayFilterAudio, SwitchingThePlayFilterOffLetsTheBrightToneThrough) {
  struct Case {
    const char* name;
    uint32_t period;     // samples
    double min_ratio;    // loudness with the filter off / on
    double max_ratio;
  } cases[] = {
      // 5512 Hz, well above the filter's 3.2 kHz: much louder without it.
      {"bright tone", 4, 2.0, 100.0},
      // 345 Hz: its fundamental passes the filter; only its overtones are cut.
      {"low tone", 64, 1.0, 1.25},
  };
  for (const auto& c : cases) {
    const double on = played_loudness(square(c.period), true);
    const double off = played_loudness(square(c.period), false);
    ASSERT_GT(on, 0.001) << c.name << ": nothing was heard";
    EXPECT_GT(off / on, c.min_ratio) << c.name << " on " << on << " off " << off;
    EXPECT_LT(off / on, c.max_ratio) << c.name << " on " << on << " off " << off;
  }
}

}  // namespace
