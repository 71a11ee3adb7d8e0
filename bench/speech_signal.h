// A deterministic speech-like test signal for measuring the effects: voiced
// stretches (a fundamental with overtones, drifting period, rising and
// falling loudness), hissing stretches of noise, and pauses of near
// silence long enough for the noise gate.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> speech_signal(uint32_t samples, uint32_t seed = 1);
