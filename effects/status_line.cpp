/*
 * Polls keys and mouse in loops that end only when a fitting key or button state arrives, and
 * redraws the window of the current zoom level.
 */
#include "effects/status_line.h"

#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/text.h"
#include "screen/waveform.h"
#include "store/buffers.h"

void show_status(const char* text, uint8_t colour) {
  teletype(text, kStatusColumn, status_row(), colour);
}

int read_prompt_key(bool low_byte) {
  for (;;) {
    int code = pc::key_read();
    if (low_byte) code &= 0xFF;
    // Besides ESC (27) and the digits (48 to 57) the span lets through others such as the blank
    // (32), so callers must sort these out.
    if (code >= 26 && code <= 57) return code;
  }
}

void wait_for_release() {
  uint16_t x = 0, y = 0, buttons = 0;
  while (mouse_now(&x, &y, &buttons) != 0) {
  }
}

uint16_t wait_for_press() {
  uint16_t x = 0, y = 0, buttons = 0;
  for (;;) {
    uint16_t state = mouse_now(&x, &y, &buttons);
    if (state != 0) return state;
  }
}

void redraw_shown_window() { VOCdisp(Zoom[0][ZoomNr], Zoom[1][ZoomNr]); }
