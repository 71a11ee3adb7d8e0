#include "effects/halfwave_filters.h"

#include <array>
#include <algorithm>
#include <bit>
#include <cstring>

#include "effects/sample_rules.h"

#if defined(__SSE2__) && defined(__x86_64__)
#define ZIRPEN_HALFWAVE_MASKS 1
#include <immintrin.h>
#endif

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

// The rule as a table of all 256 sample values.
template <class Rule>
std::array<uint8_t, 256> value_table(Rule rule) {
  std::array<uint8_t, 256> table{};
  for (uint32_t x = 0; x < 256; ++x) table[x] = static_cast<uint8_t>(x);
  map_excursion(table.data(), 0, 256, rule);
  return table;
}

#if defined(ZIRPEN_HALFWAVE_MASKS)
constexpr uint32_t kWordSamples = 64;

// Byte masks from the 64 bits of m, sixteen to a register: byte j of
// masks[k] is 0xFF when bit 16k + j of m is set.
inline void spread_bits(uint64_t m, __m128i masks[4]) {
  const __m128i v = _mm_set1_epi64x(static_cast<int64_t>(m));
  const __m128i b8 = _mm_unpacklo_epi8(v, v);      // each byte of m twice
  const __m128i lo16 = _mm_unpacklo_epi16(b8, b8);  // bytes 0..3 four times each
  const __m128i hi16 = _mm_unpackhi_epi16(b8, b8);  // bytes 4..7 four times each
  const __m128i bit = _mm_set1_epi64x(static_cast<int64_t>(0x8040201008040201ull));
  const __m128i spread[4] = {_mm_unpacklo_epi32(lo16, lo16), _mm_unpackhi_epi32(lo16, lo16),
                             _mm_unpacklo_epi32(hi16, hi16), _mm_unpackhi_epi32(hi16, hi16)};
  for (int k = 0; k < 4; ++k) masks[k] = _mm_cmpeq_epi8(_mm_and_si128(spread[k], bit), bit);
}

// a where m is set, b elsewhere.
inline __m128i select(__m128i m, __m128i a, __m128i b) {
  return _mm_xor_si128(b, _mm_and_si128(_mm_xor_si128(a, b), m));
}

// The walk done on bit masks, one bit per sample, 64 samples a word. A
// half-wave of n samples holds n - 1 neighbouring pairs without a
// crossing, so it is at least `reach` long exactly when it holds a window
// of reach - 1 such pairs in a row. Window starts come from ANDing the
// no-crossing mask with itself shifted, doubling the width each step (all
// shifts below one word for a reach up to 64); then each half-wave that
// holds one is filled in (see fill). A sample is rewritten once for its
// own passing half-wave and once more when it ends its half-wave and the
// next one passes.
class HalfwaveMasks {
 public:
  HalfwaveMasks(SampleSpan s, uint32_t reach, bool long_ones)
      : p_(VOCp), s_(s), reach_(reach), long_ones_(long_ones),
        words_((int64_t{s.length()} + kWordSamples - 1) / kWordSamples),
        full_words_(int64_t{s.length()} / kWordSamples) {}

  template <class Rule>
  void rewrite(Rule rule) {
    table_ = value_table(rule);
    Crossings crossings(p_, s_.start, s_.end);
    if (!crossings.next(&first_crossing_)) return;  // no crossing in the range
    for (int64_t c0 = 0; c0 < words_; c0 += kChunk) {
      const int64_t c1 = std::min(words_, c0 + kChunk);
      fill(c0, c1);
      for (int64_t w = c0; w < c1; ++w) {
        // The next chunk is fetched from memory while this one is worked on.
        if (w + kChunk < words_)
          _mm_prefetch(reinterpret_cast<const char*>(p_ + base(w + kChunk)), _MM_HINT_T0);
        rewrite_word(w, w - c0 + 1, rule);
      }
    }
  }

