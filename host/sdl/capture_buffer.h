// The microphone's frames between SDL's capture thread (which appends them)
// and the program's thread (which reads them through the capture gate,
// capture_gate.h). Frames are counted from 0 at the start of each capture
// session; a session has a number, so the reader knows whether the frames it
// sees are the ones of the session it asked for, and a rate, the frames a
// second the device delivers in it. The buffer keeps the last capacity
// frames; a reader further behind than that finds its frame gone (an
// overflow).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace host::sdl {

class CaptureBuffer {
 public:
  explicit CaptureBuffer(size_t capacity_frames);

  // Capture thread: appends mono frames.
  void push(const float* samples, size_t frames);
  // With no capture thread pushing: forgets the frames; what comes next is
  // frame 0 of the given session, which delivers rate_hz frames a second.
  void restart(uint32_t session, uint32_t rate_hz);

  uint32_t session() const { return session_.load(std::memory_order_acquire); }
  // The rate of the session session() names.
  uint32_t rate_hz() const { return rate_hz_.load(std::memory_order_relaxed); }
  // Frames of the session so far.
  uint64_t received() const { return written_.load(std::memory_order_acquire); }
  // Frame c of the session, which must have arrived; false (and the oldest
  // frame kept) when it was overwritten already.
  bool get(uint64_t c, float& out) const;

 private:
  const size_t capacity_;
  std::unique_ptr<std::atomic<float>[]> samples_;
  std::atomic<uint64_t> written_{0};
  std::atomic<uint32_t> session_{0};
  std::atomic<uint32_t> rate_hz_{0};
};

}  // namespace host::sdl
