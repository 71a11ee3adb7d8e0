// Slowing down (with its mouse confirmation, since it uses the clipboard as
// scratch space) and speeding up.
#include "effects/effect_commands.h"
#include "effects/speed_change.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"

namespace {

// The warning always stands on rows 17 to 20, whatever the mixer shows.
constexpr const char* kSlowWarning[4] = {"Buffer wird \n", "geloescht !\n", "Verlangsamen ?\n",
                                         "(links=nein)\n"};
constexpr uint8_t kSlowWarningRow = 17;

// True when the right button alone answered the warning.
bool confirm_slow() {
  wait_for_release();
  for (uint8_t i = 0; i < 4; ++i) teletype(kSlowWarning[i], kStatusColumn, kSlowWarningRow + i, 10);
  uint16_t state = wait_for_press();
  // The answering press is used up here: a button still held when the
  // command returns to the event loop would count there as a new click on
  // whatever lies under the pointer.
  wait_for_release();
  for (uint8_t i = 0; i < 4; ++i)
    teletype("                 \n", kStatusColumn, kSlowWarningRow + i, 7);
  return state == 2;
}

}  // namespace

void slow(uint32_t start, uint32_t end, int32_t /*unused*/) {
  if (!stretch_fits(start, end)) return;
  if (!confirm_slow()) {
    wait_for_release();
    PARAdisp();
    return;
  }
  show_status("Verlangsame...", 10);
  stretch_samples(start, end);
  show_status("              ", 10);
  redraw_shown_window();
}

void fast(uint32_t start, uint32_t end, int32_t /*unused*/) {
  show_status("Beschleunige...", 10);
  squeeze_samples(start, end);
  show_status("               ", 10);
  redraw_shown_window();
}
