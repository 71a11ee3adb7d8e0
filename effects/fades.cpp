#include "effects/fades.h"

#include <libdivide.h>

#include "effects/sample_rules.h"

namespace {

// Shrinks the excursion of p[i] by floor(u * k / L), k = first_k + step * (i - start).
// The division by the run-time constant L goes through libdivide: an exact
// multiply-and-shift instead of a hardware division per sample.
void shrink_linear(uint8_t* p, uint32_t start, uint32_t end, uint64_t first_k, int64_t step) {
  const uint64_t length = end - start;
  if (length == 0) return;
  const libdivide::divider<uint64_t> by_length(length);
  uint64_t k = first_k;
  for (uint32_t i = start; i < end; ++i, k += static_cast<uint64_t>(step)) {
    uint8_t x = p[i];
    bool up = upper_half(x);
    uint64_t u = up ? x - 128u : 127u - x;
    uint64_t d = (u * k) / by_length;
    p[i] = static_cast<uint8_t>(up ? x - d : x + d);
  }
}

}  // namespace

void fade_out_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  shrink_linear(VOCp, s.start, s.end, 0, 1);
}

void fade_in_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  shrink_linear(VOCp, s.start, s.end, s.length(), -1);
}
