// A recording the program made of a steady tone (its 8-bit samples at its
// own rate): the tone from the first sample on, every period whole, and no
// stretch of samples lost or repeated (no step in the tone's phase).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "tools/sound_compare/tone_fit.h"
#include "tools/sound_compare/tone_periods.h"

namespace sound_check {

struct RecordingLimits {
  double broken_period_samples = 2;  // a period off the median by more is broken
  double phase_step_samples = 1;     // a larger step in the phase is a loss or a repeat
  size_t step_window = 8;            // crossings on either side of a step
  size_t min_periods = 10;           // fewer: no tone was recorded
};

struct RecordingCheck {
  size_t samples = 0;
  size_t onset = 0;  // the first sample above a quarter of the tone's amplitude
  PeriodStats periods;
  ToneFit fit;
  bool from_first_sample = false;
  bool periods_whole = false;
  bool phase_steady = false;
  bool pass() const { return from_first_sample && periods_whole && phase_steady; }
};

// The samples minus their centre (128 for 8-bit samples).
RecordingCheck check_recording(const std::vector<double>& samples, const RecordingLimits& limits);

// The figures, one line each, beginning with "recording:"; the last line is
// the verdict.
void print_recording(const RecordingCheck& check, const RecordingLimits& limits, int rate_hz, std::ostream& out);

}  // namespace sound_check
