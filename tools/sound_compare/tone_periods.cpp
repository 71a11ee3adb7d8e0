/*
 * Finds a tone's rising zero crossings, then measures how far the intervals between them stray
 * from their median, so one hole barely moves the reference.
 */
#include "tools/sound_compare/tone_periods.h"

#include <algorithm>
#include <cmath>

namespace sound_check {

std::vector<double> upward_crossings(const std::vector<double>& x, double arm_level) {
  std::vector<double> crossings;
  bool armed = false;
  for (size_t i = 1; i < x.size(); ++i) {
    if (x[i - 1] < -arm_level) armed = true;
    if (armed && x[i - 1] < 0 && x[i] >= 0) {
      // The previous sample is below zero and this one is not, so the divisor is never zero: -1
      // then 3 gives 0.25.
      const double fraction = x[i - 1] / (x[i - 1] - x[i]);
      crossings.push_back(static_cast<double>(i - 1) + fraction);
      armed = false;
    }
  }
  return crossings;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  // An even count yields the upper middle value, not a mean: 1, 2, 3, 4 gives 3.
  return values[middle];
}

PeriodStats period_stats(const std::vector<double>& crossings, double tolerance_frames) {
  PeriodStats stats;
  if (crossings.size() < 2) return stats;
  std::vector<double> intervals;
  for (size_t k = 1; k < crossings.size(); ++k) intervals.push_back(crossings[k] - crossings[k - 1]);
  stats.periods = intervals.size();
  stats.median_frames = median(intervals);
  for (size_t k = 0; k < intervals.size(); ++k) {
    const double off = std::abs(intervals[k] - stats.median_frames);
    if (off > tolerance_frames) ++stats.broken;
    // Strict comparison keeps the earliest of equal deviations.
    if (off > stats.worst_off_frames) {
      stats.worst_off_frames = off;
      stats.worst_at_frame = crossings[k + 1];
    }
  }
  return stats;
}

}  // namespace sound_check
