#include "host/sdl/input_queue.h"

namespace host::sdl {

void InputQueue::push(const InputEvent& e) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(e);
    pending_.store(true, std::memory_order_release);
  }
  queued_.notify_one();
}

void InputQueue::take(std::vector<InputEvent>& out) {
  out.clear();
  std::lock_guard lock(mutex_);
  out.swap(events_);
  pending_.store(false, std::memory_order_release);
}

bool InputQueue::wait(std::chrono::nanoseconds timeout) {
  std::unique_lock lock(mutex_);
  return queued_.wait_for(lock, timeout, [this] { return !events_.empty(); });
}

}  // namespace host::sdl
