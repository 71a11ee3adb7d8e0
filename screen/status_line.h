// The status line: the 19 cells from column 61 of text row 17, or of row 25
// while the mixer sliders are shown. The commands' prompts, progress texts
// and warnings stand there; what a command reads while its prompt or
// question stands (a digit key, a mouse press) is read here too.
#pragma once

#include <cstdint>

#include "screen/panel.h"

// Text row of the status line: 25 while the mixer is shown, else 17.
inline uint8_t status_row() { return Mix ? 25 : 17; }
// Text column where status texts, prompts and progress texts start.
inline constexpr uint8_t kStatusColumn = 61;
// Writes a text from the status column of the status line's row.
void show_status(const char* text, uint8_t colour);
// Writes 19 blanks over the status line.
void ClearStatus();

// Reads keys until one lies from 26 to 57 and returns it; ESC gives 27.
// `low_byte` keeps only the low 8 bits of each key code (so an extended key
// whose scan code lies in the span is accepted); otherwise the full code
// must lie in the span.
int read_prompt_key(bool low_byte);

// Key code of ESC, which abandons a prompt.
inline constexpr int kEscKey = 27;

// Waits until some mouse button is pressed and returns the button state.
uint16_t wait_for_press();
