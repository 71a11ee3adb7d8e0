#include "effects/delay_effects.h"

#include <cstring>

#include "effects/reverse.h"
#include "effects/sample_rules.h"

namespace {

constexpr uint32_t kBlock = 32;

// One pass: target j + delay = mix(target, source j) for low < j <= high.
// Since each step reads only values from before the pass, the positions
// can be taken a block at a time from the top, all reads of a block before
// its writes; the compiler turns the block into vector code.
template <uint8_t (*Mix)(uint8_t, uint8_t)>
void mix_pass(uint8_t* p, uint64_t low, uint32_t high, uint16_t delay) {
  if (high <= low) return;
  uint64_t count = high - low;  // positions low + 1 .. high
  uint64_t top = high;          // highest position not yet done
  while (count >= kBlock) {
    uint64_t first = top - kBlock + 1;
    uint8_t source[kBlock];
    uint8_t target[kBlock];
    std::memcpy(source, p + first, kBlock);
    std::memcpy(target, p + first + delay, kBlock);
    for (uint32_t k = 0; k < kBlock; ++k) target[k] = Mix(target[k], source[k]);
    std::memcpy(p + first + delay, target, kBlock);
    top -= kBlock;
    count -= kBlock;
  }
  for (uint64_t j = top; j > low; --j) p[j + delay] = Mix(p[j + delay], p[j]);
}

}  // namespace

bool delay_fits(uint32_t end, uint16_t delay) {
  return static_cast<uint64_t>(end) + delay < VOClength;
}

void echo_passes(uint32_t start, uint32_t end, uint16_t delay, int32_t passes, PassHook on_pass) {
  if (!delay_fits(end, delay)) return;
  uint64_t low = start;
  for (int32_t k = 1; k < static_cast<int64_t>(passes) + 1; ++k) {
    if (on_pass) on_pass(k);
    mix_pass<echo_mix>(VOCp, low, end, delay);
    low += 2u * delay;
  }
}

void reverb_samples(uint32_t start, uint32_t end) {
  if (!delay_fits(end, kHallDelay)) return;
  if (start > end) return;
  reverse_samples(start + kHallDelay, end + kHallDelay);
  mix_pass<reverb_mix>(VOCp, start, end, kHallDelay);
  reverse_samples(start + kHallDelay, end + kHallDelay);
}
