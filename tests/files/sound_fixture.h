// Fixture files of other formats for the sound-file tests, written and read
// back with libsndfile itself.
#pragma once

#include <sndfile.h>

#include <string>
#include <vector>

#include "tests/files/voc_fixture.h"

using Werte = std::vector<short>;

struct KlangDatei {
  int format = 0;  // SF_FORMAT_*, major | subtype
  int kanaele = 1;
  int rate = 8000;
  Werte werte;  // interleaved 16-bit values, frames x channels
};

// Writes the file at path; false when libsndfile refuses.
inline bool write_test_sound_file(const std::string& path, const KlangDatei& d) {
  SF_INFO info{};
  info.samplerate = d.rate;
  info.channels = d.kanaele;
  info.format = d.format;
  SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
  if (sf == nullptr) return false;
  const sf_count_t frames = static_cast<sf_count_t>(d.werte.size()) / d.kanaele;
  const bool gut = sf_writef_short(sf, d.werte.data(), frames) == frames;
  return sf_close(sf) == 0 && gut;
}

// What libsndfile reads back from a file: its header and all values
// (floating-point data clipped at full scale, as the editor reads it).
struct Gelesen {
  bool offen = false;
  SF_INFO info{};
  Werte werte;
};

inline Gelesen read_test_sound_file(const std::string& path) {
  Gelesen g;
  SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &g.info);
  if (sf == nullptr) return g;
  g.offen = true;
  sf_command(sf, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  g.werte.resize(static_cast<size_t>(g.info.frames * g.info.channels));
  const sf_count_t n = sf_readf_short(sf, g.werte.data(), g.info.frames);
  g.werte.resize(static_cast<size_t>(n * g.info.channels));
  sf_close(sf);
  return g;
}

// The 16-bit value an unsigned 8-bit sample stands for.
inline short als_16bit(uint8_t u) { return static_cast<short>((u - 128) * 256); }
