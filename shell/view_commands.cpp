#include "shell/view_commands.h"

#include "shell/command_table.h"
#include "store/buffers.h"

void show_level0(uint32_t end) {
  ZoomNr = 0;
  Zoom[0][0] = 0;
  Zoom[1][0] = end;
  run(commands.VOCdisp, Zoom[0][0], Zoom[1][0]);
}

void speed_up(uint32_t step, uint32_t limit) {
  PlaySpeed += step;
  if (PlaySpeed > limit) PlaySpeed = limit;
  run(commands.PARAdisp);
}

void speed_down(uint32_t step) {
  // PlaySpeed is unsigned: a step past zero wraps to a huge value, which the
  // clamp below would keep; the rate never drops under 2000, so compare first.
  PlaySpeed = PlaySpeed < 2000 + step ? 2000 : PlaySpeed - step;
  run(commands.PARAdisp);
}
