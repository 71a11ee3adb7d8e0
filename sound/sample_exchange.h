// How one sample is exchanged with each device. The transfer loops are the
// same for every device; these are the parts that differ.
//   announce() / request(): before the sample's trace dots (the card's
//                           direct output or direct input command)
//   send() / take():        after them (the sample itself)
#pragma once

#include <cstdint>

#include "machine/pc.h"
#include "store/settings.h"
#include "sound/dsp_driver.h"

// The Sound Blaster's DSP: direct output (0x10, then the sample) and direct
// input (0x20, then the byte the DSP offers), each byte after the DSP's
// status shows it ready.
struct DspOutput {
  static constexpr uint8_t kDirectOutput = 0x10;
  static void announce() { SB_write(kDirectOutput); }
  static void send(uint8_t sample) { SB_write(sample); }
};

struct DspInput {
  static constexpr uint8_t kDirectInput = 0x20;
  // The card's recording routines open the trace bracket also when they
  // draw no trace.
  static constexpr bool kOpensBracketWithoutTrace = true;
  static void request() { SB_write(kDirectInput); }
  static uint8_t take() { return SB_read_data(); }
};

// The plain converters on I/O ports: a byte written to DAPort is the D/A
// converter's new level at once, a read of ADPort returns the A/D
// converter's current sample at once. No command, no status.
struct DaOutput {
  static void announce() {}
  static void send(uint8_t sample) { pc::out(static_cast<uint16_t>(DAPort), sample); }
};

struct AdInput {
  // The A/D routine without trace plots no corner pixel at its start (it
  // still closes the bracket at its end, as the card's routine does).
  static constexpr bool kOpensBracketWithoutTrace = false;
  static void request() {}
  static uint8_t take() { return pc::in(static_cast<uint16_t>(ADPort)); }
};
