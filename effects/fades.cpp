#include "effects/fades.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "effects/sample_rules.h"

namespace {

constexpr uint64_t kNever = ~uint64_t{0};

// A fraction p / q with q <= 127.
struct Ratio {
  uint64_t p;
  uint64_t q;
};

bool less(Ratio a, Ratio b) { return a.p * b.q < b.p * a.q; }

// Sample number j of a fade over L samples loses d(u) = floor(u * k / L)
// of its excursion u, with k = j (fade out) or k = L - j (fade in), that is
// floor(u * r) with r = k / L in [0, 1]. For one u that amount changes only
// where u * k passes a multiple of L: at most 127 times per u over the
// whole range, whatever its length. So the fade walks the range in
// stretches over which no amount changes.
//
// Over one stretch r lies between two neighbouring fractions of
// denominator at most 127: a = max d(u) / u <= r < b = min (d(u) + 1) / u.
// Any multiplier m with a <= m / 65536 < b gives floor(u * m / 65536) =
// d(u) for every u, and one always exists, because two such neighbouring
// fractions p / q < p' / q' lie 1 / (q * q') >= 1 / 16002 apart, more than
// 1 / 65536. So each stretch is one 16-bit multiplication per sample,
// which runs on 8 samples at a time.
//
// The changes are found exactly: each u's next change position comes from
// a 64-bit product and division, and a queue hands them out in order.
// Fade out raises r, so the fractions it passes are new values of a; fade
// in lowers r, so the fractions it passes are new values of b.
class FadeStretches {
 public:
  FadeStretches(uint64_t length, bool fade_in)
      : length_(length), fade_in_(fade_in), bound_{0, fade_in ? 0u : 1u} {
    for (uint32_t u = 1; u < 128; ++u) amount_[u] = fade_in ? u : 0;
    for (uint32_t u = 1; u < 128; ++u) schedule(u, 0);
  }

  // Position where the next amount changes (kNever when none does).
  uint64_t next_change() const { return changes_.empty() ? kNever : changes_.top().first; }

  // Brings every amount that changes at position j up to date.
  void advance_to(uint64_t j) {
    const uint64_t k = fade_in_ ? length_ - j : j;
    bool first = true;
    while (!changes_.empty() && changes_.top().first == j) {
      const uint32_t u = changes_.top().second;
      changes_.pop();
      amount_[u] = u * k / length_;
      const Ratio passed = fade_in_ ? Ratio{amount_[u] + 1, u} : Ratio{amount_[u], u};
      if (first || (fade_in_ ? less(passed, bound_) : less(bound_, passed))) bound_ = passed;
      first = false;
      schedule(u, j);
    }
  }

  // m for the current stretch: d(u) = (u * m) >> 16 for every u. Only the
  // first sample of a fade in (r = 1) needs m = 65536.
  uint32_t multiplier() const {
    if (fade_in_ && bound_.q == 0) return 65536;
    const uint64_t up = (bound_.p * 65536 + bound_.q - 1) / bound_.q;  // ceil(bound * 65536)
    return static_cast<uint32_t>(fade_in_ ? up - 1 : up);
  }

 private:
  // The next position behind j where the amount of u changes. Fade out:
  // it grows to d + 1 from j = ceil((d + 1) L / u) on. Fade in: it falls
  // below d from j = floor((u - d) L / u) + 1 on.
  void schedule(uint32_t u, uint64_t j) {
    const uint64_t d = amount_[u];
    uint64_t next = kNever;
    if (!fade_in_) next = ((d + 1) * length_ + u - 1) / u;
    else if (d > 0) next = (u - d) * length_ / u + 1;
    if (next < length_ && next > j) changes_.push({next, u});
  }

  uint64_t length_;
  bool fade_in_;
  uint64_t amount_[128] = {};
  // Fade out: a (starts at 0 / 1). Fade in: b (none yet while r = 1).
  Ratio bound_;
  using Change = std::pair<uint64_t, uint32_t>;
  std::priority_queue<Change, std::vector<Change>, std::greater<Change>> changes_;
};

// Takes (u * m) >> 16 off the excursion u of each of the n samples at p.
void shrink_excursions(uint8_t* p, uint64_t n, uint32_t m) {
  uint64_t i = 0;
#if defined(__SSE2__)
  if (m < 65536) {
    // key is 0x80 above the centre and 0x7F below it: x ^ key is the
    // excursion u on both sides, and (u - d) ^ key the new sample.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low7 = _mm_set1_epi8(0x7F);
    const __m128i mul = _mm_set1_epi16(static_cast<int16_t>(m));
    for (; i + 16 <= n; i += 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i key = _mm_xor_si128(_mm_cmpgt_epi8(zero, x), low7);
      const __m128i u = _mm_xor_si128(x, key);
      const __m128i d_lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(u, zero), mul);
      const __m128i d_hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(u, zero), mul);
      const __m128i out = _mm_xor_si128(_mm_sub_epi8(u, _mm_packus_epi16(d_lo, d_hi)), key);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), out);
    }
  }
#endif
  map_excursion(p, static_cast<uint32_t>(i), static_cast<uint32_t>(n), [m](uint8_t u) -> uint8_t {
    return static_cast<uint8_t>(u - ((u * m) >> 16));
  });
}

void fade(uint8_t* p, uint32_t start, uint32_t end, bool fade_in) {
  const uint64_t length = end - start;
  if (length == 0) return;
  FadeStretches stretches(length, fade_in);
  uint64_t j = 0;
  while (j < length) {
    const uint64_t stop = std::min(length, stretches.next_change());
    shrink_excursions(p + start + j, stop - j, stretches.multiplier());
    j = stop;
    stretches.advance_to(j);
  }
}

}  // namespace

void fade_out_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  fade(VOCp, s.start, s.end, false);
}

void fade_in_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  fade(VOCp, s.start, s.end, true);
}
