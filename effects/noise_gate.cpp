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
  // Branch-free apart from the rare silencing: quiet and loud samples
  // alternate unpredictably around every crossing of the centre.
  for (uint32_t i = s.start; i < s.end; ++i) {
    const uint32_t loud = quiet[p[i]] ? 0u : 1u;
    if (loud & (run > kGateRun)) [[unlikely]]
      std::memset(p + run_start, kSilence, i - run_start);
    run = (run + 1) & (loud - 1);
    run_start = loud ? i : run_start;
  }
}
