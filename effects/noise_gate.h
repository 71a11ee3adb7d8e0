// The noise gate: long quiet stretches become silence.
#pragma once

#include <cstdint>

// Shortest range the gate works on is 392 samples; a quiet run must be
// longer than this many samples to be silenced.
inline constexpr uint32_t kGateRun = 391;

// A sample is quiet when 128 - band <= x <= 128 + band. Walking the range,
// a loud sample that ends a run of more than 391 quiet samples sets the run
// to 0x7F, together with the loud sample that started it (the range start
// for the first run). A quiet run that reaches `end` stays.
void noise_gate_samples(uint32_t start, uint32_t end, uint16_t band);
