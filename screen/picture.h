// The three full-screen picture files zirpen.000 (main screen), zirpen.001
// and zirpen.002 (help pages).
#pragma once

#include <cstdint>

// Loads picture file 0, 1 or 2 from the current folder into video memory.
// Returns 1 when the file could be opened, 0 when not.
int xload(uint8_t which);
