// Latency against a common time base: a recording of the output sink holds
// reference clicks (far louder than the program's tone), each played at the
// moment a key went to the program. Clicks alternate: a start key, then the
// stop key (left Ctrl) while the tone sounds. The latencies are from each
// start click to the tone's first sounding frame after it, and from each
// stop click to the tone's last sounding frame before the next click.
#pragma once

#include <iosfwd>
#include <vector>

namespace sound_check {

struct LatencyCheck {
  std::vector<double> start_ms;  // key to first sound
  std::vector<double> stop_ms;   // left Ctrl to silence
  size_t clicks = 0;
};

// click_level: frames above it are clicks (the tone stays far below).
LatencyCheck check_latency(const std::vector<double>& recording, int rate_hz, double click_level);

void print_latency(const LatencyCheck& check, std::ostream& out);

}  // namespace sound_check
