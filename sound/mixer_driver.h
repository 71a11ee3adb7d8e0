// Sound Blaster Pro mixer access: single registers through the index and data
// ports, and the whole set of volumes and input/output settings at once.
#pragma once

#include <cstdint>

// Mixer register numbers the editor uses.
inline constexpr uint8_t kMixMaster = 0x02;        // master, written in full
inline constexpr uint8_t kMixVoc = 0x04;           // digitised sound
inline constexpr uint8_t kMixCd = 0x08;            // CD, one level on both sides
inline constexpr uint8_t kMixMic = 0x0A;           // microphone, half the program's level
inline constexpr uint8_t kMixInput = 0x0C;         // input setting (ADC)
inline constexpr uint8_t kMixOutput = 0x0E;        // output setting (ADC1)
inline constexpr uint8_t kMixLine = 0x2E;          // line-in
inline constexpr uint8_t kMixMasterSlider = 0x32;  // master, written by its slider

// Reads one mixer register. Without a found card the ports are not touched
// and the result is 0xFF, as from an empty port.
uint8_t GetMixPort(uint8_t reg);
// Writes one mixer register; without a found card only the caller's globals
// change.
void SetMixPort(uint8_t reg, uint8_t value);

// fromCard nonzero: the volume globals, ADC and ADC1 take the mixer's values.
// Zero: the globals are written to the mixer (registers 0x02, 0x04, 0x2E,
// 0x08, 0x0A, 0x0C, 0x0E in this order).
void SetVOL(uint8_t fromCard);
