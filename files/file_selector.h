// The keyboard-driven file selector and the one-line editor it edits the
// mask with. Their state between passes is in file_list.h.
#pragma once

#include <cstdint>

// Size of the name buffer of the load and save commands (50 characters and
// the closing zero byte). Fileliste never writes more than this into it.
inline constexpr int kNameBufferSize = 51;

// The file selector. Writes the chosen path into name (kNameBufferSize
// bytes) and returns -1 when cancelled, 1 for an existing file, 8 (save mode,
// mode 1) for a mask that matches no file, taken as a new name.
int8_t Fileliste(char* name, uint8_t mode);

// One-line editor in overwrite mode at (column, row); the cursor moves from 0
// to largest. Edits text in place; returns -1 after Esc, 0 after Enter.
int8_t Input(uint8_t column, uint8_t row, char* text, uint8_t largest);
