#include "effects/noise_gate.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "effects/sample_rules.h"

namespace {

constexpr uint32_t kBlock = 64;

// Bit k set when sample `from + k` is loud (outside low .. low + width),
// for `count` <= 64 samples. The flags are worked out for all samples at
// once (vector code), then their top bits are gathered eight at a time.
uint64_t loud_bits(const uint8_t* p, uint32_t from, uint32_t count, uint8_t low, uint8_t width) {
  uint8_t flags[kBlock] = {};
  const uint8_t* x = p + from;
  if (count == kBlock) {
    for (uint32_t k = 0; k < kBlock; ++k) flags[k] = static_cast<uint8_t>(x[k] - low) > width ? 0x80 : 0;
  } else {
    for (uint32_t k = 0; k < count; ++k) flags[k] = static_cast<uint8_t>(x[k] - low) > width ? 0x80 : 0;
  }
  uint64_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (uint32_t w = 0; w < kBlock / 8; ++w) {
      uint64_t word = 0;
      std::memcpy(&word, flags + 8 * w, 8);
      bits |= (((word >> 7) * 0x0102040810204080ull) >> 56) << (8 * w);
    }
  } else {
    for (uint32_t k = 0; k < count; ++k) bits |= static_cast<uint64_t>(flags[k] >> 7) << k;
  }
  return bits;
}

}  // namespace

void noise_gate_samples(uint32_t start, uint32_t end, uint16_t band) {
  SampleSpan s = inside_edit_buffer(start, end);
  // The band is centred on 128 and formed with sign, so a band of 128 or
  // more (a negative strength gives 65520) makes every value quiet: no loud
  // sample ever ends a run.
  const int32_t low = std::max<int32_t>(0, 128 - static_cast<int32_t>(band));
  const int32_t high = std::min<int32_t>(255, 128 + static_cast<int32_t>(band));
  if (low == 0 && high == 255) return;
  const uint8_t width = static_cast<uint8_t>(high - low);

  uint8_t* p = VOCp;
  uint64_t run = 0;  // quiet samples since the last loud one (or the range start)
  uint32_t run_start = s.start;
  // Only a run that spans blocks can be longer than 391 samples, so each
  // block needs looking at only at its first and its last loud sample.
  for (uint32_t from = s.start; from < s.end; from += kBlock) {
    const uint32_t count = std::min(kBlock, s.end - from);
    const uint64_t loud = loud_bits(p, from, count, static_cast<uint8_t>(low), width);
    if (loud == 0) {
      run += count;
      continue;
    }
    const uint32_t first = static_cast<uint32_t>(std::countr_zero(loud));
    if (run + first > kGateRun) std::memset(p + run_start, kSilence, from + first - run_start);
    const uint32_t last = 63 - static_cast<uint32_t>(std::countl_zero(loud));
    run_start = from + last;
    run = count - 1 - last;
  }
}
