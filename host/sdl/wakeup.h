// The one thing the program's thread sleeps on in the window host: a counter
// that every party with news for it bumps (both audio callbacks, the input
// queue, the output device's helper thread, the end of the process), and a
// wait with a timeout on it.
//
// A bump never takes a lock: it adds one to the counter and, only when the
// program's thread is asleep, wakes it through the kernel (a futex). So the
// audio callbacks, which run on the sound system's real-time threads, never
// wait for anything the program's thread holds.
//
// The waiter takes a ticket (the counter's value) before it looks at what
// it waits for, and sleeps on that ticket: a bump in between makes the sleep
// return at once, so no news is lost.
#pragma once

#include <atomic>
#include <cstdint>

namespace host::sdl {

class Wakeup {
 public:
  // The counter now: pass it to wait() after checking the condition.
  uint32_t ticket() const { return count_.load(std::memory_order_seq_cst); }
  // Any thread, lock-free: news for the waiter.
  void bump();
  // Sleeps until a bump after ticket, or timeout_ns passed (spurious returns
  // are possible). True when a bump came.
  bool wait(uint32_t ticket, uint64_t timeout_ns);
  // The counter's 32-bit word, for a party outside C++ (the web page's
  // audio): it adds one and wakes the word's waiters.
  std::atomic<uint32_t>* counter() { return &count_; }

 private:
  std::atomic<uint32_t> count_{0};
  std::atomic<uint32_t> sleepers_{0};
};

}  // namespace host::sdl
