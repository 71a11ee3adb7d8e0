#include "host/sdl/capture_gate.h"

#include <algorithm>
#include <cstdio>

namespace host::sdl {

void CaptureGate::start_session(uint32_t session) {
  session_ = session;
  anchored_ = false;
  dead_ = false;
  overflowing_ = false;
  last_ = 0.0f;
}

uint32_t CaptureGate::await_session_rate(uint32_t otherwise) {
  if (!dead_ && await(0)) return buffer_.rate_hz();
  dead_ = true;
  return otherwise;
}

float CaptureGate::frame(uint64_t index) {
  if (!anchored_) {
    anchored_ = true;
    first_index_ = index;
  }
  if (dead_ || index < first_index_) return last_;
  const uint64_t c = index - first_index_;
  if (!await(c)) {
    dead_ = true;
    return last_;
  }
  const bool kept = buffer_.get(c, last_);
  if (!kept && !overflowing_) ++overflows_;
  overflowing_ = !kept;
  return last_;
}

bool CaptureGate::await(uint64_t c) {
  const auto arrived = [&] { return buffer_.session() == session_ && buffer_.received() > c; };
  if (arrived()) return true;
  if (clock_) clock_->begin_input_wait();
  // The timeout counts from the last frame that arrived: a read far ahead
  // of a device that delivers waits as long as it takes.
  uint64_t progress_at = wall_.now_ns();
  const uint64_t began = progress_at;
  uint64_t received = buffer_.session() == session_ ? buffer_.received() : 0;
  bool ok = false;
  for (;;) {
    const uint32_t ticket = wall_.ticket();
    if (arrived()) {
      ok = true;
      break;
    }
    if (failed_.load(std::memory_order_acquire) == session_) break;
    const uint64_t now = wall_.now_ns();
    const uint64_t now_received = buffer_.session() == session_ ? buffer_.received() : 0;
    if (now_received != received) {
      received = now_received;
      progress_at = now;
    }
    // While the device asks the user, the answer is what the read waits
    // for; the timeouts count from the answer on.
    const bool asking = asking_.load(std::memory_order_acquire) == session_ &&
                        now - began < kAskTimeoutNs;
    if (asking) progress_at = now;
    const uint64_t timeout =
        asking ? kAskTimeoutNs - (now - began) : received == 0 ? kFirstFrameTimeoutNs : kFrameTimeoutNs;
    const uint64_t waited = now - progress_at;
    if (waited >= timeout) {
      ++timeouts_;
      if (stats_) stats_->add_input_timeout();
      if (!told_) {
        std::fputs("sdl: the sound input delivers nothing; the input holds its last value\n",
                   stderr);
        told_ = true;
      }
      break;
    }
    wall_.sleep_ns(ticket, std::min(kNapNs, timeout - waited));
  }
  if (clock_) clock_->end_input_wait();
  return ok;
}

}  // namespace host::sdl
