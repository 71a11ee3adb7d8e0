// The thin layer over the mouse driver: start, show or hide, read, confine.
#pragma once

#include <cstdint>

uint16_t mouse_init();
void mouse_(uint8_t on);
uint16_t mouse_now(uint16_t* x, uint16_t* y, uint16_t* buttons);
void set_mouse_coor(uint16_t xmin, uint16_t ymin, uint16_t xmax, uint16_t ymax);
// Reads the mouse through `read` (the driver's mouse_now unless the caller
// reads it another way) until no button is pressed.
using MouseRead = uint16_t (*)(uint16_t* x, uint16_t* y, uint16_t* buttons);
void wait_for_release(MouseRead read = mouse_now);
