// Takes samples of the host's input stream for the machine's converters:
// unsigned 8-bit, clamp(128 + round(128 * x), 0, 255) for a sample x in
// [-1, 1), so an 8-bit recording passes unchanged. A read at machine time t
// takes the input frame that holds at t, frame floor(t * rate), without
// interpolation. The card's reads go through its mixer: the selected
// source, its volume and the input filter; the filter runs over the input's
// frames in order between reads and keeps its state, and starts afresh for
// the input's new rate when that changes.
#pragma once

#include <cstdint>

#include "machine/audio/audio_io.h"
#include "machine/audio/filters.h"
#include "machine/audio/mix_settings.h"

namespace machine {

// The input frame that holds at machine time t_ns for an input at rate_hz.
uint64_t input_frame_at(uint64_t t_ns, uint32_t rate_hz);

// An input sample in [-1, 1) (or beyond, after a gain) as an unsigned byte.
uint8_t input_byte(double x);

class InputSampler {
 public:
  // A filter that has not seen the input for longer than this many frames
  // starts again shortly before the frame asked for, instead of working
  // through the whole gap (its memory is far shorter than that).
  static constexpr uint64_t kMaxCatchUpFrames = 48000;
  static constexpr uint64_t kWarmUpFrames = 1024;

  void attach(AudioInput* input);
  void set_mix(const MixSettings& mix);

  // The card's input at machine time t_ns, through its mixer. No input: 128.
  uint8_t card_sample(uint64_t t_ns);
  // The input itself at machine time t_ns, at unity, unfiltered.
  uint8_t raw_sample(uint64_t t_ns);

 private:
  void configure_filter();

  AudioInput* input_ = nullptr;
  MixSettings mix_;
  LowPass filter_;
  uint32_t filter_rate_hz_ = 0;  // the input rate the filter is made for
  bool filter_fresh_ = true;    // no frame through the filter since it was set
  uint64_t next_frame_ = 0;     // the next frame the filter has not seen
  double last_filtered_ = 0.0;  // its output for frame next_frame_ - 1
};

}  // namespace machine
