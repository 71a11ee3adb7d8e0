// What the effect commands share around their sample arithmetic: texts in
// the status line, the digit prompts, the mouse confirmations and the
// redraw of the shown window.
#pragma once

#include <cstdint>

// Text column where prompts and progress texts start.
inline constexpr uint8_t kStatusColumn = 61;

// Writes a text from column 61 of the status line's row (17, or 25 while
// the mixer is shown).
void show_status(const char* text, uint8_t colour);

// Reads keys until one lies from 26 to 57 and returns it; ESC gives 27.
// `low_byte` keeps only the low 8 bits of each key code (so an extended key
// whose scan code lies in the span is accepted); otherwise the full code
// must lie in the span.
int read_prompt_key(bool low_byte);

// Key code of ESC, which abandons a prompt.
inline constexpr int kEscKey = 27;

// Waits until no mouse button is pressed.
void wait_for_release();
// Waits until some mouse button is pressed and returns the button state.
uint16_t wait_for_press();

// VOCdisp of the window shown at the current zoom level.
void redraw_shown_window();
