// The web host's sound input: the microphone through getUserMedia, only
// while the program reads the input (the machine says when that starts and
// when it has stopped for about a second: set_active). The page asks for the
// microphone at the first read, never at load, and lets it go when reading
// stops.
//
// The frames take the window host's way (host/sdl/capture_buffer.h,
// capture_gate.h): the page's capture worklet hands each block to the
// page's main thread, which pushes it into the capture buffer here
// (web_exports.h) and bumps the program's wake-up; a read of a frame not
// captured yet waits at the capture gate. Every start is a new session; the
// page restarts the buffer for it before its first block.
//
// The page captures at the microphone's own rate (an AudioContext of its
// own, made at the rate the track reports), so the browser hands the frames
// over as the device made them. The rate comes with the session's first
// block; set_active(true) waits for it (the program's first read would wait
// for that block anyway), and the machine reads the session at that rate. A
// microphone the page cannot have (no permission, none there, the sound not
// started yet) makes the session read silence.
#pragma once

#include <cstdint>

#include "host/sdl/capture_buffer.h"
#include "host/sdl/capture_gate.h"
#include "host/sdl/wakeup.h"
#include "machine/audio/audio_io.h"

namespace host::web {

class WebAudioInput final : public machine::AudioInput {
 public:
  // The rate before the first session, and of a session without frames.
  static constexpr uint32_t kFallbackRateHz = 48000;
  // Over a second at any rate a microphone runs at.
  static constexpr size_t kCapacityFrames = 262144;

  WebAudioInput(sdl::Wakeup& wakeup, sdl::WallClock& wall)
      : wakeup_(wakeup), buffer_(kCapacityFrames), gate_(buffer_, wall) {}

  // The current session's rate (the program thread's).
  uint32_t rate_hz() const override { return rate_hz_; }
  float frame(uint64_t index) override { return gate_.frame(index); }
  // Program's thread: asks the page to start or stop capturing; a start
  // returns once the session's rate is known (or it has none).
  void set_active(bool active) override;
  sdl::CaptureGate& gate() { return gate_; }

  // The page's main thread: the session's first block, at rate_hz frames a
  // second, comes next; a block of mono frames; the session's microphone
  // could not be had.
  void restart(uint32_t session, uint32_t rate_hz) { buffer_.restart(session, rate_hz); }
  void push(const float* frames, size_t count);
  void failed(uint32_t session);
  // The page's main thread: the browser is asking the user whether the page
  // may have the microphone (true), or has the answer (false); reads wait
  // for it (sdl::CaptureGate::session_asking).
  void asking(uint32_t session, bool asking);

 private:
  sdl::Wakeup& wakeup_;
  sdl::CaptureBuffer buffer_;
  sdl::CaptureGate gate_;
  bool active_ = false;    // the program thread's
  uint32_t sessions_ = 0;  // the program thread's
  uint32_t rate_hz_ = kFallbackRateHz;  // the program thread's
};

}  // namespace host::web
