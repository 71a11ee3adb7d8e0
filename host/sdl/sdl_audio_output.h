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
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "host/sdl/output_ring.h"
#include "host/sdl/playout.h"
#include "machine/audio/audio_io.h"

namespace host::sdl {

class SdlAudioOutput final : public machine::AudioOutput {
 public:
  static constexpr int kAskedRateHz = 48000;
  static constexpr int kAskedBlockFrames = 512;
  static constexpr double kMarginSeconds = 0.008;
  static constexpr double kLimitSeconds = 0.010;

  // Opens and starts the default output device of the audio subsystem
  // (which must be initialised); null with the reason in error.
  static std::unique_ptr<SdlAudioOutput> open(std::string& error);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  uint32_t rate_hz() const override { return rate_hz_; }
  void write(const int16_t* interleaved, size_t frames) override;
  double rate_scale() const override { return playout_->rate_scale(); }

  size_t block_frames() const { return block_frames_; }
  const Playout& playout() const { return *playout_; }
  // Frames the ring had no room for.
  uint64_t dropped_frames() const { return dropped_frames_; }

 private:
  SdlAudioOutput() = default;
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  uint32_t rate_hz_ = 0;
  size_t block_frames_ = 0;
  std::unique_ptr<OutputRing> ring_;
  std::unique_ptr<Playout> playout_;
  uint64_t dropped_frames_ = 0;
};

}  // namespace host::sdl
