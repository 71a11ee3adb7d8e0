// An output that keeps what it is given and an input that plays a list of
// samples, for tests of the machine's sound without any device.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "machine/audio/audio_io.h"

namespace audio_test {

class CollectingOutput : public machine::AudioOutput {
 public:
  explicit CollectingOutput(uint32_t rate_hz = 48000) : rate_hz_(rate_hz) {}
  uint32_t rate_hz() const override { return rate_hz_; }
  void write(const int16_t* interleaved, size_t frames) override {
    samples.insert(samples.end(), interleaved, interleaved + 2 * frames);
    ++writes;
  }
  double rate_scale() const override { return scale; }

  size_t frames() const { return samples.size() / 2; }
  int16_t left(size_t frame) const { return samples[2 * frame]; }
  int16_t right(size_t frame) const { return samples[2 * frame + 1]; }
  // The left or right channel alone, from frame `from` on.
  std::vector<double> channel(int side, size_t from = 0) const {
    std::vector<double> out;
    for (size_t f = from; f < frames(); ++f) out.push_back(samples[2 * f + side]);
    return out;
  }

  std::vector<int16_t> samples;
  int writes = 0;
  double scale = 1.0;

 private:
  uint32_t rate_hz_;
};

class ListInput : public machine::AudioInput {
 public:
  ListInput(uint32_t rate_hz, std::vector<float> frames)
      : rate_hz_(rate_hz), frames_(std::move(frames)) {}
  uint32_t rate_hz() const override { return rate_hz_; }
  float frame(uint64_t index) override {
    ++reads;
    return index < frames_.size() ? frames_[index] : 0.0f;
  }
  void set_active(bool active) override { activity.push_back(active); }

  int reads = 0;
  std::vector<bool> activity;

 private:
  uint32_t rate_hz_;
  std::vector<float> frames_;
};

// A sine of amplitude at frequency_hz, `count` frames at rate_hz.
inline std::vector<float> sine(double amplitude, double frequency_hz, uint32_t rate_hz,
                               size_t count) {
  std::vector<float> out(count);
  for (size_t i = 0; i < count; ++i) {
    out[i] =
        static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency_hz * i / rate_hz));
  }
  return out;
}

// The amplitude of the component at frequency_hz (Goertzel), for a signal
// that holds a whole number of its periods.
inline double amplitude_at(const std::vector<double>& x, double frequency_hz, double rate_hz) {
  const double w = 2 * std::numbers::pi * frequency_hz / rate_hz;
  double re = 0, im = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    re += x[i] * std::cos(w * i);
    im -= x[i] * std::sin(w * i);
  }
  return 2 * std::hypot(re, im) / x.size();
}

inline double rms(const std::vector<double>& x, size_t from, size_t to) {
  if (to > x.size() || from >= to) {
    ADD_FAILURE() << "frames " << from << " to " << to << " were not rendered (" << x.size() << ")";
    return 0.0;
  }
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
  return std::sqrt(sum / (to - from));
}

}  // namespace audio_test
