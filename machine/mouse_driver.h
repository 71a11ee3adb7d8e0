// The mouse driver behind software interrupt 33h: position, buttons, the
// cursor's visibility level and the movement range. The host moves the mouse
// in absolute screen pixels; the position is always confined to the range.
// The cursor is never drawn into video memory: the host draws it over the
// screen (shape in mouse_cursor.h) at position() while visible() holds.
#pragma once

#include <cstdint>

namespace machine {

class MouseDriver {
 public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;
  static constexpr uint16_t kButtonLeft = 0x01;
  static constexpr uint16_t kButtonRight = 0x02;
  static constexpr uint16_t kButtonMiddle = 0x04;

  // Registers of one driver call: function number in ax, results in place.
  struct Registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  };

  // installed = false: no driver answers (function 0 returns ax = 0 and
  // every other function leaves the registers unchanged).
  explicit MouseDriver(bool installed);

  // One driver call: 0 reset, 1 show, 2 hide, 3 position and buttons,
  // 7 horizontal range, 8 vertical range; other functions change nothing.
  Registers call(Registers regs);

  // Function 0's effect: cursor in the middle (320, 240), range the whole
  // screen, cursor hidden (level -1). Buttons stay as the host set them.
  void reset();
  void show();  // level + 1, never above 0
  void hide();  // level - 1
  // Ranges: min and max in either order; the position is confined at once.
  void set_horizontal_range(int min_x, int max_x);
  void set_vertical_range(int min_y, int max_y);

  // Host side: absolute position in screen pixels (confined to the range)
  // and the button mask (bit 0 left, bit 1 right, bit 2 middle).
  void move_to(int x, int y);
  void set_buttons(uint16_t mask) { buttons_ = mask; }

  bool installed() const { return installed_; }
  int x() const { return x_; }
  int y() const { return y_; }
  uint16_t buttons() const { return buttons_; }
  int level() const { return level_; }
  bool visible() const { return installed_ && level_ == 0; }
  int min_x() const { return min_x_; }
  int max_x() const { return max_x_; }
  int min_y() const { return min_y_; }
  int max_y() const { return max_y_; }

 private:
  void confine();
  bool installed_;
  int x_ = kScreenWidth / 2;
  int y_ = kScreenHeight / 2;
  uint16_t buttons_ = 0;
  int level_ = -1;
  int min_x_ = 0, max_x_ = kScreenWidth - 1;
  int min_y_ = 0, max_y_ = kScreenHeight - 1;
};

}  // namespace machine
