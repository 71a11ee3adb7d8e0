// The device routines of playback and recording. The last digit names the
// trace: 0 big trace over the waveform area, 1 small trace in the right-hand
// area, 2 no trace. SB_ routines drive the Sound Blaster's DSP, DA_/AD_ the
// converters on DAPort/ADPort. Each takes the address of the first sample,
// the address one past the last and the sample period in timer ticks (only
// its low 16 bits count).
#pragma once

#include <cstdint>

// Playback: plays until the next sample is the end, or until the left Ctrl
// key is seen held at a sweep start; Scroll Lock switched on and off at
// sweep starts sets Aussx0 and Aussx1. The caller keeps end - first > 3.
void SB_play0(const uint8_t* first, const uint8_t* end, uint32_t period_ticks);
void SB_play1(const uint8_t* first, const uint8_t* end, uint32_t period_ticks);
void SB_play2(const uint8_t* first, const uint8_t* end, uint32_t period_ticks);
void DA_play0(const uint8_t* first, const uint8_t* end, uint32_t period_ticks);
void DA_play1(const uint8_t* first, const uint8_t* end, uint32_t period_ticks);
void DA_play2(const uint8_t* first, const uint8_t* end, uint32_t period_ticks);

// Recording: stores samples from first on while the next address is below
// end (at least one, unless the left Ctrl key is held at the start), or until
// the left Ctrl key is seen held at a sweep start; returns the number stored.
// The caller keeps every address it may write inside the edit buffer.
uint32_t SB_digi0(uint8_t* first, const uint8_t* end, uint32_t period_ticks);
uint32_t SB_digi1(uint8_t* first, const uint8_t* end, uint32_t period_ticks);
uint32_t SB_digi2(uint8_t* first, const uint8_t* end, uint32_t period_ticks);
uint32_t AD_digi0(uint8_t* first, const uint8_t* end, uint32_t period_ticks);
uint32_t AD_digi1(uint8_t* first, const uint8_t* end, uint32_t period_ticks);
uint32_t AD_digi2(uint8_t* first, const uint8_t* end, uint32_t period_ticks);
