// The web host's sound output: a ring of rendered frames in the module's
// shared memory that the page's AudioWorklet reads (page/sound_worklet.js),
// and the pace of the machine's clock while the worklet plays
// (host/sdl/machine_clock.h).
//
// The ring's header is a row of 32-bit words the worklet reads and writes
// with Atomics; the frames follow it, 16-bit stereo, left first:
//   word 0  frames written by the program (counting on, modulo 2^32)
//   word 1  frames the worklet took (the same)
//   word 2  1 while the worklet plays (set by the page, cleared by it when
//           the audio stops)
//   word 3  the ring's capacity in frames (a power of two)
// Every block the worklet takes it bumps the program's wake-up (its address
// comes with the ring's), so a program sleeping ahead of the loudspeaker
// wakes.
//
// The machine renders at 48000 Hz, the rate the page asks its AudioContext
// for. Before the page's audio plays (browsers start it only on a key or a
// click) the frames are thrown away and the wall clock paces the machine.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/sdl/machine_clock.h"
#include "host/sdl/wakeup.h"
#include "machine/audio/audio_io.h"

namespace host::web {

struct SoundRingHeader {
  std::atomic<uint32_t> written{0};
  std::atomic<uint32_t> taken{0};
  std::atomic<uint32_t> playing{0};
  uint32_t capacity = 0;
};
static_assert(sizeof(SoundRingHeader) == 16, "the worklet reads four 32-bit words");

class WebAudioOutput final : public machine::AudioOutput, public sdl::OutputPace {
 public:
  static constexpr uint32_t kRateHz = 48000;
  static constexpr uint32_t kCapacityFrames = 16384;
  // How long a write waits for room before it gives up on a worklet that
  // takes nothing (the frames that do not fit are then dropped and counted).
  static constexpr uint64_t kFullWaitNs = 500'000'000;

  explicit WebAudioOutput(sdl::Wakeup& wakeup);

  // The ring's header, followed by its frames (for the page).
  SoundRingHeader* ring() { return header_; }

  uint32_t rate_hz() const override { return kRateHz; }
  void write(const int16_t* interleaved, size_t frames) override;

  bool pacing() const override;
  size_t waiting_frames() const override;
  void program_waits(bool waiting) override { (void)waiting; }
  void stalled() override;

  // Frames written since the start, and those the worklet took (any thread).
  uint64_t written_frames() const { return written_total_.load(std::memory_order_acquire); }
  uint64_t taken_frames() const;
  uint64_t dropped_frames() const { return dropped_; }

 private:
  size_t write_some(const int16_t* interleaved, size_t frames);

  sdl::Wakeup& wakeup_;
  std::unique_ptr<uint8_t[]> storage_;
  SoundRingHeader* header_;
  int16_t* samples_;
  std::atomic<uint64_t> written_total_{0};
  // The worklet took nothing for long while the program waited at the gate:
  // no pacing until it takes frames again (the count it stood at).
  mutable std::atomic<bool> stuck_{false};
  std::atomic<uint32_t> stuck_at_{0};
  uint64_t dropped_ = 0;
};

}  // namespace host::web
