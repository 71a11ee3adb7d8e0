#include "shell/mouse_map.h"

#include "screen/mouse.h"
#include "shell/command_table.h"
#include "shell/mouse_map_cells.h"

uint8_t quit_requested = 0;

namespace {

// Upper y bound of each panel row (rows start at 259).
constexpr uint16_t kRowEnds[9] = {292, 313, 332, 353, 376, 395, 414, 432, 459};

}  // namespace

int panel_row(uint16_t y) {
  if (y < 259 || y > 459) return -1;
  for (int row = 0; row < 9; ++row) {
    if (y <= kRowEnds[row]) return row;
  }
  return -1;
}

void mouse_command(uint16_t x, uint16_t y, uint16_t b) {
  if (y <= 258) {
    run(commands.AendAusschnitt, x, y, b);
    return;
  }
  if (y >= 461) {
    if (x <= 455) run(commands.SetAuss, static_cast<uint8_t>(x / 38), b);
    return;
  }
  const int row = panel_row(y);
  if (row < 0) return;  // y 460
  const int column = x / 120;
  if (column <= 3) {
    panel_cell(row, column, x, b);
    // The release wait reads the mouse through the table like every other
    // step of the map.
    if (commands.mouse_now) wait_for_release(commands.mouse_now);
  } else {
    right_area(x, y, b);
  }
}
