#include "effects/reverse.h"

#include <algorithm>
#include <utility>

#include "effects/sample_rules.h"

void reverse_samples(uint32_t start, uint32_t end) {
  if (VOClength == 0) return;
  // The pairing reaches the sample at `end`; it must lie inside the buffer.
  if (end > VOClength - 1) end = VOClength - 1;
  if (start >= end) return;
  const uint32_t pairs = (end - start) / 2;
  uint8_t* p = VOCp;
  // Reversing [start, end] inclusive swaps exactly these pairs for an even
  // difference; for an odd one it also swaps the middle pair, which the
  // pairing leaves in order, so that pair is swapped back.
  std::reverse(p + start, p + end + 1);
  if ((end - start) % 2 == 1) std::swap(p[start + pairs], p[start + pairs + 1]);
}

void flip_sign_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  uint8_t* p = VOCp;
  for (uint32_t i = s.start; i < s.end; ++i) p[i] ^= 0x80;
}
