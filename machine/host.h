// What the machine needs from the world it runs in: a clock, a turn to
// deliver input and show frames, standard output and the end of the process.
// The window host and the headless host implement it.
#pragma once

#include <cstdint>
#include <string_view>

#include "machine/clock.h"

namespace machine {

class Machine;

// What the program's actions cost in machine time, the same in every host.
inline constexpr uint64_t kPortAccessNs = 1'000;  // one in or out, as on the original bus
inline constexpr uint64_t kInputPollNs = 10'000;  // a mouse, key or keyboard-flag poll

// Video memory sat on the same bus: a 16-bit VGA card answered a memory
// cycle in about 0.5 us (the bus's 8 MHz clock stretched by the card's wait
// states, a few MB/s at best). A byte read or write is one cycle; a 32-bit
// store reaches the 16-bit card as two. So clearing the waveform area (5120
// 32-bit stores) costs about 5 ms, and a trace dot (a read that loads the
// latches and a write) 1 us.
inline constexpr uint64_t kVideoBusCycleNs = 500;
inline constexpr uint64_t kVideoByteAccessNs = kVideoBusCycleNs;
inline constexpr uint64_t kVideoDwordAccessNs = 2 * kVideoBusCycleNs;

// Which kind of input the program just asked for.
enum class InputPoll { kMouse, kKeyTest, kKeyRead, kKeyboardFlags, kTimer };

class Host : public Clock {
 public:
  virtual ~Host() = default;

  // Machine time in nanoseconds since power-on. It moves only by what the
  // machine charges through advance() and by what the host adds itself
  // (script waits headless; idle time and stalls in a window). The devices
  // read it as their Clock.
  uint64_t now_ns() override = 0;

  // The program spent machine time: the machine charges kPortAccessNs for
  // every port access and kInputPollNs for every input poll, before the
  // access or poll is answered, and the video memory charges through
  // advance_video(), which comes here unless a host tells them apart.
  // Headless this is the whole clock; a window host also holds it back to
  // the wall clock here.
  virtual void advance(Machine& m, uint64_t ns) {
    (void)m;
    (void)ns;
  }

  // The program spent machine time on a video memory access
  // (kVideoByteAccessNs or kVideoDwordAccessNs), charged before the access.
  // A host that implements only advance() sees these charges there.
  virtual void advance_video(Machine& m, uint64_t ns) { advance(m, ns); }

  // The program asks the machine for input. The host delivers what is
  // pending (keys, mouse state, keyboard flags) into the machine and may
  // show a frame. Called before the machine answers the request.
  virtual void input_poll(Machine& m, InputPoll kind) = 0;

  // The program blocks in a key read and no key is buffered: the host
  // returns once a key has been put into the machine (or ends the process).
  virtual void wait_for_key(Machine& m) = 0;

  // The program touched the machine (ports, video memory). Called often and
  // must be cheap; lets a window stay live during the program's busy loops.
  virtual void touched(Machine& m) { (void)m; }

  // Console text in text mode, already converted to UTF-8.
  virtual void console_out(std::string_view utf8) = 0;

  // Ends the process with an exit code.
  [[noreturn]] virtual void exit_process(int code) = 0;
};

}  // namespace machine
