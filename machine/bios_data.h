// The BIOS data area at segment 0040h, as far as the program reads it: the
// keyboard flag bytes. The host sets the flag bits from the real keyboard
// (Scroll Lock toggles, left Ctrl held); the program polls them to stop a
// transfer or to mark a new selection during playback.
#pragma once

#include <array>
#include <cstdint>

namespace machine {

class BiosData {
 public:
  static constexpr uint16_t kSize = 0x100;
  static constexpr uint16_t kKeyboardFlags1 = 0x17;  // 0040:0017
  static constexpr uint8_t kScrollLockOn = 0x10;     // bit 4: Scroll Lock active
  static constexpr uint16_t kKeyboardFlags2 = 0x18;  // 0040:0018
  static constexpr uint8_t kLeftCtrlDown = 0x01;     // bit 0: left Ctrl held

  // Offsets at or beyond kSize read 0 and ignore writes.
  uint8_t read(uint16_t offset) const;
  void write(uint16_t offset, uint8_t value);
  // Sets or clears the bits of mask in one byte.
  void set_bits(uint16_t offset, uint8_t mask, bool on);

  void set_scroll_lock(bool on) { set_bits(kKeyboardFlags1, kScrollLockOn, on); }
  void set_left_ctrl(bool down) { set_bits(kKeyboardFlags2, kLeftCtrlDown, down); }
  bool scroll_lock() const { return read(kKeyboardFlags1) & kScrollLockOn; }
  bool left_ctrl() const { return read(kKeyboardFlags2) & kLeftCtrlDown; }

  void reset() { bytes_.fill(0); }

 private:
  std::array<uint8_t, kSize> bytes_{};
};

}  // namespace machine
