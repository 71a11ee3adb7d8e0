// The twelve stored selections of the bar at the bottom of the screen: the
// right button stores the selection in a slot, the left button recalls it,
// both buttons or the middle one play it.
#include "screen/mouse.h"
#include "screen/waveform.h"
#include "store/buffers.h"

void (*SlotAbspielen)(uint8_t* first, uint8_t* end) = nullptr;

void SetAuss(uint8_t slot, uint16_t button) {
  if (slot < kAussSlots) {
    switch (button) {
      case 2:
        Auss[slot][0] = Auss0;
        Auss[slot][1] = Auss1;
        redraw_shown_window();
        break;
      case 1:
        Auss0 = Auss[slot][0];
        Auss1 = Auss[slot][1];
        redraw_shown_window();
        break;
      case 3:
      case 4:
        // Both buttons or the middle one play the slot's stretch.
        if (SlotAbspielen) SlotAbspielen(VOCp + Auss[slot][0], VOCp + Auss[slot][1]);
        break;
      default:
        break;
    }
  }
  wait_for_release();
}
