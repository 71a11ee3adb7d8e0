// Encodes a sound file in one of the lossy formats libsndfile writes (Ogg
// Vorbis, Ogg Opus, MP3) with the system's libsndfile and its codecs: the
// files the browser check of loading them (tests/web/codecs.test.js) brings
// into the page, made at test time from a tone the check writes as WAV.
//   zirpen_sound_encode INPUT OUTPUT vorbis|opus|mp3
#include <sndfile.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Encoding {
  const char* name;
  int format;
};

constexpr Encoding kEncodings[] = {
    {"vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {"opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
    {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
};

constexpr sf_count_t kFramesPerCall = 4096;

// Closes a handle on every way out.
struct File {
  SNDFILE* sf;
  ~File() {
    if (sf) sf_close(sf);
  }
};

int fail(const char* what, SNDFILE* sf) {
  std::fprintf(stderr, "zirpen_sound_encode: %s: %s\n", what, sf_strerror(sf));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const Encoding* encoding = nullptr;
  for (const Encoding& e : kEncodings) {
    if (argc == 4 && std::strcmp(argv[3], e.name) == 0) encoding = &e;
  }
  if (encoding == nullptr) {
    std::fprintf(stderr, "usage: zirpen_sound_encode INPUT OUTPUT vorbis|opus|mp3\n");
    return 2;
  }

  SF_INFO in_info{};
  File in{sf_open(argv[1], SFM_READ, &in_info)};
  if (in.sf == nullptr) return fail(argv[1], nullptr);
  SF_INFO out_info{};
  out_info.samplerate = in_info.samplerate;
  out_info.channels = in_info.channels;
  out_info.format = encoding->format;
  File out{sf_open(argv[2], SFM_WRITE, &out_info)};
  if (out.sf == nullptr) return fail(argv[2], nullptr);

  std::vector<short> values(static_cast<size_t>(kFramesPerCall * in_info.channels));
  for (;;) {
    const sf_count_t frames = sf_readf_short(in.sf, values.data(), kFramesPerCall);
    if (frames <= 0) break;
    if (sf_writef_short(out.sf, values.data(), frames) != frames) return fail(argv[2], out.sf);
  }
  if (sf_error(in.sf) != SF_ERR_NO_ERROR) return fail(argv[1], in.sf);
  // The encoders write their last pages and frames when the file closes.
  const int closed = sf_close(out.sf);
  out.sf = nullptr;
  if (closed != 0) return fail(argv[2], nullptr);
  return 0;
}
