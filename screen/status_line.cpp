/*
 * Writes and blanks the status line, and blocks for the key or mouse press that answers it.
 */
#include "screen/status_line.h"

#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/text.h"

namespace {

constexpr uint8_t kBlankColour = 7;

}  // namespace

void show_status(const char* text, uint8_t colour) {
  teletype(text, kStatusColumn, status_row(), colour);
}

void ClearStatus() { teletype("                   ", kStatusColumn, status_row(), kBlankColour); }

int read_prompt_key(bool low_byte) {
  for (;;) {
    int code = pc::key_read();
    if (low_byte) code &= 0xFF;
    // Besides ESC and the digits, the span admits codes such as space (32).
    if (code >= 26 && code <= 57) return code;
  }
}

uint16_t wait_for_press() {
  uint16_t x = 0, y = 0, buttons = 0;
  for (;;) {
    // A button already held down returns at once.
    uint16_t state = mouse_now(&x, &y, &buttons);
    if (state != 0) return state;
  }
}
