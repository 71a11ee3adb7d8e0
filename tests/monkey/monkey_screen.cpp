/*
 * Turns a pixel of the main screen into the kind of press it starts, and draws random pixels
 * inside chosen regions. press_at splits the screen by y first: waveform down to 258, panel from
 * 259 to 459, stored-selection bar from 461. Inside the panel, the row and x then pick a cell of
 * the table. The point functions draw from the caller's Random and repeat those bounds, so a
 * changed split has to be changed in both places.
 */
#include "tests/monkey/monkey_screen.h"

namespace monkey {
namespace {

// Panel rows from y 259; the last y of each row.
constexpr int kRowFirst = 259;
constexpr int kRowEnds[9] = {292, 313, 332, 353, 376, 395, 414, 432, 459};
constexpr int kColumnWidth = 120;

// The panel's 36 fields, row by row.
constexpr Press kCells[36] = {
    Press::kLoad,     Press::kConfirmMaybe, Press::kPlain,       Press::kPlain,
    Press::kSave,     Press::kPlain,        Press::kPlain,       Press::kPlain,
    Press::kTransfer, Press::kPlain,        Press::kPlain,       Press::kPlain,
    Press::kTransfer, Press::kTransfer,     Press::kRobot,       Press::kPlain,
    Press::kPlain,    Press::kTransfer,     Press::kPlain,       Press::kEcho,
    Press::kHelp,     Press::kPlain,        Press::kConfirmMaybe, Press::kPlain,
    Press::kPlain,    Press::kSoundSetup,   Press::kFilter,      Press::kFilterMaybe,
    Press::kQuit,     Press::kPlain,        Press::kFilter,      Press::kFilterMaybe,
    Press::kNothing,  Press::kPlain,        Press::kPlain,       Press::kPlain,
};

// Row ends are inclusive and the first one that reaches y wins: 313 is row 1, 314 is row 2, and
// 460 gives -1.
int panel_row(int y) {
  if (y < kRowFirst) return -1;
  for (int row = 0; row < 9; ++row) {
    if (y <= kRowEnds[row]) return row;
  }
  return -1;
}

}  // namespace

Press press_at(Point p, int buttons) {
  if (p.y <= 258) return Press::kSelection;
  if (p.y >= 461) {
    if (p.x > 455) return Press::kNothing;
    return buttons == 3 || buttons == 4 ? Press::kTransfer : Press::kSlot;
  }
  const int row = panel_row(p.y);
  if (row < 0) return Press::kNothing;
  // Has to precede the table lookup: at x 500 the division gives column 4, which in row 0 would
  // read the first field of row 1.
  if (p.x >= 4 * kColumnWidth) return Press::kRightArea;
  const Press cell = kCells[row * 4 + p.x / kColumnWidth];
  // Copy with the left button never asks; the other buttons cut or copy
  // and ask when the selection does not fit the clipboard.
  if (row == 0 && p.x / kColumnWidth == 1 && buttons == 1) return Press::kPlain;
  return cell;
}

Point panel_point(Random& random, int row, int column) {
  const int top = row == 0 ? kRowFirst : kRowEnds[row - 1] + 1;
  return {random.between(column * kColumnWidth, column * kColumnWidth + kColumnWidth - 1),
          random.between(top, kRowEnds[row])};
}

// Braces evaluate left to right, so x is drawn before y.
Point screen_point(Random& random) { return {random.between(0, 639), random.between(0, 479)}; }

Point waveform_point(Random& random) { return {random.between(0, 639), random.between(0, 258)}; }

Point right_area_point(Random& random) {
  return {random.between(480, 639), random.between(kRowFirst, 459)};
}

Point slot_point(Random& random) { return {random.between(0, 455), random.between(461, 479)}; }

bool may_open_filter_dialog(Point release) { return release.y >= 411 && release.y <= 459; }

Point dialog_ok_point(Random& random) { return {random.between(177, 224), random.between(199, 229)}; }

}  // namespace monkey
