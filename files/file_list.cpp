// The file selector: the mask prompt, the directory search and the sorted
// list of names with its bar, all driven by the keyboard.
#include "files/file_list.h"

#include <algorithm>
#include <cstring>

#include "machine/pc.h"
#include "screen/draw.h"
#include "screen/text.h"
#include "store/settings.h"
#include "files/file_path.h"
#include "files/file_search.h"
#include "files/file_selector.h"

char Maske[kMaskeGroesse];
int16_t FileZahl = 0;
int16_t FileLetzte = -1;
int16_t FileAkt = 0;
int16_t FileSeite = 0;
int16_t FileSeiteAlt = -1;
int16_t FileAktAlt = -1;

void reset_fileliste() {
  std::memset(Maske, 0, sizeof Maske);
  FileZahl = 0;
  FileLetzte = -1;
  FileAkt = 0;
  FileSeite = 0;
  FileSeiteAlt = -1;
  FileAktAlt = -1;
  reset_dateisuche();
}

namespace {

constexpr int kPos1 = 0x147;
constexpr int kHoch = 0x148;
constexpr int kBildHoch = 0x149;
constexpr int kEnde = 0x14F;
constexpr int kRunter = 0x150;
constexpr int kBildRunter = 0x151;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

// Notes of the selector in the waveform area, beside the mask prompt.
constexpr uint8_t kZeileGekuerzt = 1;
constexpr uint8_t kZeileZuLang = 2;
constexpr const char* kLeer = "                                              ";

void hinweise_loeschen() {
  teletype(kLeer, 0, kZeileGekuerzt, 7);
  teletype(kLeer, 0, kZeileZuLang, 7);
}

void zu_lang() { teletype("Pfad zu lang (max. 50 Zeichen) !", 0, kZeileZuLang, 12); }

void balken(int16_t index) {
  telecurs(kListeSpalte, static_cast<uint8_t>(index - FileSeite), 219, 0x87, kBalkenBreite);
}

// A name wider than the list column is shown cut, with '~' as its last cell.
void name_zeigen(int16_t index) {
  char zeile[kListeBreite + 1];
  const char* name = Namen[index];
  if (std::strlen(name) > kListeBreite) {
    std::memcpy(zeile, name, kListeBreite - 1);
    zeile[kListeBreite - 1] = '~';
    zeile[kListeBreite] = 0;
    name = zeile;
  }
  teletype(name, kListeSpalte, static_cast<uint8_t>(index - FileSeite), 7);
}

void zeichnen() {
  if (FileSeite != FileSeiteAlt) {
    LoeschFileAnz();
    for (int16_t i = FileSeite; i <= FileLetzte && i < FileSeite + kSeitenZeilen; ++i)
      name_zeigen(i);
    balken(FileAkt);
  } else if (FileAkt != FileAktAlt) {
    balken(FileAktAlt);
    balken(FileAkt);
  }
  FileSeiteAlt = FileSeite;
  FileAktAlt = FileAkt;
}

// Moves through the list until a choice (1), a cancel (-1) or Tab (0).
int8_t liste(char* name) {
  FileZahl = NamenZahl;
  FileLetzte = static_cast<int16_t>(FileZahl - 1);
  FileAkt = 0;
  FileSeite = 0;
  FileSeiteAlt = -1;
  FileAktAlt = -1;
  for (;;) {
    zeichnen();
    const int taste = pc::key_read();
    if (taste >= 0x100) {
      int akt = FileAkt;
      switch (taste) {
        case kPos1:
          akt = 0;
          break;
        case kEnde:
          akt = FileLetzte;
          break;
        case kHoch:
          akt -= 1;
          break;
        case kRunter:
          akt += 1;
          break;
        case kBildHoch:
          akt -= kSeitenZeilen - 1;
          break;
        case kBildRunter:
          akt += kSeitenZeilen - 1;
          break;
        default:
          break;
      }
      if (akt > FileLetzte) akt = FileLetzte;
      if (akt < 0) akt = 0;
      FileAkt = static_cast<int16_t>(akt);
      FileSeite = static_cast<int16_t>(FileAkt / kSeitenZeilen * kSeitenZeilen);
    } else if (taste == kEnter) {
      if (pfad_bauen(DIRMaske, Namen[FileAkt], name, kNameBufferSize)) {
        LoeschFileAnz();
        return 1;
      }
      zu_lang();
    } else if (taste == kEsc) {
      LoeschFileAnz();
      return -1;
    } else if (taste == kTab) {
      return 0;
    }
  }
}

}  // namespace

int8_t Fileliste(char* name, uint8_t mode) {
  for (;;) {
    std::memset(Maske, 0, sizeof Maske);
    LoeschFileAnz();
    teletype("Maske:  ", 0, 0, 7);
    // The configured mask may be longer than the field: it is cut to it.
    std::memcpy(Maske, DIRMaske, std::min(std::strlen(DIRMaske), sizeof Maske - 1));
    const int8_t eingabe = Input(9, 0, Maske, kMaskeGroesse - 1);
    hinweise_loeschen();
    if (eingabe == -1) return -1;
    std::strcpy(DIRMaske, Maske);

    Dateisuche(Maske);
    if (NamenZahl == 0) {
      if (mode != 1) continue;
      // Saving: the mask is the new file's name. Its blanks at the end are
      // no part of it (the field overwrites, so a shortened name ends in
      // blanks, and the saver drops them): only the name counts against the
      // buffer, and of the blanks as many are kept as the buffer holds.
      if (name_length(Maske) >= static_cast<size_t>(kNameBufferSize)) {
        zu_lang();
        continue;
      }
      const size_t kopie = std::min(std::strlen(Maske), static_cast<size_t>(kNameBufferSize - 1));
      std::memcpy(name, Maske, kopie);
      name[kopie] = 0;
      return 8;
    }
    if (NamenZahl == 1) {
      LoeschFileAnz();
      if (pfad_bauen(DIRMaske, Namen[0], name, kNameBufferSize)) return 1;
      zu_lang();
      continue;
    }
    if (NamenGekuerzt) teletype("Nur 200 Dateien gezeigt, Liste gekuerzt !", 0, kZeileGekuerzt, 12);
    const int8_t ergebnis = liste(name);
    if (ergebnis != 0) {
      hinweise_loeschen();
      return ergebnis;
    }
  }
}
