// Sound files other than voice files (WAV, AIFF, AU, FLAC, Ogg, MP3, ...),
// read and written through libsndfile: the choice of format by name when
// saving, and the conversion between the library's 16-bit integers and the
// editor's unsigned 8-bit samples.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "files/voc_load.h"

// FLAC's frame header cannot carry a higher rate.
inline constexpr uint32_t kFlacRateMax = 655350;

// The format a save writes, chosen by the name's ending (any case).
enum class SoundFileFormat : uint8_t { voc, wav, flac, aiff };

// ".wav" -> wav, ".flac" -> flac, ".aif"/".aiff" -> aiff, anything else
// (including a name without an ending) -> voc. Looks only at the last path
// component.
SoundFileFormat save_format(const std::string& path);

// The unsigned sample of `channels` 16-bit values summed to `sum`: their mean
// divided by 256, rounded with halves away from zero, plus 128, clamped to
// 0..255. The decoder's 0 becomes 128; an 8-bit file's values come back
// exactly. channels must be at least 1.
inline uint8_t sample_from_int16_sum(int64_t sum, int64_t channels) {
  const int64_t divisor = 256 * channels;
  const int64_t magnitude = sum < 0 ? -sum : sum;
  int64_t q = (2 * magnitude + divisor) / (2 * divisor);
  if (sum < 0) q = -q;
  const int64_t u = 128 + q;
  return static_cast<uint8_t>(u < 0 ? 0 : u > 255 ? 255 : u);
}

// The 16-bit value written for an unsigned sample: (u - 128) * 256, which
// every 8-bit format stores exactly.
inline int16_t int16_from_sample(uint8_t u) { return static_cast<int16_t>((u - 128) * 256); }

// Loads an open file that is not a voice file ("Crea") and whose container
// libsndfile recognises: mode 1 from Auss0 on into the recording, any other
// mode as a new recording; the file's rate is brought into the sample
// clock's range. Returns false, touching nothing (not the buffer, not the
// shared state), when the file is a voice file, is not recognised, is
// recognised as headerless (raw) data, or cannot be read at all; the caller
// then loads it as before. The stream's position is undefined after.
bool decode_sound_file(std::FILE* file, uint8_t mode, VocMelder melde);

// Writes n samples as an 8-bit mono file of the format (not voc) at rate_hz
// to fd, which must be a freshly created, seekable, empty file. Returns false
// when the format cannot hold the rate or any write fails.
bool encode_sound_file(int fd, SoundFileFormat format, const uint8_t* samples, uint32_t n,
                       uint32_t rate_hz);
