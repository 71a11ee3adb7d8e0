// The window host's sound input: SDL's default capture device (the
// microphone), open only while the program reads the input. The machine says
// when that starts and when it has stopped for about a second
// (set_active); a helper thread opens or closes the device then, so the
// program's thread never waits for the sound system. Closing, rather than
// only pausing, lets the microphone go while the editor is idle.
//
// The device is opened for 48000 Hz mono, always (SDL converts if the
// device runs at another rate), so the machine's input rate never changes.
// Until the first frames arrive, and whenever they run short, the input
// holds its last frame (silence at the start of a session). A device that
// cannot be opened gives one line on standard error, once, and silence.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>

#include "host/sdl/capture_buffer.h"
#include "machine/audio/audio_io.h"

namespace host::sdl {

class SdlAudioInput final : public machine::AudioInput {
 public:
  static constexpr uint32_t kRateHz = 48000;
  static constexpr int kBlockFrames = 512;
  static constexpr size_t kCapacityFrames = 16384;

  // The audio subsystem must be initialised. No device is opened yet.
  SdlAudioInput();
  ~SdlAudioInput() override;
  SdlAudioInput(const SdlAudioInput&) = delete;
  SdlAudioInput& operator=(const SdlAudioInput&) = delete;

  uint32_t rate_hz() const override { return kRateHz; }
  float frame(uint64_t index) override { return buffer_.frame(index); }
  void set_active(bool active) override;

  // Closes the device and ends the helper thread (the destructor does it too).
  void stop();
  // Waits until the helper thread has acted on the last set_active (opened,
  // failed to open, or closed the device); false if it did not in time.
  bool settle(int timeout_ms);
  // Whether the capture device is open now.
  bool capturing();
  const CaptureBuffer& buffer() const { return buffer_; }

 private:
  static int SDLCALL run_worker(void* self);
  void work();
  void open_device();
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);

  CaptureBuffer buffer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_ = false;
  bool quit_ = false;
  uint64_t requests_ = 0;  // changes of wanted_
  uint64_t served_ = 0;    // of them acted on by the helper thread
  bool open_ = false;      // guarded by mutex_, the device's state for other threads
  SDL_AudioDeviceID device_ = 0;  // the helper thread's
  bool failure_told_ = false;     // the helper thread's
  // An SDL thread, so that SDL frees what it keeps per thread (its error
  // text) when the thread ends.
  SDL_Thread* worker_ = nullptr;
};

}  // namespace host::sdl
