// The shape of the mouse cursor: a standard arrow with its hot spot at the
// tip (top left). Both hosts draw it over the scanned-out screen with its
// hot spot at the driver's position, so they show the same thing.
#pragma once

namespace machine {

enum class CursorPixel { kTransparent, kOutline, kFill };

struct MouseCursor {
  static constexpr int kWidth = 11;
  static constexpr int kHeight = 19;
  static constexpr int kHotX = 0;
  static constexpr int kHotY = 0;

  // The pixel at (x, y) relative to the top left of the shape; outside the
  // shape everything is transparent. Outline is drawn black, fill white.
  static CursorPixel pixel(int x, int y);
};

}  // namespace machine
