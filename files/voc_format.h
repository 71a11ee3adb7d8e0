// The layout of a Creative Voice File as the editor writes and reads it:
// a 26-byte header, then blocks of one type byte and a 3-byte length.
#pragma once

#include <cstdint>

inline constexpr int kVocHeaderSize = 26;
// Offset of the first sample of the sound-data block in a written file.
inline constexpr int kVocDataOffset = 32;
// Largest value of a block's 3-byte length field.
inline constexpr uint32_t kVocMaxBlockLength = 0xFFFFFF;

enum VocBlockTyp : uint8_t {
  VocEnde = 0,         // terminator
  VocDaten = 1,        // sound data: length, time constant, packing, samples
  VocFortsetzung = 2,  // more samples of the sound data
  VocStille = 3,       // silence: length, 16-bit count - 1, time constant
};

// Time constant of a rate: the low 8 bits of 256 - 1000000 / rate. Rates
// below 3892 do not fit and wrap around; rate 0 gives 0 (the slowest rate a
// file can hold) instead of dividing by zero.
inline uint8_t voc_zeitkonstante(uint32_t rate) {
  if (rate == 0) return 0;
  return static_cast<uint8_t>(256u - 1000000u / rate);
}

// Sample rate of a time constant, 1000000 / (256 - tc), rounded down.
inline uint32_t voc_rate(uint8_t tc) { return 1000000u / (256u - tc); }

// Fills the 26-byte header: "Creative Voice File", 0x1A, header size 26,
// version 1.10 and its check word.
void voc_kopf(uint8_t* out);
