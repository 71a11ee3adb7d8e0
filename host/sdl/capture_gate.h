// How the program's reads of the input meet the capture device: the input
// gate. A read of the frame at machine time t waits until the capture has
// delivered it, so the machine trails the microphone and a recording loses
// and repeats no frame however busy the computer is.
//
// Frames map to machine time from where the session started: the first read
// after the program began reading (start_session) is the session's frame 0,
// and the machine's frame index counts on from there at the capture's rate.
// So a recording starts with the first frame the capture delivers, never
// with held silence. Reads before the session's first frame, and reads of a
// session whose device would not open, return the held value (silence at a
// session's start) without waiting.
//
// A capture that delivers nothing for kFirstFrameTimeoutNs at the start, or
// for kFrameTimeoutNs later on while a read waits (a dead or unplugged
// device), must not hang the program: the session then holds its last value from there on, one line on
// standard error says so (once), and the wall clock or the loudspeaker
// paces the machine as without input.
//
// A device that has to ask the user first (a browser's question whether the
// page may have the microphone) is asking, not dead: while the host says so
// (session_asking), a read waits for the answer, up to kAskTimeoutNs, and
// the first-frame timeout counts from the answer.
//
// A device whose rate is known only once it delivers (a browser's
// microphone, captured at its own rate) tells it with the session's first
// frames (CaptureBuffer::restart); a host that reads at the device's rate
// waits for them when reading starts (await_session_rate), before the
// program's first read asks for a frame by that rate.
#pragma once

#include <atomic>
#include <cstdint>

#include "host/sdl/capture_buffer.h"
#include "host/sdl/machine_clock.h"
#include "host/sdl/wall_clock.h"

namespace host::sdl {

class CaptureGate {
 public:
  static constexpr uint64_t kFirstFrameTimeoutNs = 2'000'000'000;
  static constexpr uint64_t kFrameTimeoutNs = 500'000'000;
  // The longest a read waits for the user's answer to the device's question.
  static constexpr uint64_t kAskTimeoutNs = 60'000'000'000;
  // The longest single sleep before the timeouts are looked at again.
  static constexpr uint64_t kNapNs = 20'000'000;

  CaptureGate(CaptureBuffer& buffer, WallClock& wall) : buffer_(buffer), wall_(wall) {}

  // The clock told about waits (may be null) and its statistics.
  void set_clock(MachineClock* clock, ClockStats* stats) {
    clock_ = clock;
    stats_ = stats;
  }

  // Program's thread: the program started reading; the next read is frame 0
  // of this session.
  void start_session(uint32_t session);
  // Any thread: the session's device would not open.
  void session_failed(uint32_t session) { failed_.store(session, std::memory_order_release); }
  // Any thread: the session's device is asking the user (true) or has its
  // answer (false).
  void session_asking(uint32_t session, bool asking) {
    asking_.store(asking ? session : 0, std::memory_order_release);
  }

  // Program's thread, after start_session: waits as a read of the
  // session's frame 0 would (for the user's answer, then for the first
  // frame, with the same timeouts) and returns the rate the session's
  // frames come at. A session that gets no frame (its device would not
  // open, delivers nothing or was never allowed) returns `otherwise` and
  // reads its held value from here on without waiting again.
  uint32_t await_session_rate(uint32_t otherwise);

  // Program's thread: the input at the machine's frame index.
  float frame(uint64_t index);

  // Reads that found their frame overwritten already (the program fell more
  // than the buffer behind), counted once per spell.
  uint64_t overflows() const { return overflows_; }
  uint64_t timeouts() const { return timeouts_; }

 private:
  // Waits until frame c of the session arrived; false when it will not.
  bool await(uint64_t c);

  CaptureBuffer& buffer_;
  WallClock& wall_;
  MachineClock* clock_ = nullptr;
  ClockStats* stats_ = nullptr;
  std::atomic<uint32_t> failed_{0};
  std::atomic<uint32_t> asking_{0};

  uint32_t session_ = 0;
  bool anchored_ = false;
  uint64_t first_index_ = 0;  // the machine's frame index of the session's frame 0
  bool dead_ = false;
  bool overflowing_ = false;
  float last_ = 0.0f;
  uint64_t overflows_ = 0;
  uint64_t timeouts_ = 0;
  bool told_ = false;
};

}  // namespace host::sdl
