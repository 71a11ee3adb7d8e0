// What the card's mixer does to the sound, in numbers: the gains of the
// output and of each input source, the input it records from, and which of
// its low-pass filters are in. The mixer's registers are turned into these
// settings by Mixer::settings(); the renderer and the input sampler act on
// them.
#pragma once

#include <cstdint>

namespace machine {

// The input the card records from (mixer register 0x0C bits 1-2).
enum class InputSource : uint8_t { kMicrophone, kCd, kLine };

// Cut-off frequencies of the card's filters, as measured on the card.
inline constexpr double kOutputFilterHz = 3200.0;
inline constexpr double kInputFilterLowHz = 3200.0;
inline constexpr double kInputFilterHighHz = 8800.0;

// The gain of a volume setting: the top level is exact unity, each step
// below it about 3 dB less, level 0 silent. Levels above the top count as
// the top.
double volume_gain(unsigned level, unsigned top_level);

struct StereoGain {
  double left = 1.0;
  double right = 1.0;
  // A mono signal taken from a stereo source: the mean of both sides.
  double mean() const { return (left + right) / 2; }
};

struct MixSettings {
  StereoGain master;
  StereoGain voice;  // the DSP's converter
  StereoGain line;
  StereoGain cd;
  double microphone = 1.0;
  bool output_filter = true;  // 3.2 kHz low-pass on the DSP's output
  InputSource source = InputSource::kMicrophone;
  bool input_filter = true;        // low-pass on the recorded input
  bool input_filter_high = false;  // its band: 8.8 kHz instead of 3.2 kHz

  // The gain of the selected source on each side (for listening to it) and
  // for recording it (the mean of the two sides).
  StereoGain source_gain() const;
  double input_filter_hz() const {
    return input_filter_high ? kInputFilterHighHz : kInputFilterLowHz;
  }
};

}  // namespace machine
