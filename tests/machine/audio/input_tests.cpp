// The input as the converters read it: the frame that holds at the read's
// machine time, its conversion to a byte, the card's source, volume and
// input filter, and the A/D converter's plain reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "machine/audio/input_sampler.h"
#include "machine/audio/machine_audio.h"
#include "tests/machine/audio/audio_fakes.h"

namespace machine {
namespace {

using audio_test::ListInput;
using audio_test::sine;

// Every unsigned byte as the float an 8-bit file reads as.
std::vector<float> every_byte() {
  std::vector<float> frames;
  for (int b = 0; b < 256; ++b) frames.push_back(static_cast<float>((b - 128) / 128.0));
  return frames;
}

MixSettings unfiltered() {
  MixSettings mix;
  mix.input_filter = false;
  return mix;
}

TEST(InputFrames, ReadAtTimeTTakesFrameFloorOfTTimesRate) {
  struct Case {
    uint64_t t_ns;
    uint32_t rate_hz;
    uint64_t frame;
  };
  const Case cases[] = {{0, 8000, 0},
                        {124'999, 8000, 0},
                        {125'000, 8000, 1},
                        {1'000'000'000, 44100, 44100},
                        {22'675, 44100, 0},
                        {22'676, 44100, 1},
                        // 100 hours in, without overflow.
                        {360'000'000'000'000, 48000, 17'280'000'000}};
  for (const Case& c : cases) EXPECT_EQ(input_frame_at(c.t_ns, c.rate_hz), c.frame) << c.t_ns;
}

TEST(InputFrames, ConversionToABytePassesEightBitSamplesUnchanged) {
  for (int b = 0; b < 256; ++b) EXPECT_EQ(input_byte((b - 128) / 128.0f), b);
  EXPECT_EQ(input_byte(1.0), 255);
  EXPECT_EQ(input_byte(-1.0), 0);
  EXPECT_EQ(input_byte(3.0), 255);
  EXPECT_EQ(input_byte(-3.0), 0);
  EXPECT_EQ(input_byte(0.3 / 128), 128);
  EXPECT_EQ(input_byte(0.6 / 128), 129);
}

class InputReads : public ::testing::Test {
 protected:
  uint8_t card_at(uint64_t t_ns) {
    clock_ns = t_ns;
    return audio.card_input();
  }
  uint8_t converter_at(uint64_t t_ns) {
    clock_ns = t_ns;
    return audio.converter_input();
  }
  uint64_t clock_ns = 0;
  MachineAudio audio{[this] { return clock_ns; }};
};

TEST_F(InputReads, NoInputReadsSilence) {
  EXPECT_EQ(card_at(0), 128);
  EXPECT_EQ(converter_at(5'000'000), 128);
}

TEST_F(InputReads, CardAtUnityGivesTheFrameAtTheCommandInstant) {
  ListInput input(8000, every_byte());
  audio.attach(nullptr, &input);
  audio.set_mix(unfiltered());  // microphone at 7: unity
  for (int b = 0; b < 256; ++b) {
    // Anywhere inside frame b.
    EXPECT_EQ(card_at(b * 125'000ull + (b * 997) % 125'000), b);
  }
  EXPECT_EQ(card_at(256 * 125'000ull), 128) << "after the end: silence";
}

TEST_F(InputReads, ConverterReadsTheInputAtUnityWhateverTheMixer) {
  ListInput input(8000, every_byte());
  audio.attach(nullptr, &input);
  MixSettings mix;  // input filter on
  mix.microphone = 0.0;
  mix.source = InputSource::kCd;
  audio.set_mix(mix);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(converter_at(b * 125'000ull + 124'999), b);
}

TEST_F(InputReads, SourceAndVolumeScaleTheCardInput) {
  ListInput input(1000, std::vector<float>(10, 0.5f));
  audio.attach(nullptr, &input);
  MixSettings mix = unfiltered();
  struct Case {
    InputSource source;
    StereoGain line;
    double microphone;
    uint8_t expected;
  };
  const Case cases[] = {
      {InputSource::kMicrophone, {}, 1.0, 192},
      {InputSource::kMicrophone, {}, volume_gain(5, 7), 160},  // 6 dB down
      {InputSource::kMicrophone, {}, 0.0, 128},
      {InputSource::kLine, {1.0, 1.0}, 0.0, 192},
      {InputSource::kLine, {1.0, 0.0}, 1.0, 160},  // mean of the two sides
      {InputSource::kCd, {1.0, 1.0}, 1.0, 128},    // nothing behind the CD input
  };
  for (const Case& c : cases) {
    mix.source = c.source;
    mix.line = c.line;
    mix.microphone = c.microphone;
    audio.set_mix(mix);
    EXPECT_NEAR(card_at(1'000'000), c.expected, 0.6) << int(c.source) << " " << c.microphone;
  }
}

TEST_F(InputReads, InputFilterBandsCutHighFrequencies) {
  // At 48 kHz: a 1 kHz tone passes both bands, 6 kHz only the high band,
  // 16 kHz neither.
  const auto peak = [this](double frequency_hz, bool high) {
    ListInput input(48000, sine(0.5, frequency_hz, 48000, 48000));
    audio.attach(nullptr, &input);
    MixSettings mix;
    mix.input_filter_high = high;
    audio.set_mix(mix);
    int deviation = 0;
    for (uint64_t f = 24000; f < 30000; ++f) {
      deviation = std::max(deviation, std::abs(card_at(f * 1'000'000'000 / 48000 + 1) - 128));
    }
    return deviation / 64.0;  // 1.0: the full 0.5 amplitude
  };
  EXPECT_NEAR(peak(1000, false), 1.0, 0.05);
  EXPECT_NEAR(peak(1000, true), 1.0, 0.05);
  EXPECT_LT(peak(6000, false), 0.35);
  EXPECT_NEAR(peak(6000, true), 1.0, 0.15);
  EXPECT_LT(peak(16000, false), 0.1);
  EXPECT_LT(peak(16000, true), 0.45);
}

TEST_F(InputReads, FilterRunsOverEveryFrameBetweenReads) {
  // Reading every frame or only every seventh gives the same bytes at the
  // frames both read: the filter sees the frames in between either way.
  const std::vector<float> noise = [] {
    std::vector<float> v(4800);
    uint32_t x = 12345;
    for (float& s : v) {
      x = x * 1103515245 + 12345;
      s = static_cast<float>((x >> 16) % 2001) / 1000.0f - 1.0f;
    }
    return v;
  }();
  const auto t_of = [](uint64_t frame) { return frame * 1'000'000'000 / 48000 + 1; };
  ListInput every_input(48000, noise);
  audio.attach(nullptr, &every_input);
  audio.set_mix(MixSettings{});
  std::vector<uint8_t> every;
  for (uint64_t f = 0; f < 4800; ++f) every.push_back(card_at(t_of(f)));

  uint64_t clock2 = 0;
  MachineAudio other([&clock2] { return clock2; });
  ListInput sparse_input(48000, noise);
  other.attach(nullptr, &sparse_input);
  other.set_mix(MixSettings{});
  for (uint64_t f = 0; f < 4800; f += 7) {
    clock2 = t_of(f);
    EXPECT_EQ(other.card_input(), every[f]) << "frame " << f;
  }
  int changed = 0;
  for (uint64_t f = 0; f < 4800; ++f) changed += every[f] != input_byte(noise[f]);
  EXPECT_GT(changed, 2400) << "the filter did act";
}

// An input whose device runs at the next rate of a list at every start of
// reading, as a host learns its device's rate when reading starts.
class RateOnStart : public AudioInput {
 public:
  RateOnStart(std::vector<uint32_t> rates, std::vector<float> frames)
      : rates_(std::move(rates)), frames_(std::move(frames)) {}
  uint32_t rate_hz() const override { return rate_hz_; }
  float frame(uint64_t index) override { return index < frames_.size() ? frames_[index] : 0.0f; }
  void set_active(bool active) override {
    if (active) rate_hz_ = rates_[std::min(starts_++, rates_.size() - 1)];
  }

 private:
  std::vector<uint32_t> rates_;
  std::vector<float> frames_;
  size_t starts_ = 0;
  uint32_t rate_hz_ = 1;
};

TEST_F(InputReads, ARateLearnedWhenReadingStartsHoldsForThatSessionAndItsFilter) {
  // Three seconds of noise; the first reading session runs at 8000 Hz, the
  // second at 44100 Hz.
  std::vector<float> noise(3 * 44100);
  uint32_t x = 777;
  for (float& s : noise) {
    x = x * 1103515245 + 12345;
    s = static_cast<float>((x >> 16) % 2001) / 1000.0f - 1.0f;
  }
  RateOnStart input({8000, 44100}, noise);
  audio.attach(nullptr, &input);
  audio.set_mix(MixSettings{});  // the input filter on
  for (uint64_t t = 100'000'000; t < 200'000'000; t += 1'000'000) {
    ASSERT_EQ(converter_at(t), input_byte(noise[t * 8000 / 1'000'000'000])) << t;
  }
  clock_ns = 1'500'000'000;
  audio.flush();  // a second without reads: the session ends
  ASSERT_FALSE(audio.input_active());

  // The second session, through the card's filter, reads as a machine that
  // had the 44100 Hz input from the start.
  ListInput steady_input(44100, noise);
  uint64_t steady_ns = 0;
  MachineAudio steady([&steady_ns] { return steady_ns; });
  steady.attach(nullptr, &steady_input);
  steady.set_mix(MixSettings{});
  int filtered = 0;
  for (uint64_t t = 2'000'000'000; t < 2'100'000'000; t += 45'000) {
    steady_ns = t;
    const uint8_t expected = steady.card_input();
    ASSERT_EQ(card_at(t), expected) << t;
    filtered += expected != input_byte(noise[t * 44100 / 1'000'000'000]);
  }
  EXPECT_GT(filtered, 1000) << "the filter did act";
}

}  // namespace
}  // namespace machine
