/*
 * Turns sound files into one channel of doubles for the checks, and makes and writes 16-bit test
 * signals. The raw readers load the whole file as bytes and decode them by hand, independent of
 * the machine's byte order; other formats go through libsndfile. Several channels are averaged
 * into one. The readers return nullopt when a file cannot be opened.
 */
#include "tools/sound_compare/sound_files.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace sound_check {

namespace {

std::optional<std::vector<char>> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep the first argument from being parsed as a function declaration. An
  // empty file gives an empty vector, not nullopt.
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::vector<double>> read_raw_s16(const std::string& path, int channels) {
  const auto bytes = read_bytes(path);
  if (!bytes || channels < 1) return std::nullopt;
  const size_t frame_bytes = 2 * static_cast<size_t>(channels);
  // The division drops an incomplete frame at the end: 10 bytes of stereo make 2 frames.
  std::vector<double> mono(bytes->size() / frame_bytes);
  for (size_t f = 0; f < mono.size(); ++f) {
    double sum = 0;
    for (size_t c = 0; c < static_cast<size_t>(channels); ++c) {
      const size_t at = f * frame_bytes + 2 * c;
      // char may be signed; without the cast a low byte of 0x80 or more would extend its sign over
      // the high byte.
      const auto low = static_cast<uint8_t>((*bytes)[at]);
      const auto high = static_cast<uint8_t>((*bytes)[at + 1]);
      // Bytes FF FF combine to 65535, which the cast turns into -1.
      sum += static_cast<int16_t>(low | high << 8);
    }
    mono[f] = sum / channels;
  }
  return mono;
}

std::optional<std::vector<double>> read_sound_file(const std::string& path, int& rate_hz) {
  // libsndfile expects the info zeroed before opening a file to read.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::nullopt;
  std::vector<short> interleaved(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t got = sf_readf_short(file, interleaved.data(), info.frames);
  sf_close(file);
  rate_hz = info.samplerate;
  // Sized by the frames really read, which can be fewer than the header announces.
  std::vector<double> mono(static_cast<size_t>(got));
  const auto channels = static_cast<size_t>(info.channels);
  for (size_t f = 0; f < mono.size(); ++f) {
    double sum = 0;
    for (size_t c = 0; c < channels; ++c) sum += interleaved[f * channels + c];
    mono[f] = sum / static_cast<double>(channels);
  }
  return mono;
}

std::optional<std::vector<double>> read_raw_u8(const std::string& path) {
  const auto bytes = read_bytes(path);
  if (!bytes) return std::nullopt;
  std::vector<double> samples(bytes->size());
  // Byte 0 becomes -128 and byte 255 becomes 127.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>((*bytes)[i]) - 128.0;
  return samples;
}

bool write_raw_s16(const std::string& path, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  for (const int16_t s : samples) {
    // Split as unsigned, low byte first: -2 is 0xFFFE and is written as FE FF.
    const auto u = static_cast<uint16_t>(s);
    out.put(static_cast<char>(u & 0xFF));
    out.put(static_cast<char>(u >> 8));
  }
  // A failed open leaves the stream in error, so the puts do nothing and the result is false.
  return static_cast<bool>(out);
}

std::vector<int16_t> sine_frames(double seconds, int rate_hz, int channels, double frequency_hz,
                                 double amplitude) {
  const auto frames = static_cast<size_t>(seconds * rate_hz);
  std::vector<int16_t> samples;
  samples.reserve(frames * static_cast<size_t>(channels));
  for (size_t f = 0; f < frames; ++f) {
    // The phase is computed afresh from the frame number, so rounding errors do not add up over a
    // long tone.
    const double x = amplitude * std::sin(2 * std::numbers::pi * frequency_hz * static_cast<double>(f) / rate_hz);
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<int16_t>(std::lround(x)));
  }
  return samples;
}

std::vector<int16_t> click_frames(int rate_hz, int channels, int16_t level) {
  // At 48000 Hz this is 96 loud frames, followed by 960 quiet ones.
  const size_t loud = static_cast<size_t>(rate_hz) / 500;
  const size_t quiet = static_cast<size_t>(rate_hz) / 50;
  std::vector<int16_t> samples((loud + quiet) * static_cast<size_t>(channels), 0);
  for (size_t i = 0; i < loud * static_cast<size_t>(channels); ++i) samples[i] = level;
  return samples;
}

}  // namespace sound_check
