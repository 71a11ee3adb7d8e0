#include "effects/halfwave_filters.h"

#include <bit>
#include <cstring>

#include "effects/sample_rules.h"

namespace {

// First index q >= from with q + 1 < end where samples q and q + 1 lie on
// different sides of the centre (their top bits differ), or end - 1 when
// there is none. Eight neighbouring pairs are compared at once.
uint32_t next_crossing(const uint8_t* p, uint32_t from, uint32_t end) {
  uint32_t q = from;
  if constexpr (std::endian::native == std::endian::little) {
    while (uint64_t{q} + 9 <= end) {
      uint64_t here = 0, next = 0;
      std::memcpy(&here, p + q, 8);
      std::memcpy(&next, p + q + 1, 8);
      const uint64_t differ = (here ^ next) & 0x8080808080808080ull;
      if (differ != 0) return q + static_cast<uint32_t>(std::countr_zero(differ) >> 3);
      q += 8;
    }
  }
  while (q + 1 < end && ((p[q] ^ p[q + 1]) & 0x80) == 0) ++q;
  return q;
}

// The walk: rewrites by `rule` every half-wave whose length n satisfies
// n >= limit (long_ones) or n <= limit (otherwise). The rules keep every
// sample on its side, so rewriting never moves a crossing.
template <class Rule>
void rewrite_halfwaves(uint32_t start, uint32_t end, uint32_t limit, bool long_ones, Rule rule) {
  SampleSpan s = inside_edit_buffer(start, end);
  if (s.length() < 2) return;
  uint8_t* p = VOCp;
  const uint32_t first = next_crossing(p, s.start, s.end);
  if (first + 1 >= s.end) return;  // no crossing in the range
  uint32_t b = first + 1;
  while (b < s.end) {
    const uint32_t q = next_crossing(p, b, s.end);
    const uint32_t n = q + 1 - b;
    if (long_ones ? n >= limit : n <= limit) map_excursion(p, b - 1, q + 1, rule);
    b = q + 1;
  }
}

}  // namespace

void highpass_samples(uint32_t start, uint32_t end, uint16_t limit) {
  // x -+ floor(10u / 20): the excursion halved, rounded up.
  rewrite_halfwaves(start, end, limit, true,
                    [](uint8_t u) -> uint8_t { return static_cast<uint8_t>(u - 10u * u / 20u); });
}

void treble_samples(uint32_t start, uint32_t end, uint16_t limit) {
  // x +- floor(u / 2), clipped at 0 and 255.
  rewrite_halfwaves(start, end, limit, true, [](uint8_t u) -> uint8_t {
    const uint32_t v = u + u / 2u;
    return static_cast<uint8_t>(v > 127 ? 127 : v);
  });
}

void lowpass_samples(uint32_t start, uint32_t end, uint16_t limit) {
  // x -+ floor(10u / 21).
  rewrite_halfwaves(start, end, limit, false,
                    [](uint8_t u) -> uint8_t { return static_cast<uint8_t>(u - 10u * u / 21u); });
}
