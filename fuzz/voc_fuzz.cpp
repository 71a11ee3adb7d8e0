// Fuzzes the sound-file loader: any bytes, loaded as a new recording or into
// the recording at any selection start, into a small fixed edit buffer, as a
// voice file, through libsndfile (WAV, FLAC, Ogg, MP3, ...) or as raw bytes.
// The address sanitizer catches every read or write outside the buffer; the
// checks below catch broken shared state. voc_seeds writes small files of
// the formats libsndfile decodes, which the fuzzer could not find alone (the
// library is not instrumented).
//
// Input: byte 0 picks the mode (bit 0: load into the recording), bytes 1-2
// give Auss0 (little-endian, may lie behind the buffer), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "store/buffers.h"
#include "files/sound_file_format.h"
#include "store/sample_rate.h"
#include "files/voc_load.h"

namespace {

constexpr uint32_t kPuffer = 4096;
constexpr uint8_t kLeerWert = 0x5A;

void still(VocMeldung) {}

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  static const bool bereit = allocate_buffers(kPuffer, 16);
  pruefe(bereit);
  init_selection_state();
  for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = kLeerWert;
  const uint8_t mode = (data[0] & 1) ? 1 : 2;
  Auss0 = static_cast<uint32_t>(data[1] | data[2] << 8);
  Auss1 = Auss0 + 1;
  VOClast = data[0] >> 1;
  const uint32_t last_vorher = VOClast;
  const uint32_t auss0_vorher = Auss0;

  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 3), size - 3, "rb");
  if (f == nullptr) return 0;
  const uint8_t ergebnis = load_stream(f, mode, still);
  std::fclose(f);

  pruefe(ergebnis <= 1);
  pruefe(VOClast <= VOClength);
  pruefe(Zoom[1][0] == VOClast);
  // Voice files give 3906..1000000, decoded files are brought into the
  // timer's range.
  pruefe(sample_rate_usable(PlaySpeed));
  if (mode == 1) {
    pruefe(VOClast >= last_vorher);
    pruefe(Auss0 == auss0_vorher);
    // Nothing before the selection start is touched.
    for (uint32_t i = 0; i < auss0_vorher && i < VOClength; ++i) pruefe(VOCp[i] == kLeerWert);
  } else {
    // A raw or voice file counts its bytes, a decoded one its samples (a
    // compressed file can hold more samples than bytes): both at most
    // VOClength - 1.
    pruefe(VOClast < VOClength);
    // Only a voice file's format error leaves the selection as it was.
    if (ergebnis == 0) pruefe(Auss0 == 0 && Auss1 == 1);
  }
  PlaySpeed = defPlaySpeed;
  return 0;
}
