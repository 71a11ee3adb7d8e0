// What every load does to the shared state around the samples it reads:
// where it writes, how a new recording is cleared, and the recording's end,
// window and selection afterwards. Mode 1 loads into the recording from Auss0
// on; any other mode loads a new recording.
#pragma once

#include <cstdint>

#include "store/buffers.h"
#include "store/fill.h"

// The first sample a load writes.
inline uint64_t load_base(uint8_t mode) { return mode == 1 ? Auss0 : 0; }

// A new recording starts at zoom level 0 on silence, in whole 4-byte units
// one short of the buffer's end: the last 4 to 7 bytes keep what they held.
inline void clear_new_recording() {
  ZoomNr = 0;
  const uint32_t units = VOClength / 4;
  if (units > 0) fill(VOCp, units - 1, 0x7F7F7F7Fu);
}

// The recording's end once `count` samples are loaded from base on: a new
// recording ends there, a recording loaded into only grows (up to the
// buffer's end). The window of zoom level 0 ends with it.
inline void set_recording_end(uint8_t mode, uint64_t base, uint64_t count) {
  if (mode != 1) {
    VOClast = static_cast<uint32_t>(count);
  } else {
    uint64_t last = base + count;
    if (last > VOClength) last = VOClength;
    if (last > VOClast) VOClast = static_cast<uint32_t>(last);
  }
  Zoom[1][0] = VOClast;
}

// A new recording starts with the selection 0..1.
inline void set_new_selection(uint8_t mode) {
  if (mode != 1) {
    Auss0 = 0;
    Auss1 = 1;
  }
}
