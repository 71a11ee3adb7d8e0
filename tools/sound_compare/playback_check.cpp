/*
 * Judges a recording against a render in three ways: sounding length, whole periods and waveform
 * error. Spans and periods are measured first, on both signals at one level; the spans' onsets and
 * the render's median period then bound the lag search, and the lag found feeds the windowed
 * error. Each test sets its own flag, and the verdict needs all of them. Printing only formats the
 * stored figures, so it should get the limits the check was made with.
 */
#include "tools/sound_compare/playback_check.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace sound_check {

PlaybackCheck check_playback(const std::vector<double>& recording, const std::vector<double>& render,
                             int rate_hz, const PlaybackLimits& limits) {
  PlaybackCheck check;
  check.rate_hz = rate_hz;
  // Both signals share the render's level, so a recording that is too quiet shows up as shorter or
  // silent instead of being measured by its own peak.
  const double level = peak(render) / 8;
  check.recording = sounding_span(recording, level);
  check.render = sounding_span(render, level);
  check.recording_periods = period_stats(upward_crossings(recording, level), limits.broken_period_frames);
  check.render_periods = period_stats(upward_crossings(render, level), limits.broken_period_frames);
  // With either signal silent there is nothing to align; the three flags stay false, so the
  // verdict is a failure.
  if (!check.recording.sounding || !check.render.sounding) return check;

  const size_t longer = std::max(check.recording.frames(), check.render.frames());
  const size_t shorter = std::min(check.recording.frames(), check.render.frames());
  // Taking the shorter from the longer keeps the unsigned difference from wrapping.
  check.same_length = longer - shorter <= limits.frame_count_frames;
  // No periods would also mean no broken ones, so at least one is required.
  check.periods_whole = check.recording_periods.periods > 0 && check.recording_periods.broken == 0;

  // The onsets give the lag to a few frames; the waveform gives it exactly
  // (a steady tone only within half a period, so the search stays there).
  const long coarse = static_cast<long>(check.recording.first) - static_cast<long>(check.render.first);
  // A median period of 100 frames gives 50 + 8 = 58 frames to either side; much more would let a
  // steady tone match one period off.
  const long search = static_cast<long>(check.render_periods.median_frames / 2) + 8;
  // The render is the reference here, so the range is in render frames and the lag is added to
  // them to reach the recording.
  check.lag_frames = best_lag(render, recording, check.render.first, check.render.last, coarse, search);
  // 0.1 s at 48000 Hz makes windows of 4800 frames.
  const auto window = static_cast<size_t>(limits.window_seconds * rate_hz);
  check.errors = window_errors(render, recording, check.lag_frames, check.render.first, check.render.last, window);
  for (const double db : check.errors.db)
    if (db > limits.window_error_db) ++check.windows_above;
  check.median_window_db = median(check.errors.db);
  // An empty list has no window above the limit either, but it must not pass.
  check.windows_within = !check.errors.db.empty() && check.windows_above == 0;
  return check;
}

namespace {

// The values go to snprintf as they are, so their types must match the pattern; text beyond 255
// characters is cut.
template <typename... Values>
std::string format(const char* pattern, Values... values) {
  char line[256];
  std::snprintf(line, sizeof line, pattern, values...);
  return line;
}

const char* yes_no(bool value) { return value ? "yes" : "no"; }

}  // namespace

void print_playback(const PlaybackCheck& c, const PlaybackLimits& limits, std::ostream& out) {
  const double rate = c.rate_hz;
  // The frame counts are cast to signed before subtracting, so a shorter recording prints a
  // negative difference.
  out << format("playback: sounding frames: recording %zu (from %.3f s), render %zu (from %.3f s), difference %+ld\n",
                c.recording.frames(), c.recording.first / rate, c.render.frames(), c.render.first / rate,
                static_cast<long>(c.recording.frames()) - static_cast<long>(c.render.frames()));
  const auto periods = [&](const char* name, const PeriodStats& p) {
    out << format("playback: %s: %zu periods, median %.2f frames, %zu broken (off by more than %.0f frames), "
                  "worst %.1f frames off at %.3f s\n",
                  name, p.periods, p.median_frames, p.broken, limits.broken_period_frames, p.worst_off_frames,
                  p.worst_at_frame / rate);
  };
  periods("recording", c.recording_periods);
  periods("render", c.render_periods);
  out << format("playback: aligned at %.2f frames (%.1f ms); error per %.0f ms window: worst %.1f dB at %.3f s "
                "of the render, median %.1f dB, %zu of %zu windows above %.0f dB\n",
                c.lag_frames, 1000 * c.lag_frames / rate, 1000 * limits.window_seconds, c.errors.worst_db,
                c.errors.worst_first_frame / rate, c.median_window_db, c.windows_above, c.errors.db.size(),
                limits.window_error_db);
  out << format("playback: verdict: %s (frame count within %zu: %s; no broken period: %s; every window within "
                "%.0f dB: %s)\n",
                c.pass() ? "PASS" : "FAIL", limits.frame_count_frames, yes_no(c.same_length), yes_no(c.periods_whole),
                limits.window_error_db, yes_no(c.windows_within));
}

}  // namespace sound_check
