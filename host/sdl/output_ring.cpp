/*
 * Hands stereo frames from one writing thread to one reading thread through two counters that only
 * grow: their difference is the level, and each one masked gives a storage slot. The writer copies
 * samples in before it releases written_, and the reader finishes with them before it releases
 * read_, so neither touches a slot the other still uses. read(), discard_if_silent() and
 * trim_leading_silence() all move read_, so they belong to the reader's side.
 */
#include "host/sdl/output_ring.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace host::sdl {

// The storage is rounded up to a power of two for the mask, but the limit stays as asked: 1000
// frames give mask 1023 and 2048 samples.
OutputRing::OutputRing(size_t limit_frames)
    : limit_(std::max<size_t>(limit_frames, 1)),
      mask_(std::bit_ceil(limit_) - 1),
      samples_(2 * (mask_ + 1)) {}

size_t OutputRing::level() const {
  // read_ is loaded first: written_, loaded after it, cannot be behind, so the difference never
  // wraps below zero.
  const uint64_t read = read_.load(std::memory_order_acquire);
  const uint64_t written = written_.load(std::memory_order_acquire);
  return static_cast<size_t>(written - read);
}

size_t OutputRing::write(const int16_t* interleaved, size_t frames) {
  const uint64_t written = written_.load(std::memory_order_relaxed);
  const uint64_t read = read_.load(std::memory_order_acquire);
  const size_t room = limit_ - static_cast<size_t>(written - read);
  const size_t count = std::min(frames, room);
  if (count == 0) return 0;
  // At most two stretches: up to the end of the storage, then from its start.
  const size_t start = static_cast<size_t>(written) & mask_;
  // With 1024 frames of storage, start 1000 and count 100, 24 frames go to the end and 76 to the
  // front.
  const size_t first = std::min(count, mask_ + 1 - start);
  std::memcpy(&samples_[2 * start], interleaved, first * 2 * sizeof(int16_t));
  std::memcpy(&samples_[0], interleaved + 2 * first, (count - first) * 2 * sizeof(int16_t));
  written_.store(written + count, std::memory_order_release);
  return count;
}

size_t OutputRing::read(int16_t* interleaved, size_t frames) {
  const uint64_t read = read_.load(std::memory_order_relaxed);
  const uint64_t written = written_.load(std::memory_order_acquire);
  const size_t count = std::min(frames, static_cast<size_t>(written - read));
  if (count == 0) return 0;
  const size_t start = static_cast<size_t>(read) & mask_;
  const size_t first = std::min(count, mask_ + 1 - start);
  std::memcpy(interleaved, &samples_[2 * start], first * 2 * sizeof(int16_t));
  std::memcpy(interleaved + 2 * first, &samples_[0], (count - first) * 2 * sizeof(int16_t));
  read_.store(read + count, std::memory_order_release);
  return count;
}

bool all_silent(const int16_t* interleaved, size_t frames) {
  return std::all_of(interleaved, interleaved + 2 * frames, [](int16_t s) { return s == 0; });
}

bool OutputRing::discard_if_silent() {
  const uint64_t read = read_.load(std::memory_order_relaxed);
  const uint64_t written = written_.load(std::memory_order_acquire);
  const size_t count = static_cast<size_t>(written - read);
  // At most two stretches, as in read().
  const size_t start = static_cast<size_t>(read) & mask_;
  const size_t first = std::min(count, mask_ + 1 - start);
  if (!all_silent(&samples_[2 * start], first) || !all_silent(&samples_[0], count - first)) {
    return false;
  }
  // Moves only to the count loaded above, so frames written during the check stay. An empty ring
  // counts as silent.
  read_.store(written, std::memory_order_release);
  return true;
}

}  // namespace host::sdl

namespace host::sdl {

size_t OutputRing::trim_leading_silence() {
  const uint64_t read = read_.load(std::memory_order_relaxed);
  const uint64_t written = written_.load(std::memory_order_acquire);
  uint64_t first_sound = read;
  while (first_sound < written) {
    const size_t at = 2 * (static_cast<size_t>(first_sound) & mask_);
    // One sounding channel is enough to keep the frame.
    if (samples_[at] != 0 || samples_[at + 1] != 0) break;
    ++first_sound;
  }
  read_.store(first_sound, std::memory_order_release);
  return static_cast<size_t>(first_sound - read);
}

}  // namespace host::sdl
