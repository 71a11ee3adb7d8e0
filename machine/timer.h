// Channel 0 of the programmable interval timer. The program uses it as the
// sample clock of a transfer: command 0x34 (mode 2, low byte then high byte)
// followed by the reload value, and command 0x00 to latch the count before
// reading it back low byte first. The count is derived from a clock in
// nanoseconds, so it runs in real time in a window and in virtual time
// headless. The chip knows no port numbers; Machine binds it to 0x40/0x43.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "machine/clock.h"

namespace machine {

class Timer {
 public:
  static constexpr uint32_t kInputHz = 1193182;
  static constexpr uint16_t kChannel0Port = 0x40;
  static constexpr uint16_t kCommandPort = 0x43;

  // The clock the count is derived from: the host's in a machine.
  explicit Timer(Clock& clock);
  explicit Timer(std::function<uint64_t()> now_ns);

  // Back to the state after power-on: mode 3, reload 65536, low/high access,
  // counting from the current clock.
  void reset();

  // Port 0x43. Only channel 0 is modelled; commands for channels 1 and 2 and
  // the read-back command are ignored. Access mode 0 latches the count.
  void write_command(uint8_t value);
  // Port 0x40: reload bytes in the programmed access order. Counting starts
  // again from the new reload once it is complete.
  void write_channel0(uint8_t value);
  // Port 0x40: the latched count if one is held, otherwise the running count,
  // in the programmed access order.
  uint8_t read_channel0();

  // The running count now (reload 65536 reads as 0).
  uint16_t current_count() const;
  // Reload value in ticks, 1 .. 65536.
  uint32_t reload_ticks() const;
  uint8_t mode() const;
  // Ticks of the input clock since the given time; exact for any 64-bit time.
  static uint64_t ticks_at(uint64_t ns);

 private:
  std::unique_ptr<FunctionClock> own_clock_;  // a function's, for a timer outside a machine
  Clock* clock_;
  uint8_t mode_ = 3;
  uint8_t access_ = 3;        // 1 low byte, 2 high byte, 3 low then high
  uint32_t reload_ = 0x10000;
  uint64_t start_tick_ = 0;   // input clock tick at which counting started
  bool write_high_next_ = false;
  uint8_t pending_low_ = 0;
  bool read_high_next_ = false;
  bool latched_ = false;
  uint16_t latch_ = 0;
};

}  // namespace machine
