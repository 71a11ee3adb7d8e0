/*
 * Looks cursor pixels up in a picture made of strings, one string per row.
 */
#include "machine/mouse_cursor.h"

namespace machine {

namespace {
// X outline, o fill, . transparent; the tip is the hot spot.
constexpr const char* kArrow[MouseCursor::kHeight] = {
    "X..........",
    "XX.........",
    "XoX........",
    "XooX.......",
    "XoooX......",
    "XooooX.....",
    "XoooooX....",
    "XooooooX...",
    "XoooooooX..",
    "XooooooooX.",
    "XoooooXXXXX",
    "XooXooX....",
    "XoX.XooX...",
    "XX..XooX...",
    "X....XooX..",
    ".....XooX..",
    "......XooX.",
    "......XooX.",
    ".......XX..",
};
}  // namespace

// The bounds check has to come first, since the lookup would otherwise read outside the strings. y
// selects the row and x the character: (1, 2) hits the 'o' in "XoX" and gives fill.
CursorPixel MouseCursor::pixel(int x, int y) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return CursorPixel::kTransparent;
  switch (kArrow[y][x]) {
    case 'X':
      return CursorPixel::kOutline;
    case 'o':
      return CursorPixel::kFill;
    default:
      return CursorPixel::kTransparent;
  }
}

}  // namespace machine
