// The two filters of the sound path: the card's second-order low-pass
// (Butterworth, as its measured 12 dB per octave suggests) and the gentle
// high-pass that keeps a held level from reaching the loudspeaker as a
// constant offset. Both work one sample at a time on doubles and keep their
// state between calls.
#pragma once

#include <cstdint>

namespace machine {

class LowPass {
 public:
  // A filter for cutoff_hz at rate_hz. A cut-off at or above about half the
  // rate would not cut anything the rate can carry: the filter then passes
  // the signal unchanged.
  void configure(double cutoff_hz, double rate_hz);
  // Forgets the past signal (as after a long silence).
  void reset() { settle(0.0); }
  // As after a long stretch of the constant value: switching the filter in
  // under a held level makes no click.
  void settle(double value) { x1_ = x2_ = y1_ = y2_ = value; }
  bool passes_all() const { return pass_; }

  double process(double x) {
    if (pass_) return x;
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // A decaying state would end in subnormal numbers, which are slow.
    if (y < kTiny && y > -kTiny) y = 0.0;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  static constexpr double kTiny = 1e-12;
  bool pass_ = true;
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// y[n] = x[n] - x[n-1] + a * y[n-1]: a one-pole high-pass at about 20 Hz.
// A step passes at once and then fades, so a level that is held never
// stays as an offset, and nothing audible is lost.
class DcBlocker {
 public:
  static constexpr double kCutoffHz = 20.0;
  void configure(double rate_hz);
  void reset() { x1_ = y1_ = 0.0; }

  double process(double x) {
    double y = x - x1_ + a_ * y1_;
    if (y < kTiny && y > -kTiny) y = 0.0;
    x1_ = x;
    y1_ = y;
    return y;
  }

  // As after `frames` samples of the constant x: the step into x passes at
  // once, and from then on the output only decays.
  void hold(double x, uint64_t frames);

 private:
  static constexpr double kTiny = 1e-9;
  double a_ = 0.0;
  double x1_ = 0.0, y1_ = 0.0;
};

}  // namespace machine
