// The window host's sound output: SDL's default output device, played from
// our own callback out of the ring that the machine's renderer fills.
//
// The device is opened for 48000 Hz stereo 16-bit in blocks of 512 frames,
// but takes whatever rate and block size the device prefers (no converter
// of SDL's sits in between, whose resampler would add up to 48 ms); the
// machine renders at the rate the device gives. The ring is kept at one
// block plus kMarginSeconds, and never holds more than kLimitSeconds beyond
// that, so a DAC write reaches the device within about 20 ms (plus the
// device's own buffer of one or two blocks).
//
// The device is let go when for kQuietSeconds the machine sent no frames, it
// played nothing but silence and no input came from the user
// (quiet_watch.h): an open device wakes its audio thread for every block,
// zeros or not. While it is closed,
// silent frames are thrown away; the first sounding frame, or input from
// the user (poke), opens it again with the same rate and block size, and
// the frames from then on wait in the ring until it plays. A helper thread
// opens and closes the device, so the program's thread never waits for the
// sound system.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "host/sdl/output_ring.h"
#include "host/sdl/playout.h"
#include "host/sdl/quiet_watch.h"
#include "machine/audio/audio_io.h"

namespace host::sdl {

class SdlAudioOutput final : public machine::AudioOutput {
 public:
  static constexpr int kAskedRateHz = 48000;
  static constexpr int kAskedBlockFrames = 512;
  static constexpr double kMarginSeconds = 0.008;
  static constexpr double kLimitSeconds = 0.010;
  static constexpr double kQuietSeconds = 2.0;

  // Opens and starts the default output device of the audio subsystem
  // (which must be initialised); null with the reason in error.
  static std::unique_ptr<SdlAudioOutput> open(std::string& error,
                                              double quiet_seconds = kQuietSeconds);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  uint32_t rate_hz() const override { return rate_hz_; }
  void write(const int16_t* interleaved, size_t frames) override;
  double rate_scale() const override { return playout_->rate_scale(); }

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
  // Frames the ring had no room for.
  uint64_t dropped_frames() const { return dropped_frames_; }
  // How often the device was opened again after a quiet spell.
  uint64_t reopened() const { return reopened_.load(std::memory_order_relaxed); }

 private:
  explicit SdlAudioOutput(double quiet_seconds) : quiet_seconds_(quiet_seconds) {}
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);
  static int SDLCALL run_worker(void* self);
  void work();
  SDL_AudioDeviceID open_device(SDL_AudioSpec* have, int allowed_changes);
  void ask(bool open);

  const double quiet_seconds_;
  uint32_t rate_hz_ = 0;
  size_t block_frames_ = 0;
  std::unique_ptr<OutputRing> ring_;
  std::unique_ptr<Playout> playout_;
  std::unique_ptr<QuietWatch> quiet_;
  uint64_t dropped_frames_ = 0;  // the program thread's
  // Whether written frames go to the ring: true from the moment an open is
  // asked for until the audio thread finds the spell quiet.
  std::atomic<bool> awake_{true};
  std::atomic<uint64_t> reopened_{0};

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
