// The load and save commands around the file selector, and VOCload, the
// loader with its messages shown on the screen.
#include <string>

#include "machine/pc.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"
#include "store/buffers.h"
#include "files/file_commands.h"
#include "files/file_selector.h"
#include "files/voc_save.h"
#include "files/voc_load.h"

namespace {

// After a format error the message stays until a mouse button is down or a
// key waits; the key is left for the event loop as the next command.
void auf_weiter_warten() {
  for (;;) {
    uint16_t x = 0, y = 0, knoepfe = 0;
    mouse_now(&x, &y, &knoepfe);
    if (knoepfe != 0 || pc::key_waiting()) return;
  }
}

}  // namespace

void VOCmeldung_zeigen(VocMeldung meldung) {
  switch (meldung) {
    case VocMeldung::gekuerzt:
      teletype("Datei gekuerzt !", 61, status_row(), 3);
      break;
    case VocMeldung::gekuerzt_stille:
      teletype("Datei gekuerzt !!", 61, status_row(), 3);
      break;
    case VocMeldung::formatfehler:
      teletype("Fehler im VOC-File oder unbekanntes Format !!", 0, 6, 12);
      teletype(
          "Taste oder Mausklick f\x81"
          "r weiter.",
          0, 7, 12);
      auf_weiter_warten();
      break;
  }
}

uint8_t VOCload(const char* name, uint8_t mode) {
  return load_named_file(name, mode, VOCmeldung_zeigen);
}

void end_file_command() {
  PARAdisp();
  redraw_shown_window();
  mouse_(1);
}

void Laden(uint8_t mode) {
  char name[kNameBufferSize] = {};
  mouse_(0);
  GraphLoesch(0);
  teletype("Datei laden.", 0, 4, 3);
  if (Fileliste(name, 0) != -1) {
    teletype("Lade ", 0, 3, 11);
    teletype(name, 5, 3, 11);
    VOCload(name, mode);
  }
  end_file_command();
}

void Speichern(uint32_t start, uint32_t end) {
  mouse_(0);
  GraphLoesch(0);
  teletype("Datei Speichern.", 0, 4, 4);
  for (;;) {
    char name[kNameBufferSize] = {};
    const int8_t wahl = Fileliste(name, 1);
    if (wahl == -1) break;
    if (wahl == 1) {
      teletype("File existiert schon!  Ueberschreiben (j/n) ??", 0, 3, 11);
      const bool ja = pc::key_read() == 'j';
      teletype(std::string(46, ' ').c_str(), 0, 3, 7);
      // Any other answer keeps the file and ends the command.
      if (!ja) break;
    }
    teletype("Speichere", 0, 3, 11);
    teletype(name, 11, 3, 11);
    const int ergebnis = VOCsave(name, start, end, PlaySpeed);
    teletype(std::string(49, ' ').c_str(), 0, 3, 7);
    if (ergebnis != -1) break;
  }
  end_file_command();
}
