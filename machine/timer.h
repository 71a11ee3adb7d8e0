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
  // The latch and the reads of the count below are every sample clock's
  // busy wait: kept in the header.
  void write_command(uint8_t value) {
    if (value >> 6 != 0) return;  // another channel's
    if ((value & 0x30) != 0) {
      program_command(value);
      return;
    }
    // Counter latch: a second latch before the first is read changes nothing.
    if (!latched_) {
      latch_ = current_count();
      latched_ = true;
      read_high_next_ = false;
    }
  }
  // Port 0x40: reload bytes in the programmed access order. Counting starts
  // again from the new reload once it is complete.
  void write_channel0(uint8_t value);
  // Port 0x40: the latched count if one is held, otherwise the running count,
  // in the programmed access order.
  uint8_t read_channel0() {
    const uint16_t count = latched_ ? latch_ : current_count();
    uint8_t byte;
    switch (access_) {
      case 1:
        byte = static_cast<uint8_t>(count);
        latched_ = false;
        break;
      case 2:
        byte = static_cast<uint8_t>(count >> 8);
        latched_ = false;
        break;
      default:
        byte = read_high_next_ ? static_cast<uint8_t>(count >> 8) : static_cast<uint8_t>(count);
        if (read_high_next_) latched_ = false;
        read_high_next_ = !read_high_next_;
        break;
    }
    return byte;
  }

  // The running count now (reload 65536 reads as 0).
  uint16_t current_count() const {
    const uint64_t elapsed = ticks_at(clock_->now_ns()) - start_tick_;
    // Square wave: the count steps down by two and reloads twice per period.
    // Rate generator (and the modes the program never uses): reload .. 1.
    const bool square = mode_ == 3;
    const uint32_t period = !square ? reload_ : reload_ / 2 == 0 ? 1 : reload_ / 2;
    // Within an hour of programming the remainder takes a 32-bit division.
    const uint32_t phase = elapsed <= UINT32_MAX ? static_cast<uint32_t>(elapsed) % period
                                                 : static_cast<uint32_t>(elapsed % period);
    const uint32_t count = reload_ - (square ? 2 * phase : phase);
    return static_cast<uint16_t>(count);  // 65536 reads as 0
  }
  // Reload value in ticks, 1 .. 65536.
  uint32_t reload_ticks() const;
  uint8_t mode() const;
  // Ticks of the input clock since the given time; exact for any 64-bit time.
  static uint64_t ticks_at(uint64_t ns) {
    // kInputHz / 10^9 in lowest terms. For the first 8.6 hours
    // ns * kTicksNumerator fits 64 bits: one division (a target without a
    // 64 by 64 bit high multiply divides by a constant with a real
    // division). Later times are split so that the product never overflows.
    constexpr uint64_t kNsPerSecond = 1'000'000'000;
    constexpr uint64_t kTicksNumerator = kInputHz / 2;
    constexpr uint64_t kTicksDenominator = kNsPerSecond / 2;
    static_assert(kTicksNumerator * 2 == kInputHz && kTicksNumerator % 2 == 1);
    constexpr uint64_t kFirstSplit = UINT64_MAX / kTicksNumerator + 1;
    if (ns < kFirstSplit) return ns * kTicksNumerator / kTicksDenominator;
    return ns / kNsPerSecond * kInputHz + ns % kNsPerSecond * kInputHz / kNsPerSecond;
  }

 private:
  // A command other than a latch: access order and mode.
  void program_command(uint8_t value);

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
