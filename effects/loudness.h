// Louder, quieter and raising to the loudest level: per-value rules that
// move each sample away from or towards the centre by a fraction of its
// excursion, rounded down. All work on the edit buffer (VOCp) and stay
// inside it whatever the range says.
#pragma once

#include <cstdint>

// One step louder: x + floor(u * 100 / 750) above the centre (255 stays),
// x - floor(v * 100 / 750) below it (0 stays), clipped to 0..255.
void louder_samples(uint32_t start, uint32_t end);
// One step quieter: the same step towards the centre.
void quieter_samples(uint32_t start, uint32_t end);

// Largest sample value of the range, starting from 0 (0 for an empty range).
uint8_t peak_sample(uint32_t start, uint32_t end);
// Raises the range with the gain 1 + g/100, g = 255 - peak: above the centre
// x + floor(u * g / 100) (255 stays), below x - floor(v * g / 100) (0
// stays), clipped. Changes nothing when the peak is 127 or less.
void raise_samples(uint32_t start, uint32_t end, uint8_t peak);
