// The fields of the control panel (columns 0 to 3) and the right-hand area
// (switches or mixer sliders), used by the mouse map.
#pragma once

#include <cstdint>

// Runs the command of panel field (row 0..8, column 0..3); no release wait.
void panel_cell(int row, int column, uint16_t x, uint16_t b);

// Columns 4 and 5: switches or mixer sliders, acting while a button is held.
void right_area(uint16_t x, uint16_t y, uint16_t b);
