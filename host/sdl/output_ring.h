// The lock-free ring between the machine's renderer (the program's thread
// writes) and the audio device's callback (SDL's audio thread reads): stereo
// 16-bit frames, one writer, one reader. It holds at most limit_frames; a
// write that does not fit keeps the frames that fit and drops the rest, so
// the delay through the ring stays bounded even when the device takes frames
// more slowly than it said it would.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host::sdl {

// Whether every sample of the interleaved frames is zero.
bool all_silent(const int16_t* interleaved, size_t frames);

class OutputRing {
 public:
  explicit OutputRing(size_t limit_frames);

  size_t limit() const { return limit_; }
  // Frames waiting to be read (either side may ask).
  size_t level() const;

  // Writer: appends interleaved frames (left, right, ...); returns how many
  // were taken.
  size_t write(const int16_t* interleaved, size_t frames);
  // Reader: takes up to frames, oldest first; returns how many it took.
  size_t read(int16_t* interleaved, size_t frames);
  // Reader: drops the waiting frames if every one is silence (all zero);
  // true when nothing but silence was waiting.
  bool discard_if_silent();

 private:
  size_t limit_;
  size_t mask_;                   // storage frames - 1 (a power of two)
  std::vector<int16_t> samples_;  // two per frame
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
};

}  // namespace host::sdl
