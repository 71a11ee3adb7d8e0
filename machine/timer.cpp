/*
 * Turns command and reload bytes into timer state without ticking: reset() and each completed
 * reload record a start tick, from which current_count() derives the count on demand.
 */
#include "machine/timer.h"

#include <cstdint>
#include <utility>

namespace machine {

namespace {
constexpr uint8_t access_of(uint8_t command) { return (command >> 4) & 0x03; }
constexpr uint8_t mode_of(uint8_t command) {
  // Modes 6 and 7 are aliases of 2 and 3.
  uint8_t mode = (command >> 1) & 0x07;
  return mode >= 6 ? static_cast<uint8_t>(mode - 4) : mode;
}
}  // namespace

Timer::Timer(Clock& clock) : clock_(&clock) { reset(); }

// own_clock_ is declared before clock_, so it is already built when get() is called.
Timer::Timer(std::function<uint64_t()> now_ns)
    : own_clock_(std::make_unique<FunctionClock>(std::move(now_ns))), clock_(own_clock_.get()) {
  reset();
}

void Timer::reset() {
  mode_ = 3;
  access_ = 3;
  reload_ = 0x10000;
  write_high_next_ = false;
  pending_low_ = 0;
  read_high_next_ = false;
  latched_ = false;
  latch_ = 0;
  start_tick_ = ticks_at(clock_->now_ns());
}

// Reload and start tick stay as they are; a half-done byte pair is dropped, so access 3 expects a
// low byte next.
void Timer::program_command(uint8_t value) {
  access_ = access_of(value);
  mode_ = mode_of(value);
  write_high_next_ = false;
  read_high_next_ = false;
  latched_ = false;
}

void Timer::write_channel0(uint8_t value) {
  uint16_t reload;
  switch (access_) {
    case 1:
      reload = value;
      break;
    case 2:
      reload = static_cast<uint16_t>(value << 8);
      break;
    default:
      if (!write_high_next_) {
        // The old reload stays in force until the high byte arrives.
        pending_low_ = value;
        write_high_next_ = true;
        return;
      }
      write_high_next_ = false;
      reload = static_cast<uint16_t>(pending_low_ | value << 8);
      break;
  }
  // Zero means 65536, which also keeps the modulo in current_count() from dividing by zero.
  reload_ = reload == 0 ? 0x10000 : reload;
  start_tick_ = ticks_at(clock_->now_ns());
}

uint32_t Timer::reload_ticks() const { return reload_; }

uint8_t Timer::mode() const { return mode_; }

}  // namespace machine
