// Writes seed inputs for voc_fuzz into the folder named on the command line:
// small files of the formats libsndfile decodes (written by libsndfile
// itself), one voice file and a raw dump, each behind the fuzzer's 3-byte
// prefix (mode, selection start), once as a new recording and once loaded
// into the recording near the buffer's end.
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Seed {
  const char* name;
  int format;
  int channels;
  int rate_hz;
  int frames;
};

// libsndfile writes the file under a temporary name; its bytes are the seed.
Bytes encode(const Seed& s, const std::string& tmp) {
  SF_INFO info{};
  info.samplerate = s.rate_hz;
  info.channels = s.channels;
  info.format = s.format;
  SNDFILE* sf = sf_open(tmp.c_str(), SFM_WRITE, &info);
  if (sf == nullptr) return {};
  std::vector<short> values(static_cast<size_t>(s.frames * s.channels));
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<short>(20000 * std::sin(0.05 * static_cast<double>(i)));
  sf_writef_short(sf, values.data(), s.frames);
  sf_close(sf);
  std::ifstream in(tmp, std::ios::binary);
  Bytes bytes(std::istreambuf_iterator<char>(in), {});
  std::remove(tmp.c_str());
  return bytes;
}

Bytes voice_file() {
  const std::string text = "Creative Voice File";
  Bytes b(text.begin(), text.end());
  b.insert(b.end(), {0x1A, 26, 0, 0x0A, 0x01, 0x29, 0x11});
  b.insert(b.end(), {1, 12, 0, 0, 173, 0});
  for (int i = 0; i < 10; ++i) b.push_back(static_cast<uint8_t>(128 + 40 * (i % 2)));
  b.push_back(0);
  return b;
}

void write_seed(const std::string& folder, const std::string& name, const Bytes& file) {
  if (file.empty()) {
    std::fprintf(stderr, "voc_seeds: %s not written (libsndfile refused)\n", name.c_str());
    return;
  }
  // New recording from 0, and into the recording from sample 4000 of 4096.
  const Bytes prefixes[] = {{0, 0, 0}, {1 | (50 << 1), 0xA0, 0x0F}};
  for (int k = 0; k < 2; ++k) {
    std::ofstream out(folder + "/" + name + (k == 0 ? "-neu" : "-rein"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(prefixes[k].data()), 3);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: voc_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const Seed seeds[] = {
      {"wav-u8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025, 300},
      {"wav-16-stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 300},
      {"wav-float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 200},
      {"wav-ima-adpcm", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000, 1000},
      {"wav-gsm", SF_FORMAT_WAV | SF_FORMAT_GSM610, 1, 8000, 1000},
      {"aiff-s8", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 1, 22050, 300},
      {"au-ulaw", SF_FORMAT_AU | SF_FORMAT_ULAW, 1, 8000, 300},
      {"caf-16", SF_FORMAT_CAF | SF_FORMAT_PCM_16, 1, 96000, 300},
      {"w64-24", SF_FORMAT_W64 | SF_FORMAT_PCM_24, 3, 48000, 100},
      {"flac-16", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050, 5000},
      {"flac-8-stereo", SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, 2, 8000, 2000},
      {"ogg-vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 8000, 2000},
      {"ogg-opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 8000, 2000},
      {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 8000, 2000},
  };
  const std::string tmp = folder + "/.voc_seeds-" + std::to_string(::getpid()) + ".tmp";
  for (const Seed& s : seeds) write_seed(folder, s.name, encode(s, tmp));
  write_seed(folder, "voc", voice_file());
  write_seed(folder, "raw", Bytes{1, 2, 3, 250, 251, 252, 127, 128});
  return 0;
}
