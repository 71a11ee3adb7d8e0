#include "effects/loudness.h"

#include <algorithm>

#include "effects/sample_rules.h"

// The louder rules leave 0 and 255 alone and clip at them; on the
// excursion both read as "grow, but not past 127", which also keeps the
// ends (their excursion is already 127).

void louder_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  map_excursion(VOCp, s.start, s.end, [](uint8_t u) -> uint8_t {
    const uint32_t v = u + u * 100u / 750u;
    return static_cast<uint8_t>(v > 127 ? 127 : v);
  });
}

void quieter_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  map_excursion(VOCp, s.start, s.end,
                [](uint8_t u) -> uint8_t { return static_cast<uint8_t>(u - u * 100u / 750u); });
}

uint8_t peak_sample(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  const uint8_t* p = VOCp;
  uint8_t peak = 0;
  for (uint32_t i = s.start; i < s.end; ++i) peak = std::max(peak, p[i]);
  return peak;
}

void raise_samples(uint32_t start, uint32_t end, uint8_t peak) {
  if (peak <= 127) return;
  SampleSpan s = inside_edit_buffer(start, end);
  // g <= 127, so u * g fits 16 bits.
  const uint16_t g = static_cast<uint16_t>(255u - peak);
  map_excursion(VOCp, s.start, s.end, [g](uint8_t u) -> uint8_t {
    const uint32_t v = u + static_cast<uint16_t>(u * g) / 100u;
    return static_cast<uint8_t>(v > 127 ? 127 : v);
  });
}
