// Sound in and out of the real editor, headless: a recording from a WAV file
// (ZIRPEN_AUDIO_IN) stores the input's frames at the instants the port log
// shows, and a played tone (ZIRPEN_AUDIO_OUT) keeps its pitch at the rate
// the port log shows, without gaps.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "machine/timer.h"
#include "tests/sound/editor_transfer_run.h"

namespace {

using transfer_test::EditorSetup;
using transfer_test::kCardCommand;
using transfer_test::kCardReadData;
using transfer_test::kConverter;
using transfer_test::kLoadTake;
using transfer_test::LogLine;
using transfer_test::make_editor_folder;
using transfer_test::port_log_of;
using transfer_test::run_editor;
using transfer_test::Sample;

// An 8-bit WAV file of unsigned bytes (which an 8-bit WAV passes unchanged).
void write_wav_u8(const std::string& path, uint32_t rate_hz, const std::vector<uint8_t>& bytes) {
  SF_INFO info{};
  info.samplerate = static_cast<int>(rate_hz);
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  std::vector<short> pcm;
  for (uint8_t b : bytes) pcm.push_back(static_cast<short>((b - 128) * 256));
  EXPECT_EQ(sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size())),
            static_cast<sf_count_t>(pcm.size()));
  sf_close(f);
}

struct Wav {
  int rate_hz = 0;
  int channels = 0;
  std::vector<double> left;  // -1 .. 1
};

Wav read_wav(const std::string& path) {
  Wav w;
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return w;
  w.rate_hz = info.samplerate;
  w.channels = info.channels;
  std::vector<double> frames(static_cast<size_t>(info.frames * info.channels));
  sf_readf_double(f, frames.data(), info.frames);
  sf_close(f);
  for (size_t i = 0; i < frames.size(); i += static_cast<size_t>(info.channels)) {
    w.left.push_back(frames[i]);
  }
  return w;
}

// The samples of a saved voice file: one sound-data block after the 26-byte
// header (block type, 3-byte length, time constant, packing, samples).
std::vector<uint8_t> voc_samples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  if (file.size() < 32 || file[26] != 1) return {};
  const uint32_t length = file[27] | file[28] << 8 | file[29] << 16;
  if (length < 2 || 30 + length > file.size()) return {};
  return {file.begin() + 32, file.begin() + 30 + length};
}

TEST(EditorAudio, RecordingStoresTheInputFramesAtTheInstantsOfTheLog) {
  constexpr uint32_t kInputHz = 8000;
  // Every frame differs from its neighbours, so a sample from the wrong
  // instant shows.
  std::vector<uint8_t> input(kInputHz * 2);
  uint32_t x = 12345;
  for (uint8_t& b : input) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 16);
  }
  struct Case {
    const char* device;
    bool card;
  } cases[] = {{"SoundBlasterPro", true}, {"A/D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    EditorSetup setup;
    setup.in = c.device;
    setup.edit_size = 6000;
    setup.extra = "ADC-Channel=Micro\nMicro-Volume=15\nRec-Filter=off\n";
    const std::string dir = make_editor_folder(setup);
    write_wav_u8(dir + "/in.wav", kInputHz, input);
    // Shift-Tab records the whole buffer; Shift-F9 saves the recording.
    const auto r = run_editor(dir,
                              "key 0x10F\nat 1000\nkey Shift-F9\nwait 50\nkey Enter\nwait 50\n"
                              "type rec.voc\nkey Enter\nwait 100\n",
                              {{"ZIRPEN_AUDIO_IN", dir + "/in.wav"}});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<LogLine> log = port_log_of(dir);
    const auto t = transfer_test::transfers_in(log);
    ASSERT_EQ(t.size(), 1u);
    const std::vector<Sample> taken = transfer_test::recorded_samples(
        log, t[0], kCardCommand, c.card ? kCardReadData : kConverter, c.card);
    ASSERT_EQ(taken.size(), 6000u);
    // A saved file leaves out the last two samples of its range.
    const std::vector<uint8_t> stored = voc_samples(dir + "/rec.voc");
    ASSERT_EQ(stored.size(), 5998u);
    for (size_t i = 0; i < stored.size(); ++i) {
      ASSERT_EQ(stored[i], taken[i].value) << i;
      // The log's ticks are rounded down: the instant lies in one tick.
      const auto frame_at = [&](uint64_t ticks) {
        const double seconds = static_cast<double>(ticks) / machine::Timer::kInputHz;
        return static_cast<size_t>(seconds * kInputHz);
      };
      const size_t early = frame_at(taken[i].ticks);
      const size_t late = frame_at(taken[i].ticks + 1);
      ASSERT_LT(late, input.size());
      ASSERT_TRUE(stored[i] == input[early] || stored[i] == input[late])
          << "sample " << i << " at tick " << taken[i].ticks;
    }
  }
}

