// A playback as the sound server received it, against the headless render
// of the same playback: equally long, the tone's periods whole, and the same
// waveform window by window once the two are aligned.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "tools/sound_compare/aligned_error.h"
#include "tools/sound_compare/sounding_span.h"
#include "tools/sound_compare/tone_periods.h"

namespace sound_check {

struct PlaybackLimits {
  double broken_period_frames = 8;  // a period off the median by more is broken
  size_t frame_count_frames = 1;    // the sounding stretches may differ by this much
  double window_error_db = -30;     // every window's error at or below this
  double window_seconds = 0.1;
};

struct PlaybackCheck {
  int rate_hz = 0;
  Span recording;
  Span render;
  PeriodStats recording_periods;
  PeriodStats render_periods;
  double lag_frames = 0;  // recording frame = render frame + lag
  WindowErrors errors;
  size_t windows_above = 0;
  double median_window_db = 0;
  bool same_length = false;
  bool periods_whole = false;
  bool windows_within = false;
  bool pass() const { return same_length && periods_whole && windows_within; }
};

// Both signals at rate_hz, in the same units. "Sounding" is above an eighth
// of the render's peak.
PlaybackCheck check_playback(const std::vector<double>& recording, const std::vector<double>& render,
                             int rate_hz, const PlaybackLimits& limits);

// The figures, one line each, beginning with "playback:"; the last line is
// the verdict.
void print_playback(const PlaybackCheck& check, const PlaybackLimits& limits, std::ostream& out);

}  // namespace sound_check
