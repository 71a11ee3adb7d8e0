// The help: the two help pages one after the other, each until a mouse
// button or a key, then the main screen rebuilt from its background and
// the current state.
#include "screen/help.h"

#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/picture.h"
#include "screen/waveform.h"
#include "store/settings.h"

namespace {

// Polls the mouse and the keyboard in turn until a button is down or a key
// waits; the key is read and dropped.
void wait_for_user() {
  for (;;) {
    uint16_t x = 0, y = 0, buttons = 0;
    if (mouse_now(&x, &y, &buttons) != 0) return;
    if (pc::key_waiting()) {
      pc::key_read();
      return;
    }
  }
}

uint8_t switch_argument(uint8_t flag) { return flag == 1 ? 1 : 2; }

}  // namespace

void Hilfe() {
  mouse_(0);
  xload(1);
  wait_for_user();
  xload(2);
  wait_for_user();
  xload(0);

  redraw_shown_window();
  PARAdisp();
  SetTon(switch_argument(Ton));
  SetEinheit(switch_argument(Sek));
  SetRepeat(switch_argument(Repeat));
  // The background shows the view switch in its start position; draw it for
  // the view actually shown.
  SetMix(Mix != 0 ? 1 : 2);

  if (pc::key_waiting()) pc::key_read();
  mouse_(1);
}
