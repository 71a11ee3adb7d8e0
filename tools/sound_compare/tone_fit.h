// A steady tone recorded by the program: where it begins, and whether its
// phase runs on evenly. The tone's period and phase are fitted to the upward
// zero crossings (a straight line through crossing time over period
// number); a lost or repeated stretch of samples shifts every crossing after
// it, which shows as a step in what is left over from the fit.
#pragma once

#include <cstddef>
#include <vector>

namespace sound_check {

struct ToneFit {
  double period_samples = 0;  // the fitted period
  double largest_step_samples = 0;  // the largest phase step, in samples
  double largest_step_at = 0;       // the crossing (sample position) where it lies
  double largest_residual_samples = 0;  // the largest distance of a crossing from the fit
};

// Fits crossings[k] ≈ a + period × n_k, where n_k counts the periods passed
// (consecutive crossings a whole number of median intervals apart), first
// by medians (a broken stretch does not tilt the line), then by least
// squares over the crossings near that line; and measures the phase steps:
// at every crossing, the median of the residuals of the next `window`
// crossings minus that of the previous `window`.
ToneFit fit_tone(const std::vector<double>& crossings, size_t window);

// The first sample whose magnitude exceeds a quarter of the tone's amplitude
// (√2 × its RMS): 0 .. about a twelfth of a period for a tone that sounds from
// its first sample (a sine stays below a quarter of its amplitude for at most
// 0.08 of a period).
size_t tone_onset(const std::vector<double>& x);

}  // namespace sound_check
