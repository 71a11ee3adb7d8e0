#include "effects/halfwave_filters.h"

#include <array>

#include "effects/sample_rules.h"

namespace {

using ValueTable = std::array<uint8_t, 256>;

// Per-value rules of the three filters. The centre values 127 and 128 never
// change (their excursion is 0).
ValueTable make_table(uint32_t numerator, uint32_t denominator, bool grow) {
  ValueTable t{};
  for (uint32_t x = 0; x < 256; ++x) {
    uint8_t v = static_cast<uint8_t>(x);
    uint32_t d = excursion(v) * numerator / denominator;
    t[x] = shift_sample(v, d, grow);
  }
  return t;
}

// High-pass: x - floor(10u / 20), the excursion halved and rounded up.
const ValueTable kHighpass = make_table(10, 20, false);
// Treble: x + floor(u / 2), clipped; 0 and 255 stay (they clip to themselves).
const ValueTable kTreble = make_table(1, 2, true);
// Low-pass: x - floor(10u / 21).
const ValueTable kLowpass = make_table(10, 21, false);

// First index q >= from with q + 1 < end where samples q and q + 1 lie on
// different sides of the centre, or end - 1 when there is none.
uint32_t next_crossing(const uint8_t* p, uint32_t from, uint32_t end) {
  uint32_t q = from;
  while (q + 1 < end && ((p[q] ^ p[q + 1]) & 0x80) == 0) ++q;
  return q;
}

}  // namespace

void rewrite_halfwaves(uint32_t start, uint32_t end, const uint8_t* table, uint32_t limit,
                       bool long_ones) {
  SampleSpan s = inside_edit_buffer(start, end);
  if (s.length() < 2) return;
  uint8_t* p = VOCp;
  uint32_t first = next_crossing(p, s.start, s.end);
  if (first + 1 >= s.end) return;  // no crossing in the range
  uint32_t b = first + 1;
  while (b < s.end) {
    uint32_t q = next_crossing(p, b, s.end);
    uint32_t n = q + 1 - b;
    if (long_ones ? n >= limit : n <= limit) {
      // The rules keep every sample on its side, so rewriting the previous
      // half-wave's last sample does not move any crossing.
      map_samples(p, b - 1, q + 1, table);
    }
    b = q + 1;
  }
}

void highpass_samples(uint32_t start, uint32_t end, uint16_t limit) {
  rewrite_halfwaves(start, end, kHighpass.data(), limit, true);
}

void treble_samples(uint32_t start, uint32_t end, uint16_t limit) {
  rewrite_halfwaves(start, end, kTreble.data(), limit, true);
}

void lowpass_samples(uint32_t start, uint32_t end, uint16_t limit) {
  rewrite_halfwaves(start, end, kLowpass.data(), limit, false);
}
