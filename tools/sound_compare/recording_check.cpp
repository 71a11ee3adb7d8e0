/*
 * Decides whether a recorded tone is complete, using one list of upward crossings for two tests.
 * The period statistics catch single periods of the wrong length, while the tone fit looks for a
 * lasting shift in phase. The onset, compared with the median period, shows whether the start is
 * missing. Everything is counted in samples; the rate enters only when the figures are printed.
 */
#include "tools/sound_compare/recording_check.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "tools/sound_compare/sounding_span.h"

namespace sound_check {

// The onset may lie at most an eighth of the median period in: with a median of 80 samples, sample
// 10 still passes and sample 11 fails.
RecordingCheck check_recording(const std::vector<double>& samples, const RecordingLimits& limits) {
  RecordingCheck check;
  check.samples = samples.size();
  check.onset = tone_onset(samples);
  const std::vector<double> crossings = upward_crossings(samples, peak(samples) / 8);
  check.periods = period_stats(crossings, limits.broken_period_samples);
  check.fit = fit_tone(crossings, limits.step_window);
  // Too few periods leave all three flags false, so silence fails, while the figures gathered so
  // far can still be printed.
  if (check.periods.periods < limits.min_periods) return check;
  // A sine stays below a quarter of its amplitude for 0.08 of a period at
  // most, so a tone present from the first sample passes that level sooner.
  check.from_first_sample = static_cast<double>(check.onset) <= check.periods.median_frames / 8;
  check.periods_whole = check.periods.broken == 0;
  // The step is signed, so its size is compared to catch shifts in both directions.
  check.phase_steady = std::abs(check.fit.largest_step_samples) <= limits.phase_step_samples;
  return check;
}

void print_recording(const RecordingCheck& c, const RecordingLimits& limits, int rate_hz, std::ostream& out) {
  // One buffer serves all four lines, so each must be streamed before the next is formatted.
  char line[320];
  const double rate = rate_hz;
  // A fitted period of 0 prints as 0 Hz instead of dividing by it.
  std::snprintf(line, sizeof line,
                "recording: %zu samples (%.3f s at %d Hz); the tone from sample %zu (%.1f ms); period %.3f samples "
                "(%.2f Hz at %d Hz)\n",
                c.samples, c.samples / rate, rate_hz, c.onset, 1000 * c.onset / rate, c.fit.period_samples,
                c.fit.period_samples > 0 ? rate / c.fit.period_samples : 0.0, rate_hz);
  out << line;
  std::snprintf(line, sizeof line,
                "recording: %zu periods, median %.2f samples, %zu broken (off by more than %.0f samples), worst %.2f "
                "off at %.3f s\n",
                c.periods.periods, c.periods.median_frames, c.periods.broken, limits.broken_period_samples,
                c.periods.worst_off_frames, c.periods.worst_at_frame / rate);
  out << line;
  std::snprintf(line, sizeof line,
                "recording: largest phase step %+.2f samples at %.3f s (lost or repeated above %.0f), largest "
                "distance from the fitted tone %.2f samples\n",
                c.fit.largest_step_samples, c.fit.largest_step_at / rate, limits.phase_step_samples,
                c.fit.largest_residual_samples);
  out << line;
  std::snprintf(line, sizeof line,
                "recording: verdict: %s (tone from the first sample: %s; no broken period: %s; no sample lost or "
                "repeated: %s)\n",
                c.pass() ? "PASS" : "FAIL", c.from_first_sample ? "yes" : "no", c.periods_whole ? "yes" : "no",
                c.phase_steady ? "yes" : "no");
  out << line;
}

}  // namespace sound_check