 private:
  static constexpr int64_t kChunk = 256;
  // Entry i of the arrays is word c0 - 1 + i: one word before the chunk
  // and three behind it, which the shifts and the fill need.
  static constexpr int64_t kEntries = kChunk + 4;

  // Bit k set when sample 64w + k lies inside the range.
  uint64_t word_valid(int64_t w) const {
    if (w >= 0 && w < full_words_) return ~uint64_t{0};
    if (w < 0 || w >= words_) return 0;
    return (uint64_t{1} << (s_.end - base(w))) - 1;
  }

  // Bit k set when sample 64w + k lies in the upper half-wave.
  uint64_t word_side(int64_t w, uint64_t valid) const {
    const uint8_t* x = p_ + base(w);
    uint64_t bits = 0;
    if (valid == ~uint64_t{0}) {
      for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + 16 * k));
        bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(v))) << (16 * k);
      }
      return bits;
    }
    for (uint32_t k = 0; (valid >> k) & 1; ++k) bits |= uint64_t{upper_half(x[k])} << k;
    return bits;
  }

  // Fills the arrays for the words c0 - 1 .. c1 + 2; the window starts
  // are right for c0 - 1 .. c1, the half-wave marks for c0 .. c1, which
  // is all the chunk needs.
  void fill(int64_t c0, int64_t c1) {
    const int64_t n = c1 - c0 + 4;
    uint64_t valid = word_valid(c0 - 1);
    uint64_t side = word_side(c0 - 1, valid);
    for (int64_t i = 0; i < n; ++i) {
      const uint64_t valid_next = i + 1 < n ? word_valid(c0 + i) : 0;
      const uint64_t side_next = word_side(c0 + i, valid_next);
      const uint64_t pairs = (valid >> 1) | (valid_next << 63);
      const uint64_t differ = side ^ ((side >> 1) | (side_next << 63));
      valid_[i] = valid;
      cross_[i] = differ & pairs;
      same_[i] = ~differ & pairs;
      valid = valid_next;
      side = side_next;
    }
    // Window starts: reach - 1 pairs without a crossing from there on.
    const uint32_t pairs = reach_ - 1;
    if (pairs == 0) {
      for (int64_t i = 0; i < n; ++i) long_[i] = valid_[i];
    } else {
      for (int64_t i = 0; i < n; ++i) long_[i] = same_[i];
      uint32_t width = 1;
      for (; 2 * width <= pairs; width *= 2) and_ahead(n, width);
      if (pairs > width) and_ahead(n, pairs - width);
    }
    // A half-wave holding a window start holds one at its first sample b.
    // Adding that bit to its no-crossing pairs b .. q - 1 carries up to the
    // crossing at q: the bits that change are b .. q, over any number of
    // words (and chunks: the carry goes on into the next one).
    uint64_t carry = carry_;
    uint64_t linked_before = long_[0] & same_[0];
    for (int64_t i = 1; i < n - 2; ++i) {
      if (i == c1 - c0 + 1) carry_ = carry;
      const uint64_t linked_here = long_[i] & same_[i];
      const uint64_t first = long_[i] & ~((linked_here << 1) | (linked_before >> 63));
      linked_before = linked_here;
      unsigned long long sum = 0;
      carry = _addcarry_u64(static_cast<unsigned char>(carry), same_[i], first, &sum);
      const uint64_t reached = same_[i] ^ sum;
      uint64_t pass = (long_ones_ ? reached : ~reached) & valid_[i];
      // Samples up to the first crossing belong to no judged half-wave.
      const uint32_t b = base(c0 - 1 + i);
      if (b <= first_crossing_)
        pass = first_crossing_ - b >= 63 ? 0 : pass & (~uint64_t{0} << (first_crossing_ - b + 1));
      pass_[i] = pass;
    }
  }

  // long_[i] bit k &= bit k + by (0 < by < 64) of the words from i on,
  // two words at a time.
  void and_ahead(int64_t n, uint32_t by) {
    const __m128i right = _mm_cvtsi32_si128(static_cast<int>(by));
    const __m128i left = _mm_cvtsi32_si128(static_cast<int>(64 - by));
    int64_t i = 0;
    for (; i + 2 < n; i += 2) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(long_ + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(long_ + i + 1));
      const __m128i ahead = _mm_or_si128(_mm_srl_epi64(here, right), _mm_sll_epi64(next, left));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(long_ + i), _mm_and_si128(here, ahead));
    }
    for (; i + 1 < n; ++i) long_[i] &= (long_[i] >> by) | (long_[i + 1] << (64 - by));
    long_[n - 1] &= long_[n - 1] >> by;
  }

  template <class Rule>
  void rewrite_word(int64_t w, int64_t i, Rule rule) {
    // The sample before a crossing goes with the half-wave behind it.
    const uint64_t pass = pass_[i];
    const uint64_t ends = ((pass >> 1) | (pass_[i + 1] << 63)) & cross_[i];
    const uint64_t any = pass | ends;
    const uint64_t twice = pass & ends;
    if (any == 0) return;
    uint8_t* x = p_ + base(w);
    if (valid_[i] != ~uint64_t{0}) {  // the range's last, partial word
      for (uint32_t k = 0; k < kWordSamples; ++k) {
        if ((any >> k) & 1) x[k] = table_[x[k]];
        if ((twice >> k) & 1) x[k] = table_[x[k]];
      }
      return;
    }
    // key is 0x80 above the centre and 0x7F below it: x ^ key is the
    // excursion u on both sides, and u' ^ key the new sample.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low7 = _mm_set1_epi8(0x7F);
    __m128i* at = reinterpret_cast<__m128i*>(x);
    // A sample rewritten twice ends one passing half-wave before another:
    // one or two in a word are done one by one afterwards, more all at once.
    const uint64_t twice_but_first = twice & (twice - 1);
    const bool few_twice = (twice_but_first & (twice_but_first - 1)) == 0;
    if (few_twice) {
      const bool all = any == ~uint64_t{0};
      __m128i masks[4];
      if (!all) spread_bits(any, masks);
      for (uint32_t k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(at + k);
        const __m128i key = _mm_xor_si128(_mm_cmpgt_epi8(zero, v), low7);
        const __m128i u = _mm_xor_si128(v, key);
        const __m128i r = rule(u);
        _mm_storeu_si128(at + k, _mm_xor_si128(all ? r : select(masks[k], r, u), key));
      }
    } else {
      __m128i once_masks[4];
      __m128i twice_masks[4];
      spread_bits(any, once_masks);
      spread_bits(twice, twice_masks);
      for (uint32_t k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(at + k);
        const __m128i key = _mm_xor_si128(_mm_cmpgt_epi8(zero, v), low7);
        const __m128i u = _mm_xor_si128(v, key);
        const __m128i r1 = rule(u);
        const __m128i r = select(twice_masks[k], rule(r1), select(once_masks[k], r1, u));
        _mm_storeu_si128(at + k, _mm_xor_si128(r, key));
      }
      return;
    }
    for (uint64_t t = twice; t != 0; t &= t - 1) {
      uint8_t& y = x[std::countr_zero(t)];
      y = table_[y];
    }
  }

  uint32_t base(int64_t w) const { return s_.start + static_cast<uint32_t>(w) * kWordSamples; }

  uint8_t* p_;
  SampleSpan s_;
  uint32_t reach_;
  bool long_ones_;
  int64_t words_;
  int64_t full_words_;
  uint32_t first_crossing_ = 0;
  std::array<uint8_t, 256> table_{};
  uint64_t valid_[kEntries + 1] = {};
  uint64_t cross_[kEntries] = {};
  uint64_t same_[kEntries] = {};   // pairs without a crossing
  uint64_t long_[kEntries] = {};   // window starts
  uint64_t pass_[kEntries] = {};   // samples of half-waves of at least `reach`
  uint64_t carry_ = 0;             // a long half-wave running on into the chunk
};
#endif

