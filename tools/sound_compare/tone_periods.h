// The periods of a steady tone: where it crosses zero upwards (interpolated
// between frames), and how far the intervals between those crossings stray
// from their median. A hole, a repeated block or a jump in time breaks the
// period it falls into.
#pragma once

#include <cstddef>
#include <vector>

namespace sound_check {

// Positions (in frames, fractional) where x rises through zero: x[i - 1] < 0
// <= x[i], interpolated linearly between the two. A crossing counts only
// after x has been below -arm_level since the last one, so noise around
// zero and a faded level do not add crossings.
std::vector<double> upward_crossings(const std::vector<double>& x, double arm_level);

struct PeriodStats {
  size_t periods = 0;         // intervals between consecutive crossings
  double median_frames = 0;   // their median
  size_t broken = 0;          // intervals off the median by more than the tolerance
  double worst_off_frames = 0;  // the largest |interval - median|
  double worst_at_frame = 0;    // where the interval with that deviation ends
};

PeriodStats period_stats(const std::vector<double>& crossings, double tolerance_frames);

// The median of the values (0 for none); the vector is taken by value.
double median(std::vector<double> values);

}  // namespace sound_check
