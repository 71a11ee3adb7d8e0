// What the audio device plays, decided in its callback: the frames the
// machine rendered into the ring, and, when the ring runs dry (the program
// waits for input, a prompt stands, the machine stalled), the last frame
// played, held and decaying towards zero the way the renderer's 20 Hz DC
// blocker lets a held level decay. So a dry ring never clicks and costs
// nothing: the callback makes up its frames itself and nothing refills.
//
// After running dry the playout waits until the ring holds its target level
// again before it plays from it, so the next sound starts with its cushion
// (or until the ring stops growing short of it: a sound shorter than the
// cushion is played as it is); the step between the held frame and the ring's first frame fades out
// through the same decay instead of jumping.
//
// The ring's level just before each block the device takes is held at the
// target by the render rate: rate_scale() asks the renderer for up to 0.5 %
// more or fewer frames per machine second (dynamic rate control), which
// follows the drift between the wall clock and the device's clock without
// dropping or repeating anything.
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

  Playout(OutputRing& ring, uint32_t rate_hz, size_t target_frames);

  // Audio thread: the next frames for the device; returns how many of them
  // came from the ring (the rest the playout made up).
  size_t fill(int16_t* interleaved, size_t frames);

  // While no device plays (nothing calls fill): start over from silence,
  // waiting for the target level, at the plain render rate.
  void reset();

  // Any thread: the render rate factor the ring's level asks for, within
  // 1 +- kMaxRateChange.
  double rate_scale() const;

  // Frames the playout made up itself because the ring was dry.
  uint64_t dry_frames() const { return dry_frames_.load(std::memory_order_relaxed); }
  size_t target() const { return target_; }

 private:
  void steer(size_t level);

  OutputRing& ring_;
  const uint32_t rate_hz_;
  const size_t target_;
  const float decay_;  // per frame
  bool waiting_ = true;
  size_t waiting_level_ = 0;  // the ring's level at the last fill while waiting
  bool resuming_ = false;
  float last_[2] = {0.0f, 0.0f};    // the last frame played
  float offset_[2] = {0.0f, 0.0f};  // what still separates the output from the ring
  double smoothed_level_ = 0.0;
  std::atomic<double> rate_scale_{1.0};
  std::atomic<uint64_t> dry_frames_{0};
};

}  // namespace host::sdl
