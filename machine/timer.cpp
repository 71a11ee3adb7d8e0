#include "machine/timer.h"

#include <cstdint>
#include <utility>

namespace machine {

namespace {
constexpr uint64_t kNsPerSecond = 1'000'000'000;

// Command byte fields (8253/8254 control word).
constexpr uint8_t channel_of(uint8_t command) { return command >> 6; }
constexpr uint8_t access_of(uint8_t command) { return (command >> 4) & 0x03; }
constexpr uint8_t mode_of(uint8_t command) {
  // Modes 6 and 7 are aliases of 2 and 3.
  uint8_t mode = (command >> 1) & 0x07;
  return mode >= 6 ? static_cast<uint8_t>(mode - 4) : mode;
}
}  // namespace

Timer::Timer(Clock& clock) : clock_(&clock) { reset(); }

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

uint64_t Timer::ticks_at(uint64_t ns) {
  // kInputHz / kNsPerSecond in lowest terms. For the first 8.6 hours
  // ns * kTicksPerNsNumerator fits 64 bits: one division, where a
  // WebAssembly build gets no cheaper division by a constant. Later times
  // are split so that the product never overflows.
  constexpr uint64_t kTicksPerNsNumerator = kInputHz / 2;
  constexpr uint64_t kTicksPerNsDenominator = kNsPerSecond / 2;
  static_assert(kTicksPerNsNumerator * 2 == kInputHz && kTicksPerNsNumerator % 2 == 1);
  constexpr uint64_t kFirstSplit = UINT64_MAX / kTicksPerNsNumerator + 1;
  if (ns < kFirstSplit) return ns * kTicksPerNsNumerator / kTicksPerNsDenominator;
  return ns / kNsPerSecond * kInputHz + ns % kNsPerSecond * kInputHz / kNsPerSecond;
}

void Timer::write_command(uint8_t value) {
  if (channel_of(value) != 0) return;
  if (access_of(value) == 0) {
    // Counter latch: a second latch before the first is read changes nothing.
    if (!latched_) {
      latch_ = current_count();
      latched_ = true;
      read_high_next_ = false;
    }
    return;
  }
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
        pending_low_ = value;
        write_high_next_ = true;
        return;
      }
      write_high_next_ = false;
      reload = static_cast<uint16_t>(pending_low_ | value << 8);
      break;
  }
  reload_ = reload == 0 ? 0x10000 : reload;
  start_tick_ = ticks_at(clock_->now_ns());
}

uint8_t Timer::read_channel0() {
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

uint16_t Timer::current_count() const {
  const uint64_t elapsed = ticks_at(clock_->now_ns()) - start_tick_;
  // Square wave: the count steps down by two and reloads twice per period.
  // Rate generator (and the modes the program never uses): reload .. 1.
  const bool square = mode_ == 3;
  const uint32_t period = !square ? reload_ : reload_ / 2 == 0 ? 1 : reload_ / 2;
  // Within an hour of programming the remainder takes a 32-bit division.
  const uint32_t phase = elapsed <= UINT32_MAX
                             ? static_cast<uint32_t>(elapsed) % period
                             : static_cast<uint32_t>(elapsed % period);
  const uint32_t count = reload_ - (square ? 2 * phase : phase);
  return static_cast<uint16_t>(count);  // 65536 reads as 0
}

uint32_t Timer::reload_ticks() const { return reload_; }

uint8_t Timer::mode() const { return mode_; }

}  // namespace machine
