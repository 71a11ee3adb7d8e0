// The half-wave filters: the range is cut into half-waves at its crossings
// of the centre line, each half-wave is judged by its length in samples,
// and a half-wave that passes is rewritten together with the last sample
// of the half-wave before it. Samples before the first crossing stay; the
// last half-wave is judged by the part of it inside the range. The limit W
// comes from the strength digit s as an unsigned 16-bit number.
#pragma once

#include <cstdint>

// W = 23 - 2s; halves the excursion (rounded up) of half-waves of W or more samples.
void highpass_samples(uint32_t start, uint32_t end, uint16_t limit);
// W = 23 - 2s; raises by half the excursion the half-waves of W or more samples.
void treble_samples(uint32_t start, uint32_t end, uint16_t limit);
// W = 2s; takes 10/21 of the excursion off half-waves of at most W samples.
void lowpass_samples(uint32_t start, uint32_t end, uint16_t limit);
