// Reversal and sign conversion: the two amplitude operations that are their
// own inverse.
#pragma once

#include <cstdint>

// Exchanges the sample at start + t with the sample at end - t for
// t = 0 .. (end - start) / 2 - 1. The pairing starts at `end` itself, so the
// sample at `end` takes part; for an odd difference the middle pair keeps
// its order. When `end` is the buffer's capacity or lies behind it, the
// last sample of the buffer stands in for `end`.
void reverse_samples(uint32_t start, uint32_t end);

// Adds 128 modulo 256 to every sample of [start, end): unsigned samples
// become two's-complement samples and back.
void flip_sign_samples(uint32_t start, uint32_t end);
