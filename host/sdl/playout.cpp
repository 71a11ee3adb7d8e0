/*
 * Fills each device block from the ring and makes up the rest from the last frame played,
 * decaying. fill() is either waiting, when it leaves the ring alone until enough has gathered, or
 * playing, until a block comes up short. The fields that are not atomic belong to the thread that
 * calls fill(); other threads reach it through the atomics.
 */
#include "host/sdl/playout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::sdl {
namespace {

int16_t to_sample(float v) {
  return static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
}

// Below this a decaying value is as good as zero; stopping there keeps the
// arithmetic out of the slow denormal range.
constexpr float kNegligible = 1e-3f;

void decay(float& v, float factor) {
  v *= factor;
  if (std::fabs(v) < kNegligible) v = 0.0f;
}

}  // namespace

// At 48000 Hz the factor is exp(-2 pi 20 / 48000), about 0.9974 per frame.
Playout::Playout(OutputRing& ring, uint32_t rate_hz, size_t block_frames, size_t cushion_frames)
    : ring_(ring),
      rate_hz_(rate_hz),
      block_(block_frames),
      cushion_(cushion_frames),
      decay_(static_cast<float>(
          std::exp(-2.0 * std::numbers::pi * kDecayHz / static_cast<double>(rate_hz)))) {}

size_t Playout::target() const {
  return trailing_.load(std::memory_order_acquire) ? cushion_ : block_;
}

size_t Playout::fill(int16_t* out, size_t frames) {
  const bool trailing = trailing_.load(std::memory_order_acquire);
  if (trailing != was_trailing_) {
    was_trailing_ = trailing;
    // Smoothing starts from the real level, so an average from the previous mode does not steer
    // the rate.
    smoothed_level_ = static_cast<double>(ring_.level());
    if (!trailing) rate_scale_.store(1.0, std::memory_order_relaxed);
  }
  const size_t level = ring_.level();
  const size_t target = trailing ? cushion_ : block_;
  // With a target of 512, a level of 300 waits one block; if it is still 300 at the next, nothing
  // more is coming and it plays.
  if (waiting_ && level > 0 && (level >= target || level == waiting_level_)) {
    waiting_ = false;
    resuming_ = true;
    smoothed_level_ = static_cast<double>(level);
  }
  waiting_level_ = level;
  size_t taken = 0;
  if (!waiting_) {
    if (trailing) steer(level);
    taken = ring_.read(out, frames);
    for (size_t i = 0; i < taken; ++i) {
      for (int c = 0; c < 2; ++c) {
        const float in = out[2 * i + c];
        // If the last output was 1000 and the ring starts at 200, the offset is 800: the first
        // frame still plays as 1000, then the 800 fades.
        if (resuming_) offset_[c] = last_[c] - in;
        last_[c] = in + offset_[c];
        decay(offset_[c], decay_);
        out[2 * i + c] = to_sample(last_[c]);
      }
      resuming_ = false;
    }
    if (taken < frames) {
      waiting_ = true;
      // Zero matches no level that can resume, so new frames short of the target wait at least one
      // block.
      waiting_level_ = 0;
      if (!program_waiting_.load(std::memory_order_acquire)) {
        underruns_.fetch_add(1, std::memory_order_relaxed);
      }
    }
  }
  for (size_t i = taken; i < frames; ++i) {
    for (int c = 0; c < 2; ++c) {
      decay(last_[c], decay_);
      out[2 * i + c] = to_sample(last_[c]);
    }
  }
  if (taken < frames) dry_frames_.fetch_add(frames - taken, std::memory_order_relaxed);
  return taken;
}

void Playout::reset() {
  waiting_ = true;
  resuming_ = false;
  waiting_level_ = 0;
  last_[0] = last_[1] = 0.0f;
  offset_[0] = offset_[1] = 0.0f;
  smoothed_level_ = 0.0;
  rate_scale_.store(1.0, std::memory_order_relaxed);
  was_trailing_ = false;
}

void Playout::steer(size_t level) {
  smoothed_level_ += (static_cast<double>(level) - smoothed_level_) * kLevelSmoothing;
  const double error_s =
      (static_cast<double>(cushion_) - smoothed_level_) / static_cast<double>(rate_hz_);
  // A ring below the cushion raises the rate: 480 frames short at 48000 Hz is 0.01 s, which gives
  // 0.005, just at the limit.
  const double change = std::clamp(error_s / kCorrectionSeconds, -kMaxRateChange, kMaxRateChange);
  rate_scale_.store(1.0 + change, std::memory_order_relaxed);
}

double Playout::rate_scale() const { return rate_scale_.load(std::memory_order_relaxed); }

}  // namespace host::sdl