// Rising zero crossings of a stretch, as the mean frequency between the
// first and the last (crossing instants interpolated between frames).
double zero_crossing_hz(const std::vector<double>& s, size_t from, size_t to, int rate_hz) {
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  return (crossings - 1) / ((last - first) / rate_hz);
}

TEST(EditorAudio, APlayedToneKeepsThePitchOfTheLoggedRateWithoutGaps) {
  constexpr uint32_t kRate = 12000;
  constexpr uint32_t kSamples = 3 * kRate;
  EditorSetup setup;
  setup.rate = kRate;
  setup.edit_size = 40000;
  for (uint32_t i = 0; i < kSamples; ++i) {
    setup.take.push_back(static_cast<uint8_t>(std::lround(128 + 100 * std::sin(2 * M_PI * 440 * i / kRate))));
  }
  const std::string dir = make_editor_folder(setup);
  const auto r = run_editor(dir, std::string(kLoadTake) + "key Space\nat 4000\n",
                            {{"ZIRPEN_AUDIO_OUT", dir + "/out.wav"}});
  ASSERT_EQ(r.exit_code, 0) << r.err;

  const std::vector<LogLine> log = port_log_of(dir);
  const auto t = transfer_test::transfers_in(log);
  ASSERT_EQ(t.size(), 1u);
  const std::vector<Sample> played = transfer_test::played_samples(log, t[0], kCardCommand, true);
  ASSERT_EQ(played.size(), kSamples);
  const double first_s = static_cast<double>(played.front().ticks) / machine::Timer::kInputHz;
  const double last_s = static_cast<double>(played.back().ticks) / machine::Timer::kInputHz;
  const double logged_rate = (kSamples - 1) / (last_s - first_s);

  const Wav out = read_wav(dir + "/out.wav");
  ASSERT_EQ(out.rate_hz, 48000);
  ASSERT_EQ(out.channels, 2);
  // The tone's stretch, without 50 ms at either end.
  const auto frame = [&](double seconds) { return static_cast<size_t>(seconds * out.rate_hz); };
  const size_t from = frame(first_s + 0.05);
  const size_t to = frame(last_s - 0.05);
  ASSERT_LT(to, out.left.size());

  const double pitch = zero_crossing_hz(out.left, from, to, out.rate_hz);
  EXPECT_NEAR(pitch, 440.0 * logged_rate / kRate, 0.2) << "logged rate " << logged_rate;

  // No gaps: every 5 ms of the stretch carries the tone at nearly full level.
  std::vector<double> rms;
  const size_t window = frame(0.005);
  for (size_t i = from; i + window <= to; i += window) {
    double sum = 0;
    for (size_t k = i; k < i + window; ++k) sum += out.left[k] * out.left[k];
    rms.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  std::vector<double> sorted = rms;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  EXPECT_GT(median, 0.2);
  EXPECT_GT(sorted.front(), 0.8 * median);
  std::printf("logged rate %.1f Hz, pitch %.2f Hz, rms min %.3f median %.3f\n", logged_rate,
              pitch, sorted.front(), median);
}

}  // namespace
