// The window host's sound input: SDL's default capture device (the
// microphone), open only while the program reads the input. The machine says
// when that starts and when it has stopped for about a second
// (set_active); a helper thread opens or closes the device then, so the
// program's thread never waits for the sound system. Closing, rather than
// only pausing, lets the microphone go while the editor is idle.
//
// Every start is a new capture session: its first frame is the first one
// the device delivers after the start, and the capture gate
// (capture_gate.h) maps it to the program's first read. The device is
// opened for 48000 Hz mono, always (SDL converts if the device runs at
// another rate), so the machine's input rate never changes. The buffer
// holds kCapacityFrames (over a second). A device that cannot be opened
// gives one line on standard error, once, and the session reads silence.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "host/sdl/capture_buffer.h"
#include "host/sdl/capture_gate.h"
#include "host/sdl/wakeup.h"
#include "machine/audio/audio_io.h"

namespace host::sdl {

class SdlAudioInput final : public machine::AudioInput {
 public:
  static constexpr uint32_t kRateHz = 48000;
  static constexpr int kBlockFrames = 512;
  static constexpr size_t kCapacityFrames = 65536;

  // The audio subsystem must be initialised. No device is opened yet. The
  // wake-up is bumped for every block the device delivers; the wall clock
  // times the gate's waits.
  SdlAudioInput(Wakeup& wakeup, WallClock& wall);
  ~SdlAudioInput() override;
  SdlAudioInput(const SdlAudioInput&) = delete;
  SdlAudioInput& operator=(const SdlAudioInput&) = delete;

  uint32_t rate_hz() const override { return kRateHz; }
  float frame(uint64_t index) override { return gate_.frame(index); }
  void set_active(bool active) override;

  // Told on the program's thread whenever reading starts or stops.
  void on_active(std::function<void(bool)> hook) { on_active_ = std::move(hook); }
  CaptureGate& gate() { return gate_; }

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
  void open_device(uint32_t session);
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);

  Wakeup& wakeup_;
  CaptureBuffer buffer_;
  CaptureGate gate_;
  std::function<void(bool)> on_active_;
  bool active_ = false;      // the program thread's
  uint32_t sessions_ = 0;    // the program thread's: sessions started
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_ = false;       // guarded by mutex_
  uint32_t wanted_session_ = 0;  // guarded by mutex_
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
