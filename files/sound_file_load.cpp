// Loading WAV, AIFF, AU, FLAC, Ogg, MP3 and the other containers libsndfile
// knows. The library reads the open stream through its virtual I/O, so it
// never sees a file name and never guesses a headerless format from one; a
// result it still calls headerless (raw) is refused, and the caller loads the
// bytes as raw samples as before. Decoding goes through 16-bit integers only.
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "files/decoder_silence.h"
#include "files/load_state.h"
#include "files/sound_file_format.h"
#include "files/sound_file_io.h"
#include "store/buffers.h"
#include "store/sample_rate.h"

namespace {

// Values (frames x channels) decoded per library call.
constexpr sf_count_t kValuesPerCall = 16384;

// Runs one library call with standard error silenced.
template <typename Call>
auto silenced(Call call) {
  DecoderSilence silence;
  return call();
}

// Closes the library's handle on every way out.
struct Decoder {
  SNDFILE* sf;
  ~Decoder() {
    if (sf) silenced([this] { return sf_close(sf); });
  }
  sf_count_t read(std::vector<short>& values, sf_count_t frames) {
    return silenced([&] { return sf_readf_short(sf, values.data(), frames); });
  }
};

// Frames of interleaved 16-bit values to unsigned samples. Mono and stereo
// get their own loops so the division by the channel count is a constant.
template <int64_t kChannels>
void convert_fixed(const short* value, uint64_t frames, uint8_t* out) {
  for (uint64_t i = 0; i < frames; ++i, value += kChannels) {
    int64_t sum = 0;
    for (int64_t k = 0; k < kChannels; ++k) sum += value[k];
    out[i] = sample_from_int16_sum(sum, kChannels);
  }
}

void convert(const short* value, uint64_t frames, int64_t channels, uint8_t* out) {
  if (channels == 1) return convert_fixed<1>(value, frames, out);
  if (channels == 2) return convert_fixed<2>(value, frames, out);
  for (uint64_t i = 0; i < frames; ++i, value += channels) {
    int64_t sum = 0;
    for (int64_t k = 0; k < channels; ++k) sum += value[k];
    out[i] = sample_from_int16_sum(sum, channels);
  }
}

bool is_voice_file(std::FILE* f) {
  std::rewind(f);
  char magic[4];
  return std::fread(magic, 1, sizeof magic, f) == sizeof magic &&
         std::memcmp(magic, "Crea", 4) == 0;
}

}  // namespace

bool decode_sound_file(std::FILE* f, uint8_t mode, VocMelder melde) {
  if (VOCp == nullptr || VOClength == 0) return false;
  // A voice file is read by its own block rules, whatever else it might be.
  if (is_voice_file(f)) return false;
  std::rewind(f);

  SF_VIRTUAL_IO io = sound_file_io();
  SoundFileStream stream{f};
  SF_INFO info{};
  Decoder decoder{silenced([&] { return sf_open_virtual(&io, SFM_READ, &info, &stream); })};
  if (decoder.sf == nullptr) return false;
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RAW || info.channels < 1) return false;
  // Floating-point data beyond full scale is clipped, not wrapped round.
  sf_command(decoder.sf, SFC_SET_CLIPPING, nullptr, SF_TRUE);

  const sf_count_t channels = info.channels;
  const sf_count_t frames_per_call = std::max<sf_count_t>(1, kValuesPerCall / channels);
  std::vector<short> values(static_cast<size_t>(frames_per_call * channels));

  // The first frames decide: a file that promises samples and gives none,
  // or that reports an error at once, is not readable and loads as raw.
  sf_count_t frames = decoder.read(values, frames_per_call);
  if (frames <= 0 && (info.frames > 0 || sf_error(decoder.sf) != SF_ERR_NO_ERROR)) return false;

  const uint64_t base = load_base(mode);
  // At most VOClength - 1 samples, as for a raw file, and none past the buffer.
  const uint64_t room = base < VOClength ? VOClength - base : 0;
  const uint64_t limit = std::min<uint64_t>(VOClength - 1, room);

  PlaySpeed = sample_rate_in_range(info.samplerate);
  if (mode != 1) clear_new_recording();

  // Frames decoded so far. Decoding goes on past the stored ones only until
  // it is known whether the file holds VOClength or more (then it is cut).
  uint64_t decoded = 0;
  while (frames > 0 && decoded < VOClength) {
    if (decoded < limit) {
      const uint64_t count = std::min<uint64_t>(static_cast<uint64_t>(frames), limit - decoded);
      convert(values.data(), count, channels, VOCp + base + decoded);
    }
    decoded = std::min<uint64_t>(decoded + static_cast<uint64_t>(frames), VOClength);
    if (decoded < VOClength) frames = decoder.read(values, frames_per_call);
  }
  const uint64_t stored = std::min(decoded, limit);

  set_recording_end(mode, base, stored);
  if (decoded >= VOClength && melde) melde(VocMeldung::gekuerzt);
  set_new_selection(mode);
  return true;
}
