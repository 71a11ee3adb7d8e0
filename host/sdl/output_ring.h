// The lock-free ring between the machine's renderer (the program's thread
// writes) and the audio device's callback (SDL's audio thread reads): stereo
// 16-bit frames, one writer, one reader. It holds at most limit_frames; a
// write takes the frames that fit and says how many, so the writer decides
// what to do with the rest. Both ends count every frame that passed, which
// is the output's position for the picture and the pace.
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
  // Reader: drops the silent (all-zero) frames at the front; returns how many.
  size_t trim_leading_silence();

  // Frames written, and frames read or dropped by the reader, since the start.
  uint64_t written() const { return written_.load(std::memory_order_acquire); }
  uint64_t taken() const { return read_.load(std::memory_order_acquire); }

 private:
  size_t limit_;
  size_t mask_;                   // storage frames - 1 (a power of two)
  std::vector<int16_t> samples_;  // two per frame
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
};

}  // namespace host::sdl
