// Small commands of the shell itself that change the view or the sample
// rate, shared by the key map and the mouse map.
#pragma once

#include <cstdint>

// Back to zoom level 0 with its window ending at `end`, then redraw.
void show_level0(uint32_t end);

// The sample rate steps: the keyboard's limits are 2000 and 100000, the
// panel's upper limit 40000.
void speed_up(uint32_t step, uint32_t limit);
void speed_down(uint32_t step);
