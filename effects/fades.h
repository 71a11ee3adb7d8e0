// Fade out and fade in: the excursion of sample number k of a range of
// length L shrinks by floor(u * k / L). Fade out counts k up from 0 (the
// first sample keeps its value), fade in counts it down from L (the first
// sample lands on the centre). The product is formed in 64 bits, so ranges
// of any 32-bit length stay exact.
#pragma once

#include <cstdint>

void fade_out_samples(uint32_t start, uint32_t end);
void fade_in_samples(uint32_t start, uint32_t end);
