// The thin layer over the mouse driver (int 33h): start, show or hide, read,
// confine. The driver keeps the position, the visibility level and the range.
#include "screen/mouse.h"

#include "machine/pc.h"

namespace {

pc::MouseRegs call(uint16_t function, uint16_t cx = 0, uint16_t dx = 0) {
  pc::MouseRegs regs;
  regs.ax = function;
  regs.cx = cx;
  regs.dx = dx;
  return pc::mouse_call(regs);
}

}  // namespace

// Reset (function 0); without a driver AX stays 0. Otherwise show the cursor
// and hand back what the show call left in AX.
uint16_t mouse_init() {
  if (call(0).ax == 0) return 0;
  return call(1).ax;
}

void mouse_(uint8_t on) { call(on != 0 ? 1 : 2); }

// The button mask is also the result, so a caller can test for a press
// from the result alone.
uint16_t mouse_now(uint16_t* x, uint16_t* y, uint16_t* buttons) {
  const pc::MouseRegs regs = call(3);
  *x = regs.cx;
  *y = regs.dx;
  *buttons = regs.bx;
  return regs.bx;
}

void set_mouse_coor(uint16_t xmin, uint16_t ymin, uint16_t xmax, uint16_t ymax) {
  call(7, xmin, xmax);
  call(8, ymin, ymax);
}

void wait_for_release(MouseRead read) {
  uint16_t x = 0, y = 0, buttons = 0;
  while (read(&x, &y, &buttons) != 0) {
  }
}
