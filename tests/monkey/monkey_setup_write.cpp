// Writes a planned setup to disk: the folders, zirpen.ini, the pictures, the
// sound files (libsndfile for the containers, voice files and raw samples
// by hand) and the recording input.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "host/headless/test_run.h"
#include "tests/monkey/monkey_random.h"
#include "tests/monkey/monkey_setup.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

// A voiced stretch with noise, as 16-bit values.
std::vector<short> sound(uint64_t seed, uint32_t samples, uint32_t rate_hz) {
  // Each sound has its own generator, so its content depends only on the arguments and not on what
  // was written before.
  Random r(seed);
  std::vector<short> pcm(samples);
  const double pitch_hz = 80.0 + r.below(400);
  for (uint32_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    // The second factor swells between 0 and 1 about every two seconds, so loud and quiet
    // stretches alternate.
    const double voice = std::sin(2 * std::numbers::pi * pitch_hz * t) * (0.5 + 0.5 * std::sin(3 * t));
    const double noise = (static_cast<int>(r.below(2001)) - 1000) / 4000.0;
    // Voice and noise reach at most 0.7 + 0.25 = 0.95, which scales to 30400 and stays within 16
    // bits.
    pcm[i] = static_cast<short>(std::lround(std::clamp(voice * 0.7 + noise, -1.0, 1.0) * 32000));
  }
  return pcm;
}

std::vector<uint8_t> bytes_of(const std::vector<short>& pcm) {
  std::vector<uint8_t> out(pcm.size());
  // Keeps the high byte and moves the zero line to 128, as unsigned 8-bit samples need: 0 becomes
  // 128, -32768 becomes 0, 32767 becomes 255.
  for (size_t i = 0; i < pcm.size(); ++i) out[i] = static_cast<uint8_t>((pcm[i] >> 8) + 128);
  return out;
}

void write_bytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one check covers both steps.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void write_container(const fs::path& path, int format, const std::vector<short>& pcm,
                     uint32_t rate_hz) {
  SF_INFO info{};
  info.samplerate = static_cast<int>(rate_hz);
  info.channels = 1;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (f == nullptr) throw std::runtime_error("cannot write " + path.string());
  // The samples are handed over as 16-bit values for each format; libsndfile converts them for the
  // 8-bit ones.
  sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  sf_close(f);
}

// A voice file of one sound-data block; damaged: a block of an unknown type
// follows the first.
std::vector<uint8_t> voice_file(const std::vector<uint8_t>& samples, uint32_t rate_hz,
                                bool damaged) {
  std::vector<uint8_t> v;
  const char header[] = "Creative Voice File\x1A";
  // The text and its end mark are 20 bytes; the literal's terminating zero must stay out.
  v.insert(v.end(), header, header + 20);
  for (uint8_t b : {0x1A, 0x00, 0x0A, 0x01, 0x29, 0x11}) v.push_back(b);
  // The block length counts the rate byte and the zero byte after it as well as the samples. It is
  // stored low byte first in three bytes: 60000 samples give 60002, written as 62 EA 00.
  const uint32_t length = static_cast<uint32_t>(samples.size()) + 2;
  for (uint8_t b : {uint8_t{1}, uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16)}) {
    v.push_back(b);
  }
  // The rate is stored as a rounded-down period in microseconds, taken from 256: 8000 Hz gives 256
  // - 125 = 131, 44100 Hz gives 256 - 22 = 234. A rate such as 2000 would not fit the byte.
  v.push_back(static_cast<uint8_t>(256 - 1000000 / rate_hz));
  v.push_back(0);
  v.insert(v.end(), samples.begin(), samples.end());
  if (damaged) {
    // The length, 0x10, matches the 16 bytes that follow, so only the type is wrong and a reader
    // can still step over the block.
    for (uint8_t b : {0x42, 0x10, 0x00, 0x00}) v.push_back(b);
    for (int i = 0; i < 16; ++i) v.push_back(static_cast<uint8_t>(i * 13));
  }
  v.push_back(0);
  return v;
}

void write_file(const fs::path& folder, const PlannedFile& f, uint64_t seed) {
  const fs::path path = folder / f.name;
  const std::vector<short> pcm = sound(seed, f.samples, f.rate_hz);
  switch (f.kind) {
    case FileKind::kWav8:
      write_container(path, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, pcm, f.rate_hz);
      break;
    case FileKind::kWav16:
      write_container(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, pcm, f.rate_hz);
      break;
    case FileKind::kFlac:
      write_container(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, pcm, f.rate_hz);
      break;
    case FileKind::kAiff:
      write_container(path, SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, pcm, f.rate_hz);
      break;
    case FileKind::kVoc:
    case FileKind::kDamagedVoc:
      write_bytes(path, voice_file(bytes_of(pcm), f.rate_hz, f.kind == FileKind::kDamagedVoc));
      break;
    case FileKind::kRaw: {
      Random r(seed);
      // One random byte per sample and no header, so the file's size equals its sample count.
      std::vector<uint8_t> bytes(f.samples);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(r.next());
      write_bytes(path, bytes);
      break;
    }
    case FileKind::kEmpty:
      write_bytes(path, {});
      break;
  }
}

}  // namespace

MonkeyFolder write_setup(const MonkeySetup& setup, const std::string& pictures_dir) {
  MonkeyFolder folder;
  folder.base = host::testing::make_temp_folder("monkey");
  const fs::path base(folder.base);
  const fs::path run = base / "a" / "b";
  folder.run = run.string();
  folder.audio_in = (base / "audio" / "in.wav").string();
  folder.audio_out = (base / "audio" / "out.wav").string();
  folder.screens = (base / "screens").string();
  // Must come before any writing, since opening or copying a file does not create its folder; "a"
  // and "b" are made on the way.
  for (const fs::path& p : {run / "sub", run / "samples", base / "audio", base / "screens"}) {
    fs::create_directories(p);
  }
  std::ofstream(run / "zirpen.ini", std::ios::binary) << setup.ini;
  for (const char* name : {"zirpen.000", "zirpen.001", "zirpen.002"}) {
    // Throws when a picture is missing, so a wrong pictures_dir ends the run before the editor
    // starts.
    fs::copy_file(fs::path(pictures_dir) / name, run / name);
  }
  // Files take the seeds after this in list order: run 2 uses 2001, 2002 and so on. A plan holds
  // at most 227 files, so neighbouring runs do not share sounds.
  uint64_t file_seed = setup.seed * 1000;
  for (const PlannedFile& f : setup.files) {
    const fs::path where = run / f.folder;
    // Needed for "many", which is not among the folders made above; for an existing folder it does
    // nothing.
    fs::create_directories(where);
    write_file(where, f, ++file_seed);
  }
  write_container(folder.audio_in, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                  sound(setup.seed + 1, setup.input_samples, setup.input_rate_hz),
                  setup.input_rate_hz);
  return folder;
}

void remove_folder(const MonkeyFolder& folder) {
  std::error_code ignored;
  // An empty base means no folder was made. A failed removal is passed over without throwing, so
  // cleaning up cannot replace the run's result with an exception.
  if (!folder.base.empty()) fs::remove_all(folder.base, ignored);
}

}  // namespace monkey
