// The waveform view: drawing the shown window, dragging the selection,
// stored selections and the zoom history.
#pragma once

#include <cstdint>

void VOCdisp(uint32_t start, uint32_t end);  // redraws rows 0..255, then PARAdisp
void AendAusschnitt(uint16_t x, uint16_t y, uint16_t button);
void SetAuss(uint8_t slot, uint16_t button);
void ZoomIn();
void ZoomOut();
