// The three full-screen picture files zirpen.000 (main screen), zirpen.001
// and zirpen.002 (help pages).
#pragma once

#include <cstddef>
#include <cstdint>

// Loads picture file 0, 1 or 2 from the current folder into video memory.
// Returns 1 when the file could be opened, 0 when not.
int xload(uint8_t which);

// Decodes the first n bytes of a picture file (header included) into video
// memory, as xload does with what it read. Damaged data ends the picture
// early; nothing is written past the last screen row.
void xdecode(const uint8_t* data, size_t n);
