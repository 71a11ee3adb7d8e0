// What every load does to the shared state around the samples it reads:
// where it writes, how a new recording is cleared, and the recording's end,
// window and selection afterwards. Mode 1 loads into the recording from Auss0
// on; any other mode loads a new recording.
#pragma once

#include <cstdint>

#include "screen/fill.h"
#include "store/buffers.h"

// The first sample a load writes.
inline uint64_t lade_basis(uint8_t mode) { return mode == 1 ? Auss0 : 0; }

// A new recording starts at zoom level 0 on silence, in whole 4-byte units
// one short of the buffer's end: the last 4 to 7 bytes keep what they held.
inline void neue_aufnahme_leeren() {
  ZoomNr = 0;
  const uint32_t einheiten = VOClength / 4;
  if (einheiten > 0) fill(VOCp, einheiten - 1, 0x7F7F7F7Fu);
}

// The recording's end once `anzahl` samples are loaded from base on: a new
// recording ends there, a recording loaded into only grows (up to the
// buffer's end). The window of zoom level 0 ends with it.
inline void aufnahme_ende_setzen(uint8_t mode, uint64_t base, uint64_t anzahl) {
  if (mode != 1) {
    VOClast = static_cast<uint32_t>(anzahl);
  } else {
    uint64_t last = base + anzahl;
    if (last > VOClength) last = VOClength;
    if (last > VOClast) VOClast = static_cast<uint32_t>(last);
  }
  Zoom[1][0] = VOClast;
}

// A new recording starts with the selection 0..1.
inline void neue_auswahl_setzen(uint8_t mode) {
  if (mode != 1) {
    Auss0 = 0;
    Auss1 = 1;
  }
}
