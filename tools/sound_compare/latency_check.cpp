#include "tools/sound_compare/latency_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "tools/sound_compare/sounding_span.h"
#include "tools/sound_compare/tone_periods.h"

namespace sound_check {

LatencyCheck check_latency(const std::vector<double>& recording, int rate_hz, double click_level) {
  LatencyCheck check;
  const auto ms = static_cast<size_t>(rate_hz / 1000);
  const std::vector<Span> clicks = sounding_stretches(recording, click_level, 50 * ms);
  check.clicks = clicks.size();
  // The tone without the clicks: 10 ms around each click set to silence.
  std::vector<double> tone = recording;
  for (const Span& click : clicks) {
    const size_t from = click.first > 10 * ms ? click.first - 10 * ms : 0;
    const size_t to = std::min(tone.size(), click.last + 10 * ms);
    std::fill(tone.begin() + static_cast<std::ptrdiff_t>(from), tone.begin() + static_cast<std::ptrdiff_t>(to), 0.0);
  }
  // The tone sounds where it passes a quarter of its peak. A start click
  // meets the first such frame after it, a stop click the last one before
  // the next click: a tone with holes still ends where it last sounds.
  const double level = peak(tone) / 4;
  const double frames_per_ms = rate_hz / 1000.0;
  for (size_t k = 0; k < clicks.size(); ++k) {
    const size_t at = clicks[k].first;
    const size_t until = k + 1 < clicks.size() ? clicks[k + 1].first : tone.size();
    size_t first = until, last = until;
    for (size_t i = at; i < until; ++i) {
      if (std::abs(tone[i]) <= level) continue;
      if (first == until) first = i;
      last = i;
    }
    if (first == until) continue;
    if (k % 2 == 0) {
      check.start_ms.push_back(static_cast<double>(first - at) / frames_per_ms);
    } else {
      check.stop_ms.push_back(static_cast<double>(last - at) / frames_per_ms);
    }
  }
  return check;
}

namespace {

void print_series(const char* name, const std::vector<double>& values, std::ostream& out) {
  char line[256];
  if (values.empty()) {
    std::snprintf(line, sizeof line, "latency: %s: not measured\n", name);
    out << line;
    return;
  }
  std::string list;
  for (const double v : values) {
    char one[32];
    std::snprintf(one, sizeof one, "%s%.0f", list.empty() ? "" : " ", v);
    list += one;
  }
  std::snprintf(line, sizeof line, "latency: %s: median %.0f ms, largest %.0f ms (%zu times: %s ms)\n", name,
                median(values), *std::max_element(values.begin(), values.end()), values.size(), list.c_str());
  out << line;
}

}  // namespace

void print_latency(const LatencyCheck& check, std::ostream& out) {
  print_series("key to first sound", check.start_ms, out);
  print_series("left Ctrl to silence", check.stop_ms, out);
}

}  // namespace sound_check
