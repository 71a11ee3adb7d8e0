/*
 * Fills the ring the worklet drains and tells from its counters whether the loudspeaker can pace
 * the machine. write() puts in what fits and sleeps on the wake-up for more room; after stalled(),
 * pacing() stays false until the worklet's count moves. The fill is the 32-bit difference of two
 * free-running counters, so their wrap does no harm.
 */
#include "host/web/web_audio_output.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "host/sdl/wall_clock.h"

namespace host::web {

WebAudioOutput::WebAudioOutput(sdl::Wakeup& wakeup)
    : wakeup_(wakeup),
      storage_(new uint8_t[sizeof(SoundRingHeader) + kCapacityFrames * 2 * sizeof(int16_t)]()) {
  header_ = new (storage_.get()) SoundRingHeader;
  header_->capacity = kCapacityFrames;
  samples_ = reinterpret_cast<int16_t*>(storage_.get() + sizeof(SoundRingHeader));
}

bool WebAudioOutput::pacing() const {
  if (header_->playing.load(std::memory_order_acquire) == 0) return false;
  if (stuck_.load(std::memory_order_acquire)) {
    // A worklet that takes frames again paces again.
    if (header_->taken.load(std::memory_order_acquire) == stuck_at_.load()) return false;
    stuck_.store(false, std::memory_order_release);
  }
  return true;
}

size_t WebAudioOutput::waiting_frames() const {
  return header_->written.load(std::memory_order_acquire) -
         header_->taken.load(std::memory_order_acquire);
}

uint64_t WebAudioOutput::taken_frames() const {
  // The worklet counts modulo 2^32; the waiting frames are few.
  const uint32_t written = header_->written.load(std::memory_order_acquire);
  const uint32_t taken = header_->taken.load(std::memory_order_acquire);
  // With written at 5 after a wrap and taken at 4294967291 the difference is 10, so the 64-bit
  // total less 10 is returned.
  return written_frames() - static_cast<uint32_t>(written - taken);
}

void WebAudioOutput::stalled() {
  // The count is stored before the flag, so pacing() finds the matching count once it sees the
  // flag.
  stuck_at_.store(header_->taken.load(std::memory_order_acquire));
  stuck_.store(true, std::memory_order_release);
}

size_t WebAudioOutput::write_some(const int16_t* interleaved, size_t frames) {
  const uint32_t written = header_->written.load(std::memory_order_relaxed);
  const uint32_t taken = header_->taken.load(std::memory_order_acquire);
  const size_t room = kCapacityFrames - static_cast<uint32_t>(written - taken);
  const size_t n = std::min(room, frames);
  for (size_t i = 0; i < n; ++i) {
    // The capacity is a power of two, so the mask gives the remainder: frame 16390 goes to slot 6.
    const size_t at = (written + i) & (kCapacityFrames - 1);
    samples_[2 * at] = interleaved[2 * i];
    samples_[2 * at + 1] = interleaved[2 * i + 1];
  }
  // Released after the samples are in place, so a reader that acquires the new count finds them
  // complete.
  header_->written.store(written + static_cast<uint32_t>(n), std::memory_order_release);
  written_total_.fetch_add(n, std::memory_order_acq_rel);
  return n;
}

void WebAudioOutput::write(const int16_t* interleaved, size_t frames) {
  if (!pacing()) return;  // no loudspeaker yet: the wall clock paces
  size_t done = write_some(interleaved, frames);
  if (done == frames) return;
  // The program ran further ahead than the ring holds (the gate keeps it
  // to the lead, so only a worklet that stopped taking gets here).
  const uint64_t start = sdl::steady_now_ns();
  while (done < frames && pacing() && sdl::steady_now_ns() - start < kFullWaitNs) {
    const uint32_t ticket = wakeup_.ticket();
    const size_t more = write_some(interleaved + 2 * done, frames - done);
    done += more;
    // Sleeps 20 ms at most, so pacing and the time limit are checked again even when no wake-up
    // comes.
    if (more == 0) wakeup_.wait(ticket, 20'000'000);
  }
  dropped_ += frames - done;
}

}  // namespace host::web
