// Echo, robot voice and reverb: the prompts, the room test, the pass marks,
// the growth of the recording and the redraw.
#include "effects/effect_commands.h"
#include "effects/delay_effects.h"
#include "effects/sample_rules.h"
#include "machine/pc.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"

namespace {

// Shows a digit prompt and reads its answer as key code minus 48. False
// after ESC, with the status line cleared.
bool ask_digit(const char* prompt, bool low_byte, int32_t* digit) {
  show_status(prompt, 10);
  int key = read_prompt_key(low_byte);
  if (key == kEscKey) {
    ClearStatus();
    return false;
  }
  *digit = key - 48;
  return true;
}

// Pass marks: "#" on the status row and the pass number behind it.
void mark_pass(uint8_t column, int32_t pass) {
  teletype("#", column, status_row(), 7);
  pc::console_printf("%d\n", pass);
}
void mark_echo_pass(int32_t pass) { mark_pass(76, pass); }
void mark_robot_pass(int32_t pass) { mark_pass(77, pass); }

// The end of every delay effect: the recording grows by the delay (up to
// the buffer's capacity, whatever the number of passes) and is redrawn.
void finish_delay(uint16_t delay) {
  ClearStatus();
  lengthen_recording(delay);
  redraw_shown_window();
}

}  // namespace

void Echo(uint32_t start, uint32_t end, int32_t /*delay*/, int32_t /*passes*/) {
  int32_t d = 0;
  if (!ask_digit("Echo (1-9)?", true, &d)) return;
  const uint16_t delay = static_cast<uint16_t>(300 * d);
  int32_t passes = 0;
  if (!ask_digit("Anzahl (1-9)?", true, &passes)) return;
  show_status("generiere Echo ", 10);
  if (!delay_fits(end, delay)) {
    ClearStatus();
    return;
  }
  echo_passes(start, end, delay, passes, mark_echo_pass);
  finish_delay(delay);
}

void Robotize(uint32_t start, uint32_t end) {
  int32_t d = 0;
  if (!ask_digit("Robotize (1-9)?", true, &d)) return;
  const int32_t passes = d + 4;
  if (!ask_digit("abstand (1-9)? ", false, &d)) return;
  const uint16_t delay = static_cast<uint16_t>(30 * (d + 1));
  if (!delay_fits(end, delay)) {
    ClearStatus();
    return;
  }
  show_status("Robotizing step ", 10);
  echo_passes(start, end, delay, passes, mark_robot_pass);
  finish_delay(delay);
}

void Hall(uint32_t start, uint32_t end) {
  if (!delay_fits(end, kHallDelay)) {
    ClearStatus();
    return;
  }
  show_status("generiere Hall ...", 10);
  reverb_samples(start, end);
  finish_delay(kHallDelay);
}
