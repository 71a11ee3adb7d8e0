// The window host's machine time: the count of what the program spent (1 us
// a port access, 10 us an input poll), held back to the wall clock.
//
// - Ahead of the wall clock: the program waits until the wall clock has
//   caught up, spinning for waits under 1 ms (a sleep would oversleep by
//   more than a sample period), sleeping for longer ones.
// - Behind by up to kStallNs: nothing happens; the program runs on at full
//   speed and machine time catches up by itself within a fraction of a
//   millisecond, so the sample spacing stays exact and no step is lost.
// - Behind by more than kStallNs (a stall: the thread was descheduled, the
//   program computed for a while without touching the machine): machine time
//   jumps to the wall clock and the jump is counted. 1 ms keeps the ordinary
//   jitter of a busy system (a preemption of a few hundred microseconds, a
//   frame copied) out of the count, while anything audible is counted.
// - Idle (the program blocked for input): catch_up() moves machine time to
//   the wall clock without counting a stall.
//
// The wall clock is looked at only every kCheckIntervalNs of machine time,
// so a port access usually costs an addition and a comparison.
#pragma once

#include <cstdint>

#include "host/sdl/clock_stats.h"

namespace host::sdl {

// Where the real time comes from: the steady clock, or a fake in tests.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Nanoseconds since an arbitrary start, never going back.
  virtual uint64_t now_ns() = 0;
  // Gives up the processor for about ns (it may oversleep).
  virtual void sleep_ns(uint64_t ns) = 0;
  // One turn of a busy wait.
  virtual void spin() {}
};

class SteadyWallClock final : public WallClock {
 public:
  uint64_t now_ns() override;
  void sleep_ns(uint64_t ns) override;
  void spin() override;
};

class HeldClock {
 public:
  static constexpr uint64_t kCheckIntervalNs = 4'000;
  static constexpr uint64_t kStallNs = 1'000'000;
  static constexpr uint64_t kSpinBelowNs = 1'000'000;
  // A long wait sleeps until this much before its end and spins the rest,
  // which covers the usual oversleeping of the system's timers.
  static constexpr uint64_t kSleepMarginNs = 500'000;

  // Machine time 0 is the wall clock's time now.
  explicit HeldClock(WallClock& wall);

  uint64_t now_ns() const { return machine_ns_; }

  // The program spent ns of machine time. True when a stall made machine
  // time jump forward.
  bool advance(uint64_t ns) {
    machine_ns_ += ns;
    if (machine_ns_ < next_check_ns_) return false;
    return hold();
  }

  // The program was idle: machine time moves up to the wall clock if it is
  // behind, without counting a stall. True when it moved.
  bool catch_up();

  // Wall clock minus machine time now: positive when machine time lags.
  int64_t lag_ns();

  ClockStats& stats() { return stats_; }
  const ClockStats& stats() const { return stats_; }

 private:
  // Compares with the wall clock: waits while ahead, jumps after a stall.
  bool hold();
  // The wall clock as machine time (0 at the start).
  uint64_t wall_ns();

  WallClock& wall_;
  uint64_t origin_ns_;
  uint64_t machine_ns_ = 0;
  uint64_t next_check_ns_ = 0;
  ClockStats stats_;
};

}  // namespace host::sdl
