#include "host/sdl/capture_buffer.h"

namespace host::sdl {

CaptureBuffer::CaptureBuffer(size_t capacity_frames)
    : capacity_(capacity_frames), samples_(new std::atomic<float>[capacity_frames]) {
  for (size_t i = 0; i < capacity_; ++i) samples_[i].store(0.0f, std::memory_order_relaxed);
}

void CaptureBuffer::push(const float* samples, size_t frames) {
  const uint64_t written = written_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < frames; ++i) {
    samples_[(written + i) % capacity_].store(samples[i], std::memory_order_relaxed);
  }
  written_.store(written + frames, std::memory_order_release);
}

void CaptureBuffer::restart(uint32_t session, uint32_t rate_hz) {
  written_.store(0, std::memory_order_release);
  // Before the session: whoever sees the new session sees its rate.
  rate_hz_.store(rate_hz, std::memory_order_relaxed);
  session_.store(session, std::memory_order_release);
}

bool CaptureBuffer::get(uint64_t c, float& out) const {
  const uint64_t written = written_.load(std::memory_order_acquire);
  // With capacity 4 and 10 frames written, c = 6 gives 10 - 6 = 4 and is kept; c = 5 gives 5, so
  // frame 6 is read instead.
  const bool kept = written - c <= capacity_;
  const uint64_t frame = kept ? c : written - capacity_;
  out = samples_[frame % capacity_].load(std::memory_order_relaxed);
  // The writer may have gone past the frame while it was read.
  return kept && written_.load(std::memory_order_acquire) - c <= capacity_;
}

}  // namespace host::sdl
