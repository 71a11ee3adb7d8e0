// Small synthetic signals for the sound checks' tests: a sine with a chosen
// start and delay, and the faults the checks must find in it.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound_check::testing {

// frames of a sine with the given period (in frames) and amplitude, delayed
// by delay frames (fractions allowed): x[i] = a sin(2π (i - delay) / period).
inline std::vector<double> sine(size_t frames, double period, double amplitude, double delay = 0) {
  std::vector<double> x(frames);
  for (size_t i = 0; i < frames; ++i)
    x[i] = amplitude * std::sin(2 * std::numbers::pi * (static_cast<double>(i) - delay) / period);
  return x;
}

// x with `frames` of silence inserted at `at` (a hole).
inline std::vector<double> with_hole(std::vector<double> x, size_t at, size_t frames) {
  x.insert(x.begin() + static_cast<std::ptrdiff_t>(at), frames, 0.0);
  return x;
}

// x with the `frames` before `at` played a second time there.
inline std::vector<double> with_repeat(const std::vector<double>& x, size_t at, size_t frames) {
  std::vector<double> y(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(at));
  y.insert(y.end(), x.begin() + static_cast<std::ptrdiff_t>(at - frames), x.end());
  return y;
}

// x without the `frames` from `at` on (lost).
inline std::vector<double> with_loss(std::vector<double> x, size_t at, size_t frames) {
  x.erase(x.begin() + static_cast<std::ptrdiff_t>(at), x.begin() + static_cast<std::ptrdiff_t>(at + frames));
  return x;
}

// silence, then x, then silence.
inline std::vector<double> padded(const std::vector<double>& x, size_t before, size_t after) {
  std::vector<double> y(before, 0.0);
  y.insert(y.end(), x.begin(), x.end());
  y.insert(y.end(), after, 0.0);
  return y;
}

// x rounded to whole steps, as a recorded 8-bit or 16-bit signal is.
inline std::vector<double> quantised(std::vector<double> x) {
  for (double& v : x) v = std::round(v);
  return x;
}

}  // namespace sound_check::testing
