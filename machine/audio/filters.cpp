#include "machine/audio/filters.h"

#include <cmath>
#include <numbers>

namespace machine {

void LowPass::configure(double cutoff_hz, double rate_hz) {
  reset();
  // Above 0.45 of the rate the bilinear transform has nothing left to cut.
  pass_ = !(rate_hz > 0.0 && cutoff_hz < 0.45 * rate_hz);
  if (pass_) return;
  // Bilinear transform with the cut-off pre-warped, Q = 1/sqrt(2).
  const double k = std::tan(std::numbers::pi * cutoff_hz / rate_hz);
  const double q = std::numbers::sqrt2 / 2;
  const double norm = 1.0 / (1.0 + k / q + k * k);
  b0_ = k * k * norm;
  b1_ = 2.0 * b0_;
  b2_ = b0_;
  a1_ = 2.0 * (k * k - 1.0) * norm;
  a2_ = (1.0 - k / q + k * k) * norm;
}

void DcBlocker::configure(double rate_hz) {
  reset();
  a_ = rate_hz > 0.0 ? std::exp(-2.0 * std::numbers::pi * kCutoffHz / rate_hz) : 0.0;
}

void DcBlocker::hold(double x, uint64_t frames) {
  if (frames == 0) return;
  double y = (x - x1_ + a_ * y1_) * std::pow(a_, static_cast<double>(frames - 1));
  if (y < kTiny && y > -kTiny) y = 0.0;
  x1_ = x;
  y1_ = y;
}

}  // namespace machine
