// Input from the window to the program. The window's events are read on the
// main thread and the machine belongs to the program's thread, so the window
// queues what it saw here and the program's thread applies it at its next
// input or timer poll. A poll finds out whether anything waits from one
// atomic flag, so a timer poll in a transfer costs no lock.
//
// The BIOS keyboard flags go the same way: the window only queues "left Ctrl
// down/up" and "Scroll Lock toggled", and the flag bytes stay the program
// thread's alone. A toggle applied at the poll acts on the byte as the
// program left it (it clears Scroll Lock itself before a playback), so no
// change is lost and no byte is written from two threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "host/sdl/wakeup.h"

namespace host::sdl {

struct InputEvent {
  enum class Kind : uint8_t {
    kKey,               // a: key code
    kMouseMove,         // a, b: position in screen pixels
    kButtons,           // a: button mask; b unused
    kLeftCtrl,          // a: 1 held, 0 let go
    kScrollLockToggle,  // none
  };
  Kind kind;
  int a = 0;
  int b = 0;

  bool operator==(const InputEvent&) const = default;
};

class InputQueue {
 public:
  explicit InputQueue(Wakeup& wakeup) : wakeup_(wakeup) {}

  // Main thread: queues an event and wakes a program thread that waits.
  void push(const InputEvent& e);
  // Program thread: true when events wait (no lock taken).
  bool pending() const { return pending_.load(std::memory_order_acquire); }
  // Program thread: moves every waiting event into out, oldest first.
  void take(std::vector<InputEvent>& out);
  // Program thread: waits until an event is queued or timeout_ns passed;
  // true when events wait.
  bool wait(uint64_t timeout_ns);

 private:
  Wakeup& wakeup_;
  std::mutex mutex_;
  std::vector<InputEvent> events_;
  std::atomic<bool> pending_{false};
};

}  // namespace host::sdl
