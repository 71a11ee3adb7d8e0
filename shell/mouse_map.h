// The mouse control panel map: a press at (x, y) with button state b runs
// the command of the area it hits. The button state is the range selector
// (1 left: selection, 2 right: whole recording, 3 both or 4 middle: shown
// window) or the variant of the command.
#pragma once

#include <cstdint>

// Set by the panel's quit field; the event loop ends at its next loop top.
extern uint8_t quit_requested;

// Handles one press, including the wait for the release where the area has one.
void mouse_command(uint16_t x, uint16_t y, uint16_t b);

// Panel grid row of a y position from 259 to 459, or -1 outside the grid.
int panel_row(uint16_t y);
