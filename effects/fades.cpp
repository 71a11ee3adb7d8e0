#include "effects/fades.h"

#include "effects/sample_rules.h"

namespace {

// floor(u * k / L) for every sample without a division per sample. The
// factor k / L is carried as c = ceil(k * 2^39 / L), updated exactly by
// adding the quotient and remainder of 2^39 / L per step; then
// floor(u * c / 2^39) equals floor(u * k / L) for all u <= 127 and all
// 32-bit L, because the rounding of c adds less than 127 / 2^39 <= 1 / L.
constexpr uint32_t kShift = 39;

// k * 2^39 = quotient * L + remainder, stepped by `step` (which may be negative).
struct Factor {
  uint64_t quotient;
  uint64_t remainder;
};

Factor factor_at(uint64_t k, uint64_t length) {
  unsigned __int128 scaled = static_cast<unsigned __int128>(k) << kShift;
  return {static_cast<uint64_t>(scaled / length), static_cast<uint64_t>(scaled % length)};
}

// Shrinks the excursion of p[i] by floor(u * k / L), with k = first_k at
// `start` and moving by `step` (+1 or -1) per sample. Four interleaved
// streams, each stepping by four, keep the exact updates independent of
// each other so they run side by side.
void shrink_linear(uint8_t* p, uint32_t start, uint32_t end, uint64_t first_k, int step) {
  const uint64_t length = end - start;
  if (length == 0) return;
  constexpr int kStreams = 4;
  // Step of four samples: 4 * 2^39 / L as quotient and remainder.
  const Factor jump = factor_at(kStreams, length);
  Factor f[kStreams];
  for (int s = 0; s < kStreams; ++s)
    f[s] = factor_at(first_k + static_cast<uint64_t>(step * s), length);

  uint64_t i = start;
  // Branch-free on the side of the centre: the low 7 bits, flipped for the
  // lower half-wave, are the excursion; shrinking it and flipping back keeps
  // the sample on its side.
  auto apply = [p](uint64_t at, const Factor& fk) {
    const uint64_t c = fk.quotient + (fk.remainder != 0);
    const uint32_t x = p[at];
    const uint32_t flip = ((x >> 7) ^ 1u) * 0x7Fu;
    const uint32_t u = (x ^ flip) & 0x7Fu;
    const uint32_t d = static_cast<uint32_t>((u * c) >> kShift);
    p[at] = static_cast<uint8_t>((((u - d) ^ flip) & 0x7Fu) | (x & 0x80u));
  };
  for (; i + kStreams <= end; i += kStreams) {
    for (int s = 0; s < kStreams; ++s) {
      apply(i + s, f[s]);
      if (step > 0) {
        f[s].quotient += jump.quotient;
        f[s].remainder += jump.remainder;
        const bool carry = f[s].remainder >= length;
        f[s].remainder -= carry ? length : 0;
        f[s].quotient += carry;
      } else {
        const bool borrow = f[s].remainder < jump.remainder;
        f[s].remainder += (borrow ? length : 0) - jump.remainder;
        f[s].quotient -= jump.quotient + borrow;
      }
    }
  }
  for (int s = 0; i < end; ++i, ++s) apply(i, f[s]);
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
