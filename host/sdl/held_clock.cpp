/*
 * Ties counted machine time to wall time measured from the origin taken at construction. advance
 * adds up the cost and enters hold once next_check_ns_ is reached; hold and catch_up each set the
 * next check from the time they leave behind.
 */
#include "host/sdl/held_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace host::sdl {

uint64_t SteadyWallClock::now_ns() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void SteadyWallClock::sleep_ns(uint64_t ns) {
  std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

void SteadyWallClock::spin() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

HeldClock::HeldClock(WallClock& wall) : wall_(wall), origin_ns_(wall.now_ns()) {}

uint64_t HeldClock::wall_ns() { return wall_.now_ns() - origin_ns_; }

bool HeldClock::hold() {
  uint64_t wall = wall_ns();
  bool jumped = false;
  if (wall > machine_ns_ + kStallNs) {
    stats_.add_jump(machine_ns_, wall - machine_ns_);
    machine_ns_ = wall;
    jumped = true;
  }
  while (wall < machine_ns_) {
    const uint64_t ahead = machine_ns_ - wall;
    // 3 ms ahead sleeps 2.5 ms and spins the remaining 0.5. The threshold exceeds the margin, so
    // the subtraction cannot wrap.
    if (ahead >= kSpinBelowNs) {
      wall_.sleep_ns(ahead - kSleepMarginNs);
    } else {
      wall_.spin();
    }
    wall = wall_ns();
  }
  next_check_ns_ = machine_ns_ + kCheckIntervalNs;
  return jumped;
}

bool HeldClock::catch_up() {
  const uint64_t wall = wall_ns();
  next_check_ns_ = std::max(machine_ns_, wall) + kCheckIntervalNs;
  if (wall <= machine_ns_) return false;
  machine_ns_ = wall;
  stats_.add_catch_up();
  return true;
}

int64_t HeldClock::lag_ns() {
  // Converted to signed before subtracting, since machine time ahead of the wall must give a
  // negative result.
  return static_cast<int64_t>(wall_ns()) - static_cast<int64_t>(machine_ns_);
}

}  // namespace host::sdl
