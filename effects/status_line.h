// What the effect commands share around their sample arithmetic: texts in
// the status line, the digit prompts, the mouse confirmations and the
// redraw of the shown window.
#pragma once

#include <cstdint>

// The status texts (show_status, kStatusColumn), the wait for the mouse
// buttons' release (wait_for_release) and the redraw of the shown window
// (redraw_shown_window) come from the screen.
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/waveform.h"

// Reads keys until one lies from 26 to 57 and returns it; ESC gives 27.
// `low_byte` keeps only the low 8 bits of each key code (so an extended key
// whose scan code lies in the span is accepted); otherwise the full code
// must lie in the span.
int read_prompt_key(bool low_byte);

// Key code of ESC, which abandons a prompt.
inline constexpr int kEscKey = 27;

// Waits until some mouse button is pressed and returns the button state.
uint16_t wait_for_press();
