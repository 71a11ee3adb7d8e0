/*
 * Maps a machine time to an input frame and turns that frame into an unsigned byte, either
 * directly or through gain and low-pass. The filter's state carries over between reads, and a
 * change of input, input rate, source or filter band discards it.
 */
#include "machine/audio/input_sampler.h"

#include <algorithm>
#include <cmath>

namespace machine {

namespace {
constexpr uint64_t kNsPerSecond = 1'000'000'000;
}  // namespace

uint64_t input_frame_at(uint64_t t_ns, uint32_t rate_hz) {
  // In two parts, so that a long run cannot overflow.
  return t_ns / kNsPerSecond * rate_hz + t_ns % kNsPerSecond * rate_hz / kNsPerSecond;
}

uint8_t input_byte(double x) {
  return static_cast<uint8_t>(std::clamp(128.0 + std::round(128.0 * x), 0.0, 255.0));
}

void InputSampler::attach(AudioInput* input) {
  input_ = input;
  configure_filter();
}

void InputSampler::set_mix(const MixSettings& mix) {
  // Compared before mix_ is overwritten; a change of gain alone keeps the filter running.
  const bool refilter = mix.input_filter != mix_.input_filter ||
                        mix.input_filter_high != mix_.input_filter_high ||
                        mix.source != mix_.source;
  mix_ = mix;
  if (refilter) configure_filter();
}

void InputSampler::configure_filter() {
  filter_rate_hz_ = input_ ? input_->rate_hz() : 0;
  filter_.configure(mix_.input_filter_hz(), filter_rate_hz_);
  filter_fresh_ = true;
}

uint8_t InputSampler::raw_sample(uint64_t t_ns) {
  if (!input_) return 128;
  return input_byte(input_->frame(input_frame_at(t_ns, input_->rate_hz())));
}

uint8_t InputSampler::card_sample(uint64_t t_ns) {
  if (!input_ || mix_.source == InputSource::kCd) return 128;
  const double gain = mix_.source_gain().mean();
  const uint32_t rate_hz = input_->rate_hz();
  if (rate_hz != filter_rate_hz_) configure_filter();
  const uint64_t frame = input_frame_at(t_ns, rate_hz);
  if (!mix_.input_filter || filter_.passes_all()) {
    // Frames that pass by unfiltered leave the filter's history stale, so the next filtered read
    // has to warm up again.
    filter_fresh_ = true;
    return input_byte(gain * input_->frame(frame));
  }
  // Asking for the last frame again (frame + 1 == next_frame_) is no step back: the loop runs zero
  // times and last_filtered_ answers. A fresh start at frame 5000 filters frames 3976 to 5000.
  if (filter_fresh_ || frame > next_frame_ + kMaxCatchUpFrames || frame + 1 < next_frame_) {
    filter_.reset();
    next_frame_ = frame > kWarmUpFrames ? frame - kWarmUpFrames : 0;
    filter_fresh_ = false;
  }
  for (; next_frame_ <= frame; ++next_frame_) {
    last_filtered_ = filter_.process(gain * input_->frame(next_frame_));
  }
  return input_byte(last_filtered_);
}

}  // namespace machine
