#include "effects/loudness.h"

#include <algorithm>
#include <array>

#include "effects/sample_rules.h"

namespace {

using ValueTable = std::array<uint8_t, 256>;

// The change d = floor(u * numerator / denominator) grown away from or
// shrunk towards the centre. When `ends_stay` is set, 0 and 255 keep their
// values (the louder rules skip them before scaling).
ValueTable scale_table(uint32_t numerator, uint32_t denominator, bool grow, bool ends_stay) {
  ValueTable t{};
  for (uint32_t x = 0; x < 256; ++x) {
    uint8_t v = static_cast<uint8_t>(x);
    if (ends_stay && (x == 0 || x == 255)) {
      t[x] = v;
      continue;
    }
    uint32_t d = excursion(v) * numerator / denominator;
    t[x] = shift_sample(v, d, grow);
  }
  return t;
}

const ValueTable kLouder = scale_table(100, 750, true, true);
const ValueTable kQuieter = scale_table(100, 750, false, false);

}  // namespace

void louder_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  map_samples(VOCp, s.start, s.end, kLouder.data());
}

void quieter_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  map_samples(VOCp, s.start, s.end, kQuieter.data());
}

uint8_t peak_sample(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  uint8_t peak = 0;
  for (uint32_t i = s.start; i < s.end; ++i) peak = std::max(peak, VOCp[i]);
  return peak;
}

void raise_samples(uint32_t start, uint32_t end, uint8_t peak) {
  if (peak <= 127) return;
  SampleSpan s = inside_edit_buffer(start, end);
  ValueTable t = scale_table(255u - peak, 100, true, true);
  map_samples(VOCp, s.start, s.end, t.data());
}
