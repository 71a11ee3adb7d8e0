// Video mode, display refresh, VGA detection and palette registers.
#pragma once

#include <cstdint>

void GraphMode(uint8_t mode);  // 0x12 graphics, 2 text; clears, default palette
void Monitor_(uint8_t on);     // display refresh off (0) or on
int VGA();                     // 1 when a VGA with colour or mono analogue display is present
void setPal(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
