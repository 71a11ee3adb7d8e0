#include "effects/noise_gate.h"

#include <array>
#include <cstring>

#include "effects/sample_rules.h"

void noise_gate_samples(uint32_t start, uint32_t end, uint16_t band) {
  SampleSpan s = inside_edit_buffer(start, end);
  std::array<bool, 256> quiet{};
  // The band is centred on 128 and formed with sign, so a band of 65535 or
  // 65520 (a negative strength) makes every value quiet.
  const int32_t low = 128 - static_cast<int32_t>(band);
  const int32_t high = 128 + static_cast<int32_t>(band);
  for (int32_t x = 0; x < 256; ++x) quiet[x] = low <= x && x <= high;

  uint8_t* p = VOCp;
  uint32_t run = 0;
  uint32_t run_start = s.start;
  for (uint32_t i = s.start; i < s.end; ++i) {
    if (quiet[p[i]]) {
      ++run;
      continue;
    }
    if (run > kGateRun) std::memset(p + run_start, kSilence, i - run_start);
    run = 0;
    run_start = i;
  }
}
