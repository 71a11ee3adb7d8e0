/*
 * Computes the mixer's gains: volume levels become linear factors, and the selected source picks
 * its pair.
 */
#include "machine/audio/mix_settings.h"

#include <cmath>

namespace machine {

namespace {
constexpr double kStepDb = 3.0;
}  // namespace

double volume_gain(unsigned level, unsigned top_level) {
  if (level == 0) return 0.0;
  if (level >= top_level) return 1.0;
  // Level 5 of 7 is two steps down: -6 dB, a factor of about 0.5.
  return std::pow(10.0, -kStepDb * (top_level - level) / 20.0);
}

StereoGain MixSettings::source_gain() const {
  switch (source) {
    case InputSource::kMicrophone:
      return {microphone, microphone};
    case InputSource::kCd:
      return cd;
    case InputSource::kLine:
      return line;
  }
  return {};
}

}  // namespace machine
