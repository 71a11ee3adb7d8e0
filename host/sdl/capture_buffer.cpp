#include "host/sdl/capture_buffer.h"

#include <algorithm>
#include <cmath>

namespace host::sdl {
namespace {
int64_t frames_of(double seconds, uint32_t rate_hz) {
  return static_cast<int64_t>(std::lround(seconds * rate_hz));
}
}  // namespace

CaptureBuffer::CaptureBuffer(uint32_t rate_hz, size_t capacity_frames)
    : rate_hz_(rate_hz),
      capacity_(capacity_frames),
      delay_frames_(frames_of(kDelaySeconds, rate_hz)),
      band_frames_(frames_of(kBandSeconds, rate_hz)),
      lost_frames_(frames_of(kLostSeconds, rate_hz)),
      samples_(new std::atomic<float>[capacity_frames]) {
  for (size_t i = 0; i < capacity_; ++i) samples_[i].store(0.0f, std::memory_order_relaxed);
}

void CaptureBuffer::push(const float* samples, size_t frames) {
  const uint64_t written = written_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < frames; ++i) {
    samples_[(written + i) % capacity_].store(samples[i], std::memory_order_relaxed);
  }
  written_.store(written + frames, std::memory_order_release);
}

void CaptureBuffer::restart() {
  written_.store(0, std::memory_order_release);
  session_.fetch_add(1, std::memory_order_acq_rel);
}

void CaptureBuffer::anchor(uint64_t newest, uint64_t index) {
  offset_ = static_cast<int64_t>(newest) - delay_frames_ - static_cast<int64_t>(index);
  smoothed_delay_ = static_cast<double>(delay_frames_);
  last_step_index_ = index;
  anchored_ = true;
}

float CaptureBuffer::frame(uint64_t index) {
  const uint32_t session = session_.load(std::memory_order_acquire);
  if (session != read_session_) {
    // A new session starts from silence, not from the last one's level.
    read_session_ = session;
    anchored_ = false;
    last_ = 0.0f;
  }
  const uint64_t newest = written_.load(std::memory_order_acquire);
  if (newest == 0) return last_;
  if (!anchored_) anchor(newest, index);

  int64_t delay = static_cast<int64_t>(newest) - (static_cast<int64_t>(index) + offset_);
  // Smoothed over machine time, so the rate of reads does not matter.
  const double weight =
      index > last_index_
          ? std::min(1.0, static_cast<double>(index - last_index_) / (kSmoothingSeconds * rate_hz_))
          : 0.0;
  last_index_ = index;
  smoothed_delay_ += (static_cast<double>(delay) - smoothed_delay_) * weight;

  // Far off the mark, the delay is set anew once frames arrive again (while
  // none arrive, the last frame holds); following it would take too long.
  const double error = smoothed_delay_ - static_cast<double>(delay_frames_);
  const bool arriving = newest != last_newest_;
  last_newest_ = newest;
  if ((arriving && std::fabs(error) > static_cast<double>(lost_frames_)) ||
      delay >= static_cast<int64_t>(capacity_ / 2)) {
    anchor(newest, index);
    delay = delay_frames_;
  } else if (index - last_step_index_ >= kFramesPerStep &&
             std::fabs(error) > static_cast<double>(band_frames_)) {
    const int64_t step = error > 0 ? 1 : -1;
    offset_ += step;
    delay -= step;
    smoothed_delay_ -= static_cast<double>(step);
    last_step_index_ = index;
  }
  last_delay_ = delay;

  const int64_t device_frame = static_cast<int64_t>(newest) - delay;
  if (delay < 1 || device_frame < 0) return last_;  // not arrived yet: hold
  last_ = samples_[static_cast<uint64_t>(device_frame) % capacity_].load(std::memory_order_relaxed);
  return last_;
}

}  // namespace host::sdl
