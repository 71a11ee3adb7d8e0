// The window host's sound output: SDL's default output device, played from
// our own callback out of the ring that the machine's renderer fills, and
// the pace of the machine's clock while it plays (machine_clock.h).
//
// The device is opened for 48000 Hz stereo 16-bit in blocks of
// kAskedBlockFrames (or the caller's block size), but takes whatever rate and block size the device
// prefers (no converter of SDL's sits in between, whose resampler would add
// up to 48 ms); the machine renders at exactly the rate the device gives.
// The program runs ahead of the device by the lead; the ring holds the lead
// plus two blocks and a render step more, and a rendered frame is never
// dropped while a device plays or opens: a write that does not fit waits
// for the device to take frames.
//
// The device is let go when for kQuietSeconds the machine sent no frames, it
// played nothing but silence and no input came from the user
// (quiet_watch.h): an open device wakes its audio thread for every block,
// zeros or not. While it is closed, silent frames are thrown away and the
// wall clock paces the machine; the first sounding frame, or input from the
// user (poke), opens it again with the same rate and block size, and the
// frames from then on wait in the ring until it plays. When it has opened,
// the silence at the front of the ring (made while the sound system opened
// the stream) is dropped, so the first frames played are the ones the
// program is making now. A helper thread opens and closes the device, so the
// program's thread never waits for the sound system; if the device will not
// open again, the program's thread is woken and the wall clock takes over.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "host/sdl/machine_clock.h"
#include "host/sdl/output_ring.h"
#include "host/sdl/playout.h"
#include "host/sdl/quiet_watch.h"
#include "host/sdl/wakeup.h"
#include "host/sdl/wall_clock.h"
#include "machine/audio/audio_io.h"

namespace host::sdl {

class SdlAudioOutput final : public machine::AudioOutput, public OutputPace {
 public:
  static constexpr int kAskedRateHz = 48000;
  static constexpr int kAskedBlockFrames = 1024;
  // The cushion while the program trails the capture device, in blocks.
  static constexpr size_t kCushionBlocks = 2;
  static constexpr double kQuietSeconds = 2.0;
  // How long a write waits for room before it gives up on a device that
  // takes nothing (the frames that do not fit are then dropped and counted).
  static constexpr uint64_t kFullWaitNs = 500'000'000;

  // Opens and starts the default output device of the audio subsystem
  // (which must be initialised); null with the reason in error. The wake-up
  // is bumped whenever the device takes frames or opens or fails to.
  static std::unique_ptr<SdlAudioOutput> open(std::string& error, Wakeup& wakeup,
                                              double lead_seconds,
                                              double quiet_seconds = kQuietSeconds,
                                              int asked_block_frames = kAskedBlockFrames);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  uint32_t rate_hz() const override { return rate_hz_; }
  void write(const int16_t* interleaved, size_t frames) override;
  double rate_scale() const override { return playout_->rate_scale(); }

  // The pace (machine_clock.h).
  bool pacing() const override {
    return awake_.load(std::memory_order_acquire) && !stuck_.load(std::memory_order_acquire);
  }
  size_t waiting_frames() const override { return ring_->level(); }
  void program_waits(bool waiting) override { playout_->set_program_waiting(waiting); }
  void stalled() override;
  // Program's thread: it trails the capture device while it reads the input.
  void set_trailing(bool trailing) { playout_->set_trailing(trailing); }
  size_t lead_frames() const { return lead_frames_; }

  // Frames written so far (the position of what the program makes now), and
  // the position the loudspeaker has about reached at steady-clock time
  // now_ns: what the device took up to its last block, less that block,
  // plus the time since then at the device's rate (so the position moves
  // smoothly, not a block at a time). Any thread.
  uint64_t written_frames() const { return ring_->written(); }
  uint64_t heard_frames(uint64_t now_ns) const;

  // Program's thread: the user did something, a sound may follow: the
  // quiet spell starts over, and a closed device opens.
  void poke();

  // Closes the device and ends the helper thread (the destructor does it too).
  void stop();
  // Whether the device is open now (for tests and figures).
  bool device_open();
  // Waits until the helper thread has done what was last asked of it
  // (opened or closed the device); false if it did not in time.
  bool settle(int timeout_ms);

  size_t block_frames() const { return block_frames_; }
  const Playout& playout() const { return *playout_; }
  // Frames the ring had no room for (only a device that took nothing for
  // kFullWaitNs loses any).
  uint64_t dropped_frames() const { return dropped_frames_; }
  // How often the device was opened again after a quiet spell.
  uint64_t reopened() const { return reopened_.load(std::memory_order_relaxed); }

 private:
  SdlAudioOutput(Wakeup& wakeup, double quiet_seconds)
      : wakeup_(wakeup), quiet_seconds_(quiet_seconds) {}
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);
  static int SDLCALL run_worker(void* self);
  void work();
  SDL_AudioDeviceID open_device(SDL_AudioSpec* have, int allowed_changes);
  // Program's thread: the device is wanted (again).
  void ask_open();

  Wakeup& wakeup_;
  const double quiet_seconds_;
  uint32_t rate_hz_ = 0;
  size_t block_frames_ = 0;
  int asked_block_frames_ = kAskedBlockFrames;
  size_t lead_frames_ = 0;
  std::unique_ptr<OutputRing> ring_;
  std::unique_ptr<Playout> playout_;
  std::unique_ptr<QuietWatch> quiet_;
  uint64_t dropped_frames_ = 0;  // the program thread's
  // Whether written frames go to the ring: true from the moment an open is
  // asked for until the audio thread finds the spell quiet.
  std::atomic<bool> awake_{true};
  std::atomic<uint64_t> reopened_{0};
  // Set by the audio thread when the spell is quiet; the helper thread acts.
  std::atomic<bool> quiet_reached_{false};
  // The device took nothing for long (stalled); cleared by the audio thread
  // when it takes frames again.
  std::atomic<bool> stuck_{false};
  // What the ring had handed out at the end of the last block, and when
  // (steady clock), for heard_frames.
  std::atomic<uint64_t> taken_at_block_{0};
  std::atomic<uint64_t> block_time_ns_{0};
  Wakeup worker_wakeup_;  // the helper thread sleeps on it

  std::mutex mutex_;
  std::condition_variable changed_;
  bool want_open_ = true;   // guarded by mutex_
  bool is_open_ = false;    // guarded by mutex_
  bool quit_ = false;       // guarded by mutex_
  SDL_AudioDeviceID device_ = 0;  // the helper thread's once it runs
  bool failure_told_ = false;     // the helper thread's
  SDL_Thread* worker_ = nullptr;
};

}  // namespace host::sdl
