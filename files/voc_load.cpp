#include "files/voc_load.h"

#include <sys/stat.h>

#include <cstring>

#include "store/buffers.h"
#include "files/file_path.h"
#include "files/load_state.h"
#include "files/sound_file_format.h"
#include "files/voc_format.h"

namespace {

constexpr uint8_t kStille = 127;

void melden(VocMelder melde, VocMeldung meldung) {
  if (melde) melde(meldung);
}

// Little-endian value of count bytes.
uint32_t le(const uint8_t* p, int count) {
  uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool lies(std::FILE* f, uint8_t* ziel, size_t count) {
  return std::fread(ziel, 1, count, f) == count;
}

// Reads blocks from the current position (offset 26) into the edit buffer
// from base on. Returns false after an unknown block type.
bool bloecke_lesen(std::FILE* f, uint64_t base, VocMelder melde) {
  uint64_t pos = base;
  // Samples of the sound-data and silence blocks read so far; more than the
  // buffer holds cuts the block that crosses it.
  uint64_t summe = 0;
  for (;;) {
    const int typ = std::fgetc(f);
    if (typ == EOF || typ == VocEnde) return true;
    if (typ > VocStille) {
      melden(melde, VocMeldung::formatfehler);
      return false;
    }
    uint8_t feld[3];
    if (!lies(f, feld, 3)) return true;
    const uint32_t laenge = le(feld, 3);
    uint64_t anzahl = 0;
    bool zaehlt = true;
    if (typ == VocDaten) {
      uint8_t tc_packung[2];
      if (!lies(f, tc_packung, 2)) return true;
      PlaySpeed = voc_rate(tc_packung[0]);
      anzahl = laenge >= 2 ? laenge - 2 : 0;
    } else if (typ == VocFortsetzung) {
      anzahl = laenge;
      zaehlt = false;
    } else {
      uint8_t stille[3];
      if (!lies(f, stille, 3)) return true;
      anzahl = le(stille, 2) + 1;
    }

    bool letzter = false;
    if (zaehlt) {
      summe += anzahl;
      if (summe > VOClength) {
        anzahl -= summe - VOClength;
        melden(melde, typ == VocStille ? VocMeldung::gekuerzt_stille : VocMeldung::gekuerzt);
        letzter = true;
      }
    }
    // Whatever the sum says, nothing is written past the end of the buffer.
    const uint64_t platz = pos < VOClength ? VOClength - pos : 0;
    if (anzahl > platz) {
      anzahl = platz;
      letzter = true;
    }

    if (typ == VocStille) {
      std::memset(VOCp + pos, kStille, anzahl);
    } else if (anzahl > 0 && !lies(f, VOCp + pos, anzahl)) {
      return true;  // the file ends inside the block: what was there stays
    }
    pos += anzahl;
    if (letzter) return true;
  }
}

}  // namespace

uint8_t load_stream(std::FILE* f, uint8_t mode, VocMelder melde) {
  if (VOCp == nullptr || VOClength == 0) return 0;
  // WAV, FLAC and the other containers libsndfile knows are decoded.
  if (decode_sound_file(f, mode, melde)) return 0;
  const uint64_t base = load_base(mode);

  if (fseeko(f, 0, SEEK_END) != 0) return 0;
  const off_t ende = ftello(f);
  uint64_t size = ende > 0 ? static_cast<uint64_t>(ende) : 0;
  if (size >= VOClength) {
    size = VOClength - 1;
    melden(melde, VocMeldung::gekuerzt);
  }

  if (mode != 1) clear_new_recording();
  set_recording_end(mode, base, size);

  std::rewind(f);
  uint8_t kopf[kVocHeaderSize];
  const size_t gelesen = std::fread(kopf, 1, sizeof kopf, f);
  if (gelesen >= 4 && std::memcmp(kopf, "Crea", 4) == 0) {
    // A header cut short leaves no blocks to read.
    if (gelesen == sizeof kopf && !bloecke_lesen(f, base, melde)) return 1;
  } else {
    // Raw samples: the whole (cut) file from its first byte.
    std::rewind(f);
    uint64_t anzahl = size;
    const uint64_t platz = base < VOClength ? VOClength - base : 0;
    if (anzahl > platz) anzahl = platz;
    if (anzahl > 0) (void)std::fread(VOCp + base, 1, anzahl, f);
  }

  set_new_selection(mode);
  return 0;
}

std::FILE* open_regular_file(const char* pfad) {
  std::FILE* f = std::fopen(pfad, "rb");
  if (f == nullptr) return nullptr;
  struct stat info {};
  if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

uint8_t load_named_file(const char* name, uint8_t mode, VocMelder melde) {
  const std::string pfad = linux_path(name);
  std::FILE* f = open_regular_file(pfad.c_str());
  if (f == nullptr) return 0;
  const uint8_t ergebnis = load_stream(f, mode, melde);
  std::fclose(f);
  return ergebnis;
}
