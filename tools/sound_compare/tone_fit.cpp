#include "tools/sound_compare/tone_fit.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_compare/tone_periods.h"

namespace sound_check {

ToneFit fit_tone(const std::vector<double>& crossings, size_t window) {
  ToneFit fit;
  if (crossings.size() < 3) return fit;
  std::vector<double> intervals;
  for (size_t k = 1; k < crossings.size(); ++k) intervals.push_back(crossings[k] - crossings[k - 1]);
  const double typical = median(intervals);
  // Period numbers: a gap of several periods (a hole) counts as that many.
  std::vector<double> n(crossings.size(), 0.0);
  for (size_t k = 1; k < crossings.size(); ++k)
    n[k] = n[k - 1] + std::max(1.0, std::round(intervals[k - 1] / typical));
  // A robust line through (n, crossing) first: the period is the median of
  // the spans of `window` crossings over the periods they hold, the offset
  // the median of what the period leaves, so a broken stretch does not tilt
  // it. Then least squares over the crossings within 2 samples of it, which
  // follows the clean parts exactly.
  std::vector<double> spans;
  for (size_t k = 0; k + window < crossings.size(); ++k)
    spans.push_back((crossings[k + window] - crossings[k]) / (n[k + window] - n[k]));
  double period = spans.empty() ? typical : median(spans);
  std::vector<double> offsets(crossings.size());
  for (size_t k = 0; k < crossings.size(); ++k) offsets[k] = crossings[k] - period * n[k];
  double offset = median(offsets);
  double count = 0, sn = 0, st = 0, snn = 0, snt = 0;
  for (size_t k = 0; k < crossings.size(); ++k) {
    if (std::abs(crossings[k] - (offset + period * n[k])) > 2) continue;
    count += 1;
    sn += n[k];
    st += crossings[k];
    snn += n[k] * n[k];
    snt += n[k] * crossings[k];
  }
  if (count >= 2 && count * snn - sn * sn > 0) {
    period = (count * snt - sn * st) / (count * snn - sn * sn);
    offset = (st - period * sn) / count;
  }
  fit.period_samples = period;
  std::vector<double> residuals(crossings.size());
  for (size_t k = 0; k < crossings.size(); ++k) {
    residuals[k] = crossings[k] - (offset + period * n[k]);
    fit.largest_residual_samples = std::max(fit.largest_residual_samples, std::abs(residuals[k]));
  }
  for (size_t k = window; k + window <= residuals.size(); ++k) {
    const std::vector<double> before(residuals.begin() + static_cast<std::ptrdiff_t>(k - window),
                                     residuals.begin() + static_cast<std::ptrdiff_t>(k));
    const std::vector<double> after(residuals.begin() + static_cast<std::ptrdiff_t>(k),
                                    residuals.begin() + static_cast<std::ptrdiff_t>(k + window));
    const double step = median(after) - median(before);
    if (std::abs(step) > std::abs(fit.largest_step_samples)) {
      fit.largest_step_samples = step;
      fit.largest_step_at = crossings[k];
    }
  }
  return fit;
}

size_t tone_onset(const std::vector<double>& x) {
  double energy = 0;
  for (const double v : x) energy += v * v;
  if (x.empty() || energy == 0) return x.size();
  const double level = 0.25 * std::sqrt(2 * energy / static_cast<double>(x.size()));
  for (size_t i = 0; i < x.size(); ++i)
    if (std::abs(x[i]) > level) return i;
  return x.size();
}

}  // namespace sound_check
