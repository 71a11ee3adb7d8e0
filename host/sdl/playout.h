// What the audio device plays, decided in its callback: the frames the
// machine rendered into the ring, and, when the ring runs dry (the program
// waits for input, a prompt stands, the program was held up for longer than
// the lead), the last frame played, held and decaying towards zero the way
// the renderer's 20 Hz DC blocker lets a held level decay. So a dry ring
// never clicks and costs nothing: the callback makes up its frames itself.
//
// After running dry the playout waits until the ring holds its target level
// again before it plays from it (or until the ring stops growing short of
// it: a sound shorter than the target is played as it is); the step between
// the held frame and the ring's first frame fades out through the same decay
// instead of jumping. The target is one device block while the program runs
// ahead of the device (the machine refills the ring at many times real
// speed); while the program reads the input it trails the capture device
// instead, and the target is a cushion of a few blocks.
//
// The render rate is the device's own, except while trailing: then the
// ring's level just before each block is held at the cushion by the render
// rate, rate_scale() asking the renderer for up to 0.5 % more or fewer
// frames per machine second (dynamic rate control), which follows the drift
// between the capture device's clock and the output device's without
// dropping or repeating anything.
//
// A ring that runs dry while the program's thread was runnable is an
// underrun (counted); one that runs dry while it waits is normal.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "host/sdl/output_ring.h"

namespace host::sdl {

class Playout {
 public:
  static constexpr double kMaxRateChange = 0.005;
  // How quickly a level error is worked off by the rate: an error of this
  // many seconds of frames changes the rate by 1 (far beyond the limit).
  static constexpr double kCorrectionSeconds = 2.0;
  // The weight of each new level in the smoothed level.
  static constexpr double kLevelSmoothing = 0.05;
  static constexpr double kDecayHz = 20.0;

  Playout(OutputRing& ring, uint32_t rate_hz, size_t block_frames, size_t cushion_frames);

  // Audio thread: the next frames for the device; returns how many of them
  // came from the ring (the rest the playout made up).
  size_t fill(int16_t* interleaved, size_t frames);

  // While no device plays (nothing calls fill): start over from silence,
  // waiting for the target level, at the plain render rate.
  void reset();

  // Program's thread: it trails the capture device (true) or runs ahead of
  // the output device (false).
  void set_trailing(bool trailing) { trailing_.store(trailing, std::memory_order_release); }
  // Program's thread: it waits for input or the capture (true), or runs.
  void set_program_waiting(bool waiting) {
    program_waiting_.store(waiting, std::memory_order_release);
  }

  // Any thread: the render rate factor: 1, or within 1 +- kMaxRateChange
  // while trailing.
  double rate_scale() const;

  // Frames the playout made up itself because the ring was dry.
  uint64_t dry_frames() const { return dry_frames_.load(std::memory_order_relaxed); }
  // Times the ring ran dry while the program's thread was runnable.
  uint64_t underruns() const { return underruns_.load(std::memory_order_relaxed); }
  size_t target() const;
  size_t cushion() const { return cushion_; }

 private:
  void steer(size_t level);

  OutputRing& ring_;
  const uint32_t rate_hz_;
  const size_t block_;
  const size_t cushion_;
  const float decay_;  // per frame
  std::atomic<bool> trailing_{false};
  std::atomic<bool> program_waiting_{false};
  bool was_trailing_ = false;
  bool waiting_ = true;
  size_t waiting_level_ = 0;  // the ring's level at the last fill while waiting
  bool resuming_ = false;
  float last_[2] = {0.0f, 0.0f};    // the last frame played
  float offset_[2] = {0.0f, 0.0f};  // what still separates the output from the ring
  double smoothed_level_ = 0.0;
  std::atomic<double> rate_scale_{1.0};
  std::atomic<uint64_t> dry_frames_{0};
  std::atomic<uint64_t> underruns_{0};
};

}  // namespace host::sdl
