// Where a signal sounds: the first and last frame whose magnitude exceeds a
// level, and the stretches of sound separated by longer quiet gaps.
#pragma once

#include <cstddef>
#include <vector>

namespace sound_check {

struct Span {
  size_t first = 0;
  size_t last = 0;  // inclusive
  bool sounding = false;
  size_t frames() const { return sounding ? last - first + 1 : 0; }
};

// The frames from the first to the last with |x| > level.
Span sounding_span(const std::vector<double>& x, double level);

// The stretches with |x| > level, split wherever the level is not exceeded
// for at least min_gap frames.
std::vector<Span> sounding_stretches(const std::vector<double>& x, double level, size_t min_gap);

// The largest magnitude in x.
double peak(const std::vector<double>& x);

}  // namespace sound_check
