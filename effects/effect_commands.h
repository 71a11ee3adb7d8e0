// The editing and effect commands as the key and mouse maps call them.
// Each shows its prompt or progress text in the status line, rewrites the
// samples of the edit buffer through the plain arithmetic of effects/, and
// redraws what it changed. Ranges are sample offsets, `end` exclusive.
#pragma once

#include <cstdint>

// Clipboard operations (always on the selection Auss0..Auss1, except Loeschen).
void Ausschneiden(uint8_t button);  // 1 copy, 2 cut, other: copy, ask when too large
void Einsetzen(uint8_t button);     // 1 insert at Auss0, other: mix in from Auss0
void Ersetzen(uint8_t button);      // replace from Auss0 (button unused)
void Loeschen(uint32_t start, uint32_t end);  // blank the range with silence

// Amplitude effects.
void AendLaut(uint32_t start, uint32_t end, uint8_t mode);  // 1 louder, other quieter
void Ausblenden(uint32_t start, uint32_t end, int32_t redraw);  // fade out
void Einblenden(uint32_t start, uint32_t end, int32_t redraw);  // fade in
void MaxLaut(uint32_t start, uint32_t end);
void Rueckw(uint32_t start, uint32_t end, int32_t mode);  // 2 silent, other normal
void PC_Amiga(uint32_t start, uint32_t end);               // sign conversion

// Filters (each asks for a strength 1-9 first).
void Hochpass(uint32_t start, uint32_t end);
void EnhHigh(uint32_t start, uint32_t end);
void Tiefpass(uint32_t start, uint32_t end);
void Rauschfilter(uint32_t start, uint32_t end);

// Delay effects. Echo's two further arguments are 0 from every caller: the
// delay and the number of passes are asked from the user.
void Echo(uint32_t start, uint32_t end, int32_t delay, int32_t passes);
void Hall(uint32_t start, uint32_t end);
void Robotize(uint32_t start, uint32_t end);

// Speed change; the third argument is 2 from every caller and not used.
void slow(uint32_t start, uint32_t end, int32_t unused);
void fast(uint32_t start, uint32_t end, int32_t unused);
