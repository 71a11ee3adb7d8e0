#include "machine/mouse_cursor.h"

#include <gtest/gtest.h>

namespace {

using machine::CursorPixel;
using machine::MouseCursor;

TEST(MouseCursor, HotSpotIsDrawnTipOfArrow) {
  EXPECT_NE(MouseCursor::pixel(MouseCursor::kHotX, MouseCursor::kHotY), CursorPixel::kTransparent);
  EXPECT_EQ(MouseCursor::pixel(1, 0), CursorPixel::kTransparent) << "nothing right of the tip";
}

TEST(MouseCursor, OutsideShapeIsTransparent) {
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {MouseCursor::kWidth, 0},
                      {0, MouseCursor::kHeight}, {1000, 1000}}) {
    EXPECT_EQ(MouseCursor::pixel(x, y), CursorPixel::kTransparent) << x << "," << y;
  }
}

// The white fill must be enclosed by the black outline, so the arrow shows on
// any background: no fill pixel borders a transparent one or the shape's edge.
TEST(MouseCursor, FillIsEnclosedByOutline) {
  int fill = 0;
  for (int y = 0; y < MouseCursor::kHeight; ++y) {
    for (int x = 0; x < MouseCursor::kWidth; ++x) {
      if (MouseCursor::pixel(x, y) != CursorPixel::kFill) continue;
      ++fill;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_NE(MouseCursor::pixel(x + dx, y + dy), CursorPixel::kTransparent)
            << "fill at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(fill, 20) << "an arrow, not an outline only";
}

}  // namespace
