// The commands around the transfers: playing a range, recording into the
// edit buffer, and the oscilloscope. Each prepares the screen, runs the
// routine for the configured device and trace mode, and redraws afterwards.
#pragma once

#include <cstdint>

// Plays first .. end - 1 of the edit buffer or the clipboard at PlaySpeed,
// again and again in repeat mode until the left Ctrl key is held; Scroll
// Lock marks taken while the edit buffer plays become the selection.
void Abspielen(uint8_t* first, uint8_t* end);
// Runs the playback routine of OUTsound for trace routine `mode` (0 big,
// 1 small, 2 none); nothing without a driver for the device.
void play(const uint8_t* first, const uint8_t* end, uint32_t period_ticks, uint8_t mode);

// Records into the edit buffer from offset start, ending before offset end
// or when stopped; VOClast grows to cover what was stored.
void Digital(uint32_t start, uint32_t end);
// Runs the recording routine of INsound for trace routine `mode`; returns
// the number of samples stored (0 without a driver for the device).
uint32_t digi(uint8_t* first, const uint8_t* end, uint32_t period_ticks, uint8_t mode);

// The oscilloscope: shows the input live across the waveform area until the
// left Ctrl key is held. The key (1 "o", 2 "O", or the mouse button) does not
// change what happens.
void Oszi(uint16_t key);
// The free-running input loops of the oscilloscope; buffer holds at least
// 639 entries, the sample last drawn in each column.
void SB_oszi0(uint8_t* buffer);
void AD_oszi0(uint8_t* buffer);
