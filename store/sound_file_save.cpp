// Writing a stretch of the edit buffer as an 8-bit mono WAV, FLAC or AIFF
// file through libsndfile, and the choice of format by the name's ending.
// The library writes to the save's temporary file through its virtual I/O,
// so every failed write is seen here, also those of the header it rewrites
// when the file is closed.
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "store/file_write.h"
#include "store/sound_file_format.h"

namespace {

// Samples converted and handed to the library per call.
constexpr uint32_t kStueck = 65536;

struct Ziel {
  int fd;
  bool fehler;
};

Ziel& ziel(void* nutzer) { return *static_cast<Ziel*>(nutzer); }

sf_count_t ziel_laenge(void* nutzer) {
  struct stat info {};
  if (::fstat(ziel(nutzer).fd, &info) != 0) return -1;
  return info.st_size;
}

sf_count_t ziel_suchen(sf_count_t offset, int woher, void* nutzer) {
  return ::lseek(ziel(nutzer).fd, static_cast<off_t>(offset), woher);
}

sf_count_t ziel_lesen(void* daten, sf_count_t count, void* nutzer) {
  sf_count_t gelesen = 0;
  while (gelesen < count) {
    const ssize_t n = ::read(ziel(nutzer).fd, static_cast<char*>(daten) + gelesen,
                             static_cast<size_t>(count - gelesen));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    gelesen += n;
  }
  return gelesen;
}

sf_count_t ziel_schreiben(const void* daten, sf_count_t count, void* nutzer) {
  if (count <= 0) return 0;
  Ziel& z = ziel(nutzer);
  const uint64_t geschrieben = alles_schreiben(z.fd, daten, static_cast<uint64_t>(count));
  if (geschrieben < static_cast<uint64_t>(count)) z.fehler = true;
  return static_cast<sf_count_t>(geschrieben);
}

sf_count_t ziel_position(void* nutzer) { return ::lseek(ziel(nutzer).fd, 0, SEEK_CUR); }

int sf_format(KlangFormat format) {
  switch (format) {
    case KlangFormat::wav:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    case KlangFormat::flac:
      return SF_FORMAT_FLAC | SF_FORMAT_PCM_S8;
    case KlangFormat::aiff:
      return SF_FORMAT_AIFF | SF_FORMAT_PCM_S8;
    case KlangFormat::voc:
      break;
  }
  return 0;
}

bool endet_mit(const std::string& name, const char* endung) {
  const std::string e = endung;
  if (name.size() < e.size()) return false;
  return std::equal(
      e.begin(), e.end(), name.end() - static_cast<std::ptrdiff_t>(e.size()),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

KlangFormat klang_format(const std::string& pfad) {
  const auto trenner = pfad.find_last_of('/');
  const std::string name = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
  if (endet_mit(name, ".wav")) return KlangFormat::wav;
  if (endet_mit(name, ".flac")) return KlangFormat::flac;
  if (endet_mit(name, ".aif") || endet_mit(name, ".aiff")) return KlangFormat::aiff;
  return KlangFormat::voc;
}

bool klang_schreiben(int fd, KlangFormat format, const uint8_t* samples, uint32_t n,
                     uint32_t rate_hz) {
  const int sf_fmt = sf_format(format);
  // libsndfile takes the rate as an int; 0 is no rate.
  if (sf_fmt == 0 || rate_hz == 0 || rate_hz > INT32_MAX) return false;
  if (format == KlangFormat::flac && rate_hz > kFlacRateMax) return false;

  SF_INFO info{};
  info.samplerate = static_cast<int>(rate_hz);
  info.channels = 1;
  info.format = sf_fmt;
  Ziel z{fd, false};
  SF_VIRTUAL_IO io{ziel_laenge, ziel_suchen, ziel_lesen, ziel_schreiben, ziel_position};
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &z);
  if (sf == nullptr) return false;

  std::vector<short> werte(std::min(n, kStueck));
  bool gut = true;
  for (uint32_t pos = 0; gut && pos < n;) {
    const uint32_t anzahl = std::min(n - pos, kStueck);
    for (uint32_t i = 0; i < anzahl; ++i) werte[i] = klang_wert(samples[pos + i]);
    gut = sf_write_short(sf, werte.data(), anzahl) == anzahl && !z.fehler;
    pos += anzahl;
  }
  gut = (sf_close(sf) == 0) && gut;
  return gut && !z.fehler;
}
