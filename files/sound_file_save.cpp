// Writing a stretch of the edit buffer as an 8-bit mono WAV, FLAC or AIFF
// file through libsndfile, and the choice of format by the name's ending.
// The library writes to the save's temporary file through its virtual I/O,
// so every failed write is seen here, also those of the header it rewrites
// when the file is closed.
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "files/sound_file_format.h"
#include "files/sound_file_io.h"

namespace {

// Samples converted and handed to the library per call.
constexpr uint32_t kSamplesPerCall = 65536;

int library_format(SoundFileFormat format) {
  switch (format) {
    case SoundFileFormat::wav:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    case SoundFileFormat::flac:
      return SF_FORMAT_FLAC | SF_FORMAT_PCM_S8;
    case SoundFileFormat::aiff:
      return SF_FORMAT_AIFF | SF_FORMAT_PCM_S8;
    case SoundFileFormat::voc:
      break;
  }
  return 0;
}

bool ends_with(const std::string& name, const char* ending) {
  const std::string e = ending;
  if (name.size() < e.size()) return false;
  return std::equal(
      e.begin(), e.end(), name.end() - static_cast<std::ptrdiff_t>(e.size()),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Hands the samples to the library in pieces; false when one is not taken.
bool write_samples(SNDFILE* sf, const uint8_t* samples, uint32_t n) {
  std::vector<short> values(std::min(n, kSamplesPerCall));
  for (uint32_t pos = 0; pos < n;) {
    const uint32_t count = std::min(n - pos, kSamplesPerCall);
    for (uint32_t i = 0; i < count; ++i) values[i] = int16_from_sample(samples[pos + i]);
    if (sf_write_short(sf, values.data(), count) != count) return false;
    pos += count;
  }
  return true;
}

}  // namespace

SoundFileFormat save_format(const std::string& path) {
  const auto separator = path.find_last_of('/');
  const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  if (ends_with(name, ".wav")) return SoundFileFormat::wav;
  if (ends_with(name, ".flac")) return SoundFileFormat::flac;
  if (ends_with(name, ".aif") || ends_with(name, ".aiff")) return SoundFileFormat::aiff;
  return SoundFileFormat::voc;
}

bool encode_sound_file(int fd, SoundFileFormat format, const uint8_t* samples, uint32_t n,
                       uint32_t rate_hz) {
  const int sf_format = library_format(format);
  // libsndfile takes the rate as an int; 0 is no rate.
  if (sf_format == 0 || rate_hz == 0 || rate_hz > INT32_MAX) return false;
  if (format == SoundFileFormat::flac && rate_hz > kFlacRateMax) return false;

  // The library writes through a stream of its own on the caller's file,
  // which the caller closes.
  const int own_fd = ::dup(fd);
  if (own_fd < 0) return false;
  std::FILE* out = ::fdopen(own_fd, "wb");
  if (out == nullptr) {
    ::close(own_fd);
    return false;
  }

  SF_INFO info{};
  info.samplerate = static_cast<int>(rate_hz);
  info.channels = 1;
  info.format = sf_format;
  SF_VIRTUAL_IO io = sound_file_io();
  SoundFileStream stream{out};
  bool ok = false;
  if (SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &stream)) {
    ok = write_samples(sf, samples, n) && !stream.write_failed;
    ok = (sf_close(sf) == 0) && ok;
  }
  // Closing the stream writes what it still holds.
  ok = (std::fclose(out) == 0) && ok;
  return ok && !stream.write_failed;
}
