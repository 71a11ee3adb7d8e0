// Port accesses the test programs make on the emulated PC, as the editor
// makes them: a byte to the card's DSP and a look at the timer's count.
#pragma once

#include <cstdint>

#include "machine/pc.h"

namespace host::testing {

// Waits until the DSP takes a byte (bit 7 of 0x22C clear), then writes it.
inline void dsp_write(uint8_t value) {
  while (pc::in(0x22C) & 0x80) {
  }
  pc::out(0x22C, value);
}

// Channel 0's count: latched by command 0x00, read low byte first.
inline uint16_t timer_count() {
  pc::out(0x43, 0x00);
  const uint8_t low = pc::in(0x40);
  const uint8_t high = pc::in(0x40);
  return static_cast<uint16_t>(low | high << 8);
}

}  // namespace host::testing
