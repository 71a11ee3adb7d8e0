// The interrupt mask register of the primary interrupt controller (port
// 0x21). The program masks every line but the keyboard's during a transfer
// and writes the saved value back afterwards; the machine delivers no
// interrupts, so the register is only stored and read back.
#pragma once

#include <cstdint>

namespace machine {

class InterruptMask {
 public:
  static constexpr uint16_t kPort = 0x21;
  // As DOS leaves it: timer, keyboard, cascade and the floppy/printer lines open.
  static constexpr uint8_t kPowerOnValue = 0xB8;

  uint8_t value() const { return value_; }
  void set(uint8_t value) { value_ = value; }
  void reset() { value_ = kPowerOnValue; }

 private:
  uint8_t value_ = kPowerOnValue;
};

}  // namespace machine