// The filter rules on the excursion u (0..127), one at a time or sixteen.
struct HighpassRule {
  // u - floor(10u / 20): the excursion halved, rounded up.
  uint8_t operator()(uint8_t u) const { return static_cast<uint8_t>(u - 10u * u / 20u); }
#if defined(ZIRPEN_HALFWAVE_MASKS)
  __m128i operator()(__m128i u) const { return _mm_avg_epu8(u, _mm_setzero_si128()); }
#endif
};

struct TrebleRule {
  // u + floor(u / 2), at most 127 (the sample clips at 0 and 255).
  uint8_t operator()(uint8_t u) const {
    const uint32_t v = u + u / 2u;
    return static_cast<uint8_t>(v > 127 ? 127 : v);
  }
#if defined(ZIRPEN_HALFWAVE_MASKS)
  __m128i operator()(__m128i u) const {
    const __m128i half = _mm_and_si128(_mm_srli_epi16(u, 1), _mm_set1_epi8(0x7F));
    return _mm_min_epu8(_mm_add_epi8(u, half), _mm_set1_epi8(0x7F));
  }
#endif
};

// floor(10u / 21) = (u * 31208) >> 16 for every excursion u.
constexpr uint32_t kTenTwentyFirsts = 31208;
constexpr bool ten_twenty_firsts_exact() {
  for (uint32_t u = 0; u < 128; ++u)
    if ((u * kTenTwentyFirsts) >> 16 != 10 * u / 21) return false;
  return true;
}
static_assert(ten_twenty_firsts_exact());

