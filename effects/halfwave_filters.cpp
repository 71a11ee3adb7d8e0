#include "effects/halfwave_filters.h"

#include <array>
#include <algorithm>
#include <bit>
#include <cstring>

#include "effects/sample_rules.h"

namespace {

// Hands out the crossings of [start, end) in order: the indexes q with
// q + 1 < end where samples q and q + 1 lie on different sides of the
// centre (their top bits differ). Sixty-four neighbouring pairs are
// compared at a time into a bit mask, so a crossing costs a few
// instructions however close together they lie.
class Crossings {
 public:
  Crossings(const uint8_t* p, uint32_t start, uint32_t end) : p_(p), next_(start), end_(end) {}

  // The next crossing, or false when there is none left.
  bool next(uint32_t* q) {
    while (mask_ == 0) {
      if (next_ + 1 >= end_) return false;
      refill();
    }
    *q = base_ + static_cast<uint32_t>(std::countr_zero(mask_));
    mask_ &= mask_ - 1;
    return true;
  }

 private:
  // Top bit of each byte of a word, gathered into the low 8 bits.
  static uint64_t top_bits(uint64_t word) {
    return (((word & 0x8080808080808080ull) >> 7) * 0x0102040810204080ull) >> 56;
  }

  void refill() {
    base_ = next_;
    const uint64_t pairs = std::min<uint64_t>(64, uint64_t{end_} - 1 - next_);
    if (std::endian::native == std::endian::little && pairs == 64) {
      for (uint32_t w = 0; w < 8; ++w) {
        uint64_t here = 0, after = 0;
        std::memcpy(&here, p_ + next_ + 8 * w, 8);
        std::memcpy(&after, p_ + next_ + 8 * w + 1, 8);
        mask_ |= top_bits(here ^ after) << (8 * w);
      }
    } else {
      for (uint32_t i = 0; i < pairs; ++i)
        if ((p_[next_ + i] ^ p_[next_ + i + 1]) & 0x80) mask_ |= uint64_t{1} << i;
    }
    next_ += static_cast<uint32_t>(pairs);
  }

  const uint8_t* p_;
  uint32_t next_;  // first pair not yet looked at
  uint32_t end_;
  uint32_t base_ = 0;
  uint64_t mask_ = 0;
};

// The walk: rewrites by `rule` every half-wave whose length n satisfies
// n >= limit (long_ones) or n <= limit (otherwise), together with the last
// sample before it. The rules keep every sample on its side, so rewriting
// never moves a crossing. Short stretches go through a value table, long
// ones through the vectorised excursion step.
template <class Rule>
void rewrite_halfwaves(uint32_t start, uint32_t end, uint32_t limit, bool long_ones, Rule rule) {
  SampleSpan s = inside_edit_buffer(start, end);
  if (s.length() < 2) return;
  uint8_t* p = VOCp;
  std::array<uint8_t, 256> table{};
  for (uint32_t x = 0; x < 256; ++x) {
    uint8_t v = static_cast<uint8_t>(x);
    map_excursion(&v, 0, 1, rule);
    table[x] = v;
  }
  Crossings crossings(p, s.start, s.end);
  uint32_t first = 0;
  if (!crossings.next(&first)) return;  // no crossing in the range
  uint32_t b = first + 1;
  while (b < s.end) {
    uint32_t q = 0;
    if (!crossings.next(&q)) q = s.end - 1;
    const uint32_t n = q + 1 - b;
    if (long_ones ? n >= limit : n <= limit) {
      if (n < 32) map_samples(p, b - 1, q + 1, table.data());
      else map_excursion(p, b - 1, q + 1, rule);
    }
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
