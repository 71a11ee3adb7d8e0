// A recording against the reference it should reproduce: the lag (to a
// fraction of a frame) at which the two match best, and the error that is
// left after that alignment, window by window. Where the recording has a
// hole, a repeated block or a jump, no single lag fits the window around it,
// and its error stands far above the residue of the alignment elsewhere.
#pragma once

#include <cstddef>
#include <vector>

namespace sound_check {

// x at a fractional position, by cubic (Catmull-Rom) interpolation between
// the four nearest frames; 0 outside the signal.
double sample_at(const std::vector<double>& x, double position);

// The lag at which recording[i + lag] matches reference[i] best over the
// reference's frames [first, last]: the whole-frame lag with the least
// squared error within coarse_lag ± search_frames, refined by a parabola
// through the errors at it and its two neighbours.
double best_lag(const std::vector<double>& reference, const std::vector<double>& recording,
                size_t first, size_t last, long coarse_lag, long search_frames);

struct WindowErrors {
  std::vector<double> db;        // error energy over reference energy, per window, in dB
  double worst_db = -1000;       // the largest of them
  size_t worst_first_frame = 0;  // where the worst window starts in the reference
};

// The error of recording[i + lag] against reference[i] in consecutive
// windows of window_frames from the reference's frame first on, up to its
// frame last; a shorter last window counts when it holds at least a quarter
// of one. A window whose reference is silent counts as 0 dB when the
// recording sounds there, and is skipped when both are silent.
WindowErrors window_errors(const std::vector<double>& reference, const std::vector<double>& recording,
                           double lag, size_t first, size_t last, size_t window_frames);

}  // namespace sound_check
