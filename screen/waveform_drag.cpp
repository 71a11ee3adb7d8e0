// Dragging one end of the selection in the waveform area. Only plane 2 (the
// highlight) changes while the mouse moves, and only the columns between the
// previous and the new mouse position, so the waveform stays as drawn.
#include <algorithm>

#include "machine/pc.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/panel_units.h"
#include "screen/panel_value.h"
#include "screen/text.h"
#include "screen/waveform.h"
#include "screen/waveform_mask.h"
#include "store/settings.h"
#include "store/buffers.h"

namespace {

// Column of a position in the shown window. A position before the window
// gives -1, which leaves a moving end free; a window shorter than 640
// samples has step 0, and then any position after its start is column 640.
int32_t column_of(uint32_t position, uint32_t start, uint32_t step) {
  if (position < start) return -1;
  if (step == 0) return position == start ? 0 : 640;
  return static_cast<int32_t>(std::min<uint32_t>((position - start) / step, 640));
}

// Highlight on (colour 4 in plane 2) or off for columns first..last; only
// columns 0..639 exist on the screen.
void highlight(int32_t first, int32_t last, bool on) {
  for (int32_t c = std::max(first, 0); c <= std::min(last, 639); ++c) {
    Vline1(static_cast<uint16_t>(c), on ? kHighlightPlane : 0);
  }
}

void show_value(uint8_t row, uint32_t n, const char* time_format) {
  teletype("", 67, row, 7);
  if (Sek == 0) {
    panel_printf(67, "%d      \n", static_cast<int>(n));
  } else {
    const MinSec t = as_time(n);
    panel_printf(67, time_format, t.minutes, t.seconds);
  }
}

}  // namespace

void AendAusschnitt(uint16_t x, uint16_t y, uint16_t button) {
  (void)y;  // the press lies in the waveform area; only its column counts
  mouse_(0);
  const uint32_t start = Zoom[0][ZoomNr];
  const uint32_t step = (Zoom[1][ZoomNr] - start) / 640;
  bool moving_start = false;
  int countdown = 3;

  // The fixed end's column; the right button grabs the nearer end.
  int32_t fixed = x;
  if (button == 2) {
    const uint32_t pressed = start + x * step;
    const uint64_t middle = (uint64_t{Auss0} + Auss1) / 2;
    if (middle >= pressed) {
      moving_start = true;
      fixed = column_of(Auss1, start, step);
    } else {
      fixed = column_of(Auss0, start, step);
    }
  }

  int32_t last = fixed;
  set_map_mask(kHighlightPlane);
  GraphLoesch(0);
  if (button == 1) Auss0 = start + x * step;
  PARAdisp();

  // Set on every pass of the loop, which runs at least twice.
  uint32_t position = start + static_cast<uint32_t>(std::max(fixed, 0)) * step;
  for (;;) {
    uint16_t mouse_x = 0, mouse_y = 0, buttons = 0;
    mouse_now(&mouse_x, &mouse_y, &buttons);
    if (buttons == 0 && countdown <= 1) break;

    set_map_mask(kHighlightPlane);
    int32_t mx = std::min<int32_t>(mouse_x, 640);
    if (button == 2 && moving_start) {
      // The start stays at or left of the fixed end; an end before the
      // window leaves no room, so the start then stays at column 0.
      mx = std::max(std::min(mx, fixed), 0);
      if (mx < last) highlight(mx + 1, last, true);
      if (mx > last) highlight(last + 1, mx, false);
      last = mx;
      position = start + static_cast<uint32_t>(mx) * step;
      if (Mix == 0) {
        show_value(20, position, "%02d:%02d   \n");
        show_value(22, Auss1 - position, "%02d:%02d  \n");
      }
    } else {
      mx = std::min(mx, 639);
      fixed = std::min(fixed, 639);
      if (mx <= fixed) mx = fixed + 1;
      if (last < mx) highlight(last, mx - 1, true);
      if (mx < last) highlight(mx, last - 1, false);
      last = mx;
      position = start + static_cast<uint32_t>(mx) * step;
      if (Mix == 0 && position > 1) {
        show_value(21, position, "%02d:%02d      \n");
        show_value(22, position - Auss0, "%02d:%02d\n");
      }
    }
    if (countdown > 1) --countdown;
  }

  position = std::min(position, VOClength);
  if (moving_start) {
    Auss0 = position;
  } else {
    Auss1 = position;
  }
  set_map_mask(kAllPlanes);
  mouse_(1);
  PARAdisp();
}
