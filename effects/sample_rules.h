// What every effect shares: the value of silence, the two half-waves around
// the centre line between 127 and 128, and the guard that keeps a range
// inside the edit buffer.
#pragma once

#include <cstdint>

#include "store/buffers.h"

inline constexpr uint8_t kSilence = 0x7F;

// 128 and above is the upper half-wave, 127 and below the lower one.
inline bool upper_half(uint8_t x) { return x >= 128; }

// Distance from the centre: x - 128 above it, 127 - x below it.
inline uint32_t excursion(uint8_t x) { return x >= 128 ? x - 128u : 127u - x; }

// Moves x away from the centre by d (grow = true) or towards it, clipped
// to 0..255.
inline uint8_t shift_sample(uint8_t x, uint32_t d, bool grow) {
  int32_t v = static_cast<int32_t>(x);
  int32_t step = static_cast<int32_t>(d);
  if (upper_half(x) == grow) v += step;
  else v -= step;
  if (v < 0) v = 0;
  if (v > 255) v = 255;
  return static_cast<uint8_t>(v);
}

// A stretch [start, end) of the edit buffer.
struct SampleSpan {
  uint32_t start;
  uint32_t end;
  uint32_t length() const { return end - start; }
};

// The part of [start, end) that lies inside the edit buffer: the end stops
// at VOClength, and a range whose start lies behind its end is empty.
inline SampleSpan inside_edit_buffer(uint32_t start, uint32_t end) {
  if (end > VOClength) end = VOClength;
  if (start > end) start = end;
  return {start, end};
}

// Rewrites every sample of [start, end) through a 256-entry value table.
inline void map_samples(uint8_t* p, uint32_t start, uint32_t end, const uint8_t* table) {
  for (uint32_t i = start; i < end; ++i) p[i] = table[p[i]];
}

// Rewrites every sample of [start, end) by a rule on its excursion: `rule`
// maps the excursion u (0..127) to the new one (0..127), and the sample
// stays on its side of the centre. The low 7 bits of a sample, flipped for
// the lower half-wave, are its excursion, so the whole step is byte
// arithmetic without branches, which the compiler turns into vector code.
template <class Rule>
inline void map_excursion(uint8_t* p, uint32_t start, uint32_t end, Rule rule) {
  for (uint32_t i = start; i < end; ++i) {
    const uint8_t x = p[i];
    const uint8_t flip = (x & 0x80) ? 0 : 0x7F;
    const uint8_t u = (x ^ flip) & 0x7F;
    const uint8_t v = rule(u);
    p[i] = static_cast<uint8_t>(((v ^ flip) & 0x7F) | (x & 0x80));
  }
}

// VOClast grows by `by` samples but never past the buffer's capacity.
inline void lengthen_recording(uint64_t by) {
  uint64_t last = VOClast + by;
  VOClast = last > VOClength ? VOClength : static_cast<uint32_t>(last);
}
