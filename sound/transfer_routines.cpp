// The twelve device routines: one playback loop and one recording loop,
// instantiated by device (the exchange of one sample) and trace.
#include "sound/transfer_routines.h"

#include "sound/sample_exchange.h"
#include "sound/transfer_loops.h"

// One sweep covers columns 1 to 638, so left Ctrl and Scroll Lock are looked at once every 638
// samples, about 53 ms apart at 12000 samples per second.
void SB_play0(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  play_samples<DspOutput, BigTrace>(first, end, period_ticks);
}

// A sweep from column 480 to 638 lasts 159 samples, so a stop takes effect sooner than with the
// big trace. Ending the loop also clears the small window.
void SB_play1(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  play_samples<DspOutput, SmallTrace>(first, end, period_ticks);
}

// No bracket is opened here; the columns still count from 1, which keeps the key checks 638
// samples apart.
void SB_play2(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  play_samples<DspOutput, PlayNoTrace>(first, end, period_ticks);
}

void DA_play0(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  play_samples<DaOutput, BigTrace>(first, end, period_ticks);
}

void DA_play1(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  play_samples<DaOutput, SmallTrace>(first, end, period_ticks);
}

void DA_play2(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  play_samples<DaOutput, PlayNoTrace>(first, end, period_ticks);
}

// The end is tested after the store, so a caller passing end equal to first still gets one byte
// written.
uint32_t SB_digi0(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  return record_samples<DspInput, BigTrace>(first, end, period_ticks);
}

uint32_t SB_digi1(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  return record_samples<DspInput, SmallTrace>(first, end, period_ticks);
}

// RecordNoTrace shares first column 480 with SmallTrace, and that match makes restore_after_sweep
// clear the small window although no dots were drawn.
uint32_t SB_digi2(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  return record_samples<DspInput, RecordNoTrace>(first, end, period_ticks);
}

uint32_t AD_digi0(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  return record_samples<AdInput, BigTrace>(first, end, period_ticks);
}

uint32_t AD_digi1(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  return record_samples<AdInput, SmallTrace>(first, end, period_ticks);
}

uint32_t AD_digi2(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  return record_samples<AdInput, RecordNoTrace>(first, end, period_ticks);
}
