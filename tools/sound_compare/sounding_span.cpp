/*
 * Finds where a signal is louder than a level, as one span from first to last loud frame or as
 * separate stretches, and its largest magnitude.
 */
#include "tools/sound_compare/sounding_span.h"

#include <algorithm>
#include <cmath>

namespace sound_check {

Span sounding_span(const std::vector<double>& x, double level) {
  Span span;
  for (size_t i = 0; i < x.size(); ++i) {
    if (std::abs(x[i]) <= level) continue;
    if (!span.sounding) span.first = i;
    span.last = i;
    span.sounding = true;
  }
  return span;
}

// The gap runs from the last loud frame: with min_gap 50 and frame 100 loud, frame 149 extends the
// stretch and 150 starts another.
std::vector<Span> sounding_stretches(const std::vector<double>& x, double level, size_t min_gap) {
  std::vector<Span> stretches;
  for (size_t i = 0; i < x.size(); ++i) {
    if (std::abs(x[i]) <= level) continue;
    if (stretches.empty() || i - stretches.back().last >= min_gap) {
      stretches.push_back(Span{i, i, true});
    } else {
      stretches.back().last = i;
    }
  }
  return stretches;
}

double peak(const std::vector<double>& x) {
  double largest = 0;
  for (const double v : x) largest = std::max(largest, std::abs(v));
  return largest;
}

}  // namespace sound_check
