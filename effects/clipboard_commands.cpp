// Copy and cut, insert and mix, replace, erase: the commands around the
// clipboard arithmetic.
#include "effects/clipboard_core.h"
#include "effects/effect_commands.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"
#include "store/buffers.h"

namespace {

// Asks whether an oversized selection is cut with a clipboard that holds
// only its first BUFlength samples. True when the left button alone answered.
bool confirm_oversized_cut() {
  wait_for_release();
  const uint8_t row = status_row();
  teletype("Buffer zu klein !", 60, row, 10);
  teletype("Schneiden?(links=ja)", 60, 18, 10);
  uint16_t state = wait_for_press();
  // The answering press is used up here: a button still held when the
  // command returns to the event loop would count there as a new click on
  // whatever lies under the pointer.
  wait_for_release();
  teletype("                  ", 60, row, 7);
  teletype("                    ", 60, 18, 7);
  return state == 1;
}

}  // namespace

void Ausschneiden(uint8_t button) {
  uint32_t n = selection_length(Auss0, Auss1);
  if (!selection_fits_clipboard(Auss0, Auss1)) {
    if (button == 1) return;
    if (!confirm_oversized_cut()) {
      wait_for_release();
      PARAdisp();
      return;
    }
    n = BUFlength;
  }
  copy_to_clipboard(Auss0, n);
  show_status("Schneide aus...", 12);
  if (button == 2 && remove_stretch(Auss0, Auss1)) redraw_shown_window();
  show_status("               ", 12);
  PARAdisp();
}

void Einsetzen(uint8_t button) {
  if (!clipboard_room(Auss1)) return;
  if (button == 1) {
    show_status("Setzte ein ...", 10);
    insert_clipboard(Auss0);
  } else {
    show_status("mische Sound ...", 10);
    mix_clipboard(Auss0);
  }
  redraw_shown_window();
  ClearStatus();
}

void Ersetzen(uint8_t /*button*/) {
  show_status("Erstetze ...", 10);
  replace_clipboard(Auss0);
  redraw_shown_window();
  ClearStatus();
}

void Loeschen(uint32_t start, uint32_t end) {
  erase_samples(start, end);
  redraw_shown_window();
}
