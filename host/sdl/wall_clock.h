// Where the window host's real time comes from, and how the program's thread
// sleeps: the steady clock and the wake-up (wakeup.h), or fakes in tests
// that move their time by hand and let the sound devices play meanwhile.
#pragma once

#include <cstdint>

#include "host/sdl/wakeup.h"

namespace host::sdl {

// The steady clock in nanoseconds since an arbitrary start.
uint64_t steady_now_ns();

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Nanoseconds since an arbitrary start, never going back.
  virtual uint64_t now_ns() = 0;
  // A ticket to sleep on: take it before looking at what the sleep waits for.
  virtual uint32_t ticket() = 0;
  // Sleeps about ns at most, less when news came after ticket.
  virtual void sleep_ns(uint32_t ticket, uint64_t ns) = 0;
};

class SteadyWallClock final : public WallClock {
 public:
  explicit SteadyWallClock(Wakeup& wakeup) : wakeup_(wakeup) {}
  uint64_t now_ns() override { return steady_now_ns(); }
  uint32_t ticket() override { return wakeup_.ticket(); }
  void sleep_ns(uint32_t ticket, uint64_t ns) override { wakeup_.wait(ticket, ns); }

 private:
  Wakeup& wakeup_;
};

}  // namespace host::sdl
