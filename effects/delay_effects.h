// Echo, robot voice and reverb: a delayed copy of a range is mixed onto the
// samples D places behind it. Within one pass every target j + D is mixed
// from the buffer as it stood before the pass (positions j fall from `end`
// to start + 1, so no source is overwritten before it is read).
#pragma once

#include <cstdint>

// Echo and robot rule: (4y + 3x) div 6 - 21, clipped to 0..255, where y is
// the sample already at the target and x the delayed source.
inline uint8_t echo_mix(uint8_t y, uint8_t x) {
  int32_t v = (4 * y + 3 * x) / 6 - 21;
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}
// Reverb rule: (3y + 4x) div 5 - 50, clipped to 0..255.
inline uint8_t reverb_mix(uint8_t y, uint8_t x) {
  int32_t v = (3 * y + 4 * x) / 5 - 50;
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Fixed delay of the reverb in samples.
inline constexpr uint16_t kHallDelay = 800;

// Room test: the targets up to end + delay must lie inside the edit buffer.
bool delay_fits(uint32_t end, uint16_t delay);

// Called before each pass with its number 1, 2, ...
using PassHook = void (*)(int32_t pass);

// Echo passes k = 1 .. passes (none when passes <= 0): pass k mixes the
// positions j with s < j <= end onto j + delay, where s starts at `start`
// and grows by 2 * delay per pass. Does nothing when the room test fails.
// VOClast is not changed here.
void echo_passes(uint32_t start, uint32_t end, uint16_t delay, int32_t passes,
                 PassHook on_pass = nullptr);

// Reverb: reverses start + 800 .. end + 800, mixes each j with
// start < j <= end onto j + 800 by the reverb rule, and reverses the same
// stretch back, so a time-reversed copy of the range lands 800 samples
// later. Does nothing when the room test fails. VOClast is not changed here.
void reverb_samples(uint32_t start, uint32_t end);
