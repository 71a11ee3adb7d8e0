/*
 * Passes events between threads through a vector under a mutex. pending_ changes under the same
 * lock as events_, so the flag agrees with the queue whenever the lock is free.
 */
#include "host/sdl/input_queue.h"

#include <chrono>

namespace host::sdl {

void InputQueue::push(const InputEvent& e) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(e);
    pending_.store(true, std::memory_order_release);
  }
  wakeup_.bump();
}

void InputQueue::take(std::vector<InputEvent>& out) {
  out.clear();
  std::lock_guard lock(mutex_);
  // The caller's emptied vector becomes the new queue, so its capacity is reused.
  out.swap(events_);
  pending_.store(false, std::memory_order_release);
}

bool InputQueue::wait(uint64_t timeout_ns) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::nanoseconds(timeout_ns);
  for (;;) {
    // Other news (the sound devices) bumps the wake-up too: sleep on.
    const uint32_t ticket = wakeup_.ticket();
    if (pending()) return true;
    // The deadline was fixed on entry, so wake-ups for other news do not lengthen the wait.
    const Clock::time_point now = Clock::now();
    if (now >= end) return false;
    wakeup_.wait(ticket, static_cast<uint64_t>(
                             std::chrono::duration_cast<std::chrono::nanoseconds>(end - now).count()));
  }
}

}  // namespace host::sdl
