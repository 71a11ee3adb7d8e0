// The waveform view: drawing the shown window, dragging the selection,
// stored selections and the zoom history.
#pragma once

#include <cstdint>

void VOCdisp(uint32_t start, uint32_t end);  // redraws rows 0..255, then PARAdisp
// VOCdisp of the window shown at the current zoom level.
void redraw_shown_window();
void AendAusschnitt(uint16_t x, uint16_t y, uint16_t button);
void SetAuss(uint8_t slot, uint16_t button);
// What plays a slot's stretch when SetAuss gets both buttons or the middle
// one: the shell sets it to the playback command; unset, nothing is played.
extern void (*SlotAbspielen)(uint8_t* first, uint8_t* end);
void ZoomIn();
void ZoomOut();