struct LowpassRule {
  // u - floor(10u / 21).
  uint8_t operator()(uint8_t u) const { return static_cast<uint8_t>(u - 10u * u / 21u); }
#if defined(ZIRPEN_HALFWAVE_MASKS)
  __m128i operator()(__m128i u) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i m = _mm_set1_epi16(static_cast<int16_t>(kTenTwentyFirsts));
    const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(u, zero), m);
    const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(u, zero), m);
    return _mm_sub_epi8(u, _mm_packus_epi16(lo, hi));
  }
#endif
};

// The walk one half-wave at a time: rewrites by `rule` every half-wave
// whose length n satisfies n >= limit (long_ones) or n <= limit
// (otherwise), together with the last sample before it. The rules keep
// every sample on its side, so rewriting never moves a crossing. Short
// stretches go through a value table, long ones through the vectorised
// excursion step. Serves every limit.
template <class Rule>
void walk_halfwaves(SampleSpan s, uint32_t limit, bool long_ones, Rule rule) {
  uint8_t* p = VOCp;
  const std::array<uint8_t, 256> table = value_table(rule);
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

template <class Rule>
void rewrite_halfwaves(uint32_t start, uint32_t end, uint32_t limit, bool long_ones, Rule rule) {
  SampleSpan s = inside_edit_buffer(start, end);
  if (s.length() < 2) return;
#if defined(ZIRPEN_HALFWAVE_MASKS)
  // Bit masks serve reaches up to 64 (every strength digit gives one).
  const uint32_t reach = long_ones ? std::max(limit, 1u) : limit + 1;
  if (reach <= kWordSamples) {
    HalfwaveMasks(s, reach, long_ones).rewrite(rule);
    return;
  }
#endif
  walk_halfwaves(s, limit, long_ones, rule);
}

}  // namespace

void highpass_samples(uint32_t start, uint32_t end, uint16_t limit) {
  rewrite_halfwaves(start, end, limit, true, HighpassRule{});
}

void treble_samples(uint32_t start, uint32_t end, uint16_t limit) {
  rewrite_halfwaves(start, end, limit, true, TrebleRule{});
}

void lowpass_samples(uint32_t start, uint32_t end, uint16_t limit) {
  rewrite_halfwaves(start, end, limit, false, LowpassRule{});
}
