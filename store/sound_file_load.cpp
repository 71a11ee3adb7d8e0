// Loading WAV, AIFF, AU, FLAC, Ogg, MP3 and the other containers libsndfile
// knows. The library reads the open stream through its virtual I/O, so it
// never sees a file name and never guesses a headerless format from one; a
// result it still calls headerless (raw) is refused, and the caller loads the
// bytes as raw samples as before. Decoding goes through 16-bit integers only.
#include <sndfile.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/buffers.h"
#include "store/decoder_silence.h"
#include "store/load_state.h"
#include "store/sound_file_format.h"

namespace {

// Values (frames x channels) decoded per library call.
constexpr sf_count_t kStueckWerte = 16384;

std::FILE* strom(void* nutzer) { return static_cast<std::FILE*>(nutzer); }

sf_count_t strom_laenge(void* nutzer) {
  std::FILE* f = strom(nutzer);
  const off_t jetzt = ftello(f);
  if (jetzt < 0 || fseeko(f, 0, SEEK_END) != 0) return -1;
  const off_t ende = ftello(f);
  if (fseeko(f, jetzt, SEEK_SET) != 0) return -1;
  return ende;
}

sf_count_t strom_suchen(sf_count_t offset, int woher, void* nutzer) {
  std::FILE* f = strom(nutzer);
  if (fseeko(f, static_cast<off_t>(offset), woher) != 0) return -1;
  return ftello(f);
}

sf_count_t strom_lesen(void* ziel, sf_count_t count, void* nutzer) {
  if (count <= 0) return 0;
  return static_cast<sf_count_t>(std::fread(ziel, 1, static_cast<size_t>(count), strom(nutzer)));
}

// Loading never writes to the file.
sf_count_t strom_schreiben(const void*, sf_count_t, void*) { return 0; }

sf_count_t strom_position(void* nutzer) { return ftello(strom(nutzer)); }

// Runs one library call with standard error silenced.
template <typename Aufruf>
auto still(Aufruf aufruf) {
  DecoderStille stille;
  return aufruf();
}

// Closes the library's handle on every way out.
struct Dekoder {
  SNDFILE* sf;
  ~Dekoder() {
    if (sf) still([this] { return sf_close(sf); });
  }
  sf_count_t lesen(std::vector<short>& werte, sf_count_t frames) {
    return still([&] { return sf_readf_short(sf, werte.data(), frames); });
  }
};

// Frames of interleaved 16-bit values to unsigned samples. Mono and stereo
// get their own loops so the division by the channel count is a constant.
template <int64_t kKanaele>
void umwandeln_fest(const short* wert, uint64_t frames, uint8_t* ziel) {
  for (uint64_t i = 0; i < frames; ++i, wert += kKanaele) {
    int64_t summe = 0;
    for (int64_t k = 0; k < kKanaele; ++k) summe += wert[k];
    ziel[i] = klang_sample(summe, kKanaele);
  }
}

void umwandeln(const short* wert, uint64_t frames, int64_t kanaele, uint8_t* ziel) {
  if (kanaele == 1) return umwandeln_fest<1>(wert, frames, ziel);
  if (kanaele == 2) return umwandeln_fest<2>(wert, frames, ziel);
  for (uint64_t i = 0; i < frames; ++i, wert += kanaele) {
    int64_t summe = 0;
    for (int64_t k = 0; k < kanaele; ++k) summe += wert[k];
    ziel[i] = klang_sample(summe, kanaele);
  }
}

bool ist_voc(std::FILE* f) {
  std::rewind(f);
  char kopf[4];
  return std::fread(kopf, 1, sizeof kopf, f) == sizeof kopf && std::memcmp(kopf, "Crea", 4) == 0;
}

}  // namespace

bool klang_laden(std::FILE* f, uint8_t mode, VocMelder melde) {
  if (VOCp == nullptr || VOClength == 0) return false;
  // A voice file is read by its own block rules, whatever else it might be.
  if (ist_voc(f)) return false;
  std::rewind(f);

  SF_VIRTUAL_IO io{strom_laenge, strom_suchen, strom_lesen, strom_schreiben, strom_position};
  SF_INFO info{};
  Dekoder dekoder{still([&] { return sf_open_virtual(&io, SFM_READ, &info, f); })};
  if (dekoder.sf == nullptr) return false;
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RAW || info.channels < 1) return false;
  // Floating-point data beyond full scale is clipped, not wrapped round.
  sf_command(dekoder.sf, SFC_SET_CLIPPING, nullptr, SF_TRUE);

  const sf_count_t kanaele = info.channels;
  const sf_count_t stueck = std::max<sf_count_t>(1, kStueckWerte / kanaele);
  std::vector<short> werte(static_cast<size_t>(stueck * kanaele));

  // The first frames decide: a file that promises samples and gives none,
  // or that reports an error at once, is not readable and loads as raw.
  sf_count_t frames = dekoder.lesen(werte, stueck);
  if (frames <= 0 && (info.frames > 0 || sf_error(dekoder.sf) != SF_ERR_NO_ERROR)) return false;

  const uint64_t base = lade_basis(mode);
  // At most VOClength - 1 samples, as for a raw file, and none past the buffer.
  const uint64_t platz = base < VOClength ? VOClength - base : 0;
  const uint64_t grenze = std::min<uint64_t>(VOClength - 1, platz);

  PlaySpeed = klang_rate(info.samplerate);
  if (mode != 1) neue_aufnahme_leeren();

  // Frames decoded so far. Decoding goes on past the stored ones only until
  // it is known whether the file holds VOClength or more (then it is cut).
  uint64_t gezaehlt = 0;
  while (frames > 0 && gezaehlt < VOClength) {
    if (gezaehlt < grenze) {
      const uint64_t anzahl = std::min<uint64_t>(static_cast<uint64_t>(frames), grenze - gezaehlt);
      umwandeln(werte.data(), anzahl, kanaele, VOCp + base + gezaehlt);
    }
    gezaehlt = std::min<uint64_t>(gezaehlt + static_cast<uint64_t>(frames), VOClength);
    if (gezaehlt < VOClength) frames = dekoder.lesen(werte, stueck);
  }
  const uint64_t gespeichert = std::min(gezaehlt, grenze);

  aufnahme_ende_setzen(mode, base, gespeichert);
  if (gezaehlt >= VOClength && melde) melde(VocMeldung::gekuerzt);
  neue_auswahl_setzen(mode);
  return true;
}
