/*
 * Carries out mouse driver calls on a few plain fields that the program and the host share. call
 * picks the function by ax and passes the work to the same methods that are public for direct use.
 * Changes of position or range end in confine, which keeps the position inside the range.
 */
#include "machine/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace machine {

namespace {
// Driver functions (int 33h, AX).
constexpr uint16_t kReset = 0x00;
constexpr uint16_t kShow = 0x01;
constexpr uint16_t kHide = 0x02;
constexpr uint16_t kPositionAndButtons = 0x03;
constexpr uint16_t kHorizontalRange = 0x07;
constexpr uint16_t kVerticalRange = 0x08;

constexpr uint16_t kResetPresent = 0xFFFF;
constexpr uint16_t kButtonCount = 3;
}  // namespace

MouseDriver::MouseDriver(bool installed) : installed_(installed) {}

MouseDriver::Registers MouseDriver::call(Registers regs) {
  if (!installed_) {
    if (regs.ax == kReset) regs.ax = 0;
    return regs;
  }
  switch (regs.ax) {
    case kReset:
      reset();
      regs.ax = kResetPresent;
      regs.bx = kButtonCount;
      break;
    case kShow:
      show();
      break;
    case kHide:
      hide();
      break;
    case kPositionAndButtons:
      regs.bx = buttons_;
      regs.cx = static_cast<uint16_t>(x_);
      regs.dx = static_cast<uint16_t>(y_);
      break;
    case kHorizontalRange:
      // The registers carry signed 16-bit limits, so 0xFFFF means -1, not 65535.
      set_horizontal_range(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx));
      break;
    case kVerticalRange:
      set_vertical_range(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx));
      break;
    default:
      break;
  }
  return regs;
}

// Position and range are set together and (320, 240) lies inside the full range, so no confine is
// needed.
void MouseDriver::reset() {
  x_ = kScreenWidth / 2;
  y_ = kScreenHeight / 2;
  level_ = -1;
  min_x_ = 0;
  max_x_ = kScreenWidth - 1;
  min_y_ = 0;
  max_y_ = kScreenHeight - 1;
}

// Shows must balance hides: two hides after a reset bring the level to -3, and three shows are
// needed before it is 0 again.
void MouseDriver::show() {
  if (level_ < 0) ++level_;
}

void MouseDriver::hide() {
  // The driver counts down as far as the program nests hides.
  if (level_ > -32768) --level_;
}

void MouseDriver::set_horizontal_range(int min_x, int max_x) {
  // std::clamp in confine is undefined when the lower limit exceeds the upper.
  if (min_x > max_x) std::swap(min_x, max_x);
  min_x_ = min_x;
  max_x_ = max_x;
  confine();
}

void MouseDriver::set_vertical_range(int min_y, int max_y) {
  if (min_y > max_y) std::swap(min_y, max_y);
  min_y_ = min_y;
  max_y_ = max_y;
  confine();
}

// With the full range, x = 700 ends up as 639.
void MouseDriver::move_to(int x, int y) {
  x_ = x;
  y_ = y;
  confine();
}

void MouseDriver::confine() {
  x_ = std::clamp(x_, min_x_, max_x_);
  y_ = std::clamp(y_, min_y_, max_y_);
}

}  // namespace machine
