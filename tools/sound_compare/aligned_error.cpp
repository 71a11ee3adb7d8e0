/*
 * Measures how far a recording departs from its reference once the two are lined up. The lag
 * search sums squared differences at whole-frame lags, then refines the winner to a fraction of a
 * frame. The windowed error takes that fractional lag and reads the recording between frames by
 * interpolation.
 */
#include "tools/sound_compare/aligned_error.h"

#include <algorithm>
#include <cmath>

namespace sound_check {

namespace {

// The index is signed because a lag can point before the start; frames outside the signal read as
// silence.
double frame(const std::vector<double>& x, long i) {
  return i >= 0 && static_cast<size_t>(i) < x.size() ? x[static_cast<size_t>(i)] : 0.0;
}

// Squared error of recording[i + lag] against reference[i] over [first, last].
double squared_error(const std::vector<double>& reference, const std::vector<double>& recording,
                     size_t first, size_t last, long lag) {
  double sum = 0;
  for (size_t i = first; i <= last && i < reference.size(); ++i) {
    const double d = frame(recording, static_cast<long>(i) + lag) - reference[i];
    sum += d * d;
  }
  return sum;
}

}  // namespace

// floor keeps t in [0, 1) for negative positions too: -0.25 gives base -1 and t 0.75. At a whole
// position t is 0 and the frame itself comes back.
double sample_at(const std::vector<double>& x, double position) {
  const double base = std::floor(position);
  const double t = position - base;
  const long i = static_cast<long>(base);
  const double p0 = frame(x, i - 1), p1 = frame(x, i), p2 = frame(x, i + 1), p3 = frame(x, i + 2);
  return p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
}

double best_lag(const std::vector<double>& reference, const std::vector<double>& recording,
                size_t first, size_t last, long coarse_lag, long search_frames) {
  long best = coarse_lag;
  double best_error = squared_error(reference, recording, first, last, best);
  for (long lag = coarse_lag - search_frames; lag <= coarse_lag + search_frames; ++lag) {
    const double error = squared_error(reference, recording, first, last, lag);
    // Strictly less, so on a tie the coarse lag or the earlier find stays.
    if (error < best_error) {
      best_error = error;
      best = lag;
    }
  }
  const double before = squared_error(reference, recording, first, last, best - 1);
  const double after = squared_error(reference, recording, first, last, best + 1);
  // Errors 5, 1, 2 at best - 1, best, best + 1 give curvature 5 and a shift of 0.5 * 3 / 5 = 0.3
  // towards the smaller neighbour.
  const double curvature = before - 2 * best_error + after;
  // Flat errors, as between two silent signals, have no parabola minimum to divide for.
  if (curvature <= 0) return static_cast<double>(best);
  return static_cast<double>(best) + 0.5 * (before - after) / curvature;
}

WindowErrors window_errors(const std::vector<double>& reference, const std::vector<double>& recording,
                           double lag, size_t first, size_t last, size_t window_frames) {
  WindowErrors result;
  const size_t end = std::min(last + 1, reference.size());
  for (size_t start = first; start + window_frames / 4 <= end; start += window_frames) {
    const size_t stop = std::min(start + window_frames, end);
    double error = 0, energy = 0;
    for (size_t i = start; i < stop; ++i) {
      const double d = sample_at(recording, static_cast<double>(i) + lag) - reference[i];
      error += d * d;
      energy += reference[i] * reference[i];
    }
    if (energy == 0 && error == 0) continue;
    // The floor of 1e-30 keeps the logarithm finite when a window matches exactly.
    const double db = energy == 0 ? 0.0 : 10 * std::log10(std::max(error, 1e-30) / energy);
    result.db.push_back(db);
    if (db > result.worst_db) {
      result.worst_db = db;
      result.worst_first_frame = start;
    }
  }
  return result;
}

}  // namespace sound_check
