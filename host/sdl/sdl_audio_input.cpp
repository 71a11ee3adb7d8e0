/*
 * Runs the capture device from a helper thread: set_active leaves the newest wish under the mutex
 * and counts a request, and work() acts on it and records the count it served. The device's
 * callback pushes its frames into buffer_, the one gate_ is built on. SDL opens and closes the
 * device with the mutex released, so set_active does not wait for it.
 */
#include "host/sdl/sdl_audio_input.h"

#include <chrono>
#include <cstdio>

namespace host::sdl {

SdlAudioInput::SdlAudioInput(Wakeup& wakeup, WallClock& wall)
    : wakeup_(wakeup), buffer_(kCapacityFrames), gate_(buffer_, wall) {
  worker_ = SDL_CreateThread(&SdlAudioInput::run_worker, "zirpen capture", this);
}

int SDLCALL SdlAudioInput::run_worker(void* self) {
  static_cast<SdlAudioInput*>(self)->work();
  return 0;
}

SdlAudioInput::~SdlAudioInput() { stop(); }

void SdlAudioInput::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  // The gate must know the session before the request is posted, as the helper may report it
  // failed at once.
  if (active) gate_.start_session(++sessions_);
  {
    std::lock_guard lock(mutex_);
    wanted_ = active;
    wanted_session_ = sessions_;
    // Quick changes merge: on and off before the helper wakes make two requests, served in one
    // turn with wanted_ false.
    ++requests_;
  }
  changed_.notify_all();
  if (on_active_) on_active_(active);
}

void SdlAudioInput::stop() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_) SDL_WaitThread(worker_, nullptr);
  worker_ = nullptr;
}

bool SdlAudioInput::settle(int timeout_ms) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                           [&] { return served_ == requests_; });
}

bool SdlAudioInput::capturing() {
  std::lock_guard lock(mutex_);
  return open_;
}

void SdlAudioInput::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || served_ != requests_; });
    const bool want = wanted_ && !quit_;
    const uint32_t session = wanted_session_;
    // A request posted while the lock is off leaves served_ behind requests_, so the loop runs
    // again without sleeping.
    const uint64_t serving = requests_;
    lock.unlock();
    if (want && device_ == 0) {
      open_device(session);
    } else if (want) {
      // Still open from the last session: the new one starts with the next
      // frame the device delivers.
      SDL_LockAudioDevice(device_);
      // The device lock keeps the callback from pushing during the restart.
      buffer_.restart(session, kRateHz);
      SDL_UnlockAudioDevice(device_);
    } else if (device_ != 0) {
      SDL_CloseAudioDevice(device_);
      device_ = 0;
    }
    lock.lock();
    open_ = device_ != 0;
    served_ = serving;
    changed_.notify_all();
    // If quit_ was set during an open, one more turn closes the device first.
    if (quit_ && device_ == 0) return;
  }
}

void SdlAudioInput::open_device(uint32_t session) {
  // No capture thread runs now: the buffer can start the new session.
  buffer_.restart(session, kRateHz);
  SDL_AudioSpec want{};
  want.freq = kRateHz;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBlockFrames;
  want.callback = &SdlAudioInput::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the block size may differ, so the callback can rely on mono floats: 2048 bytes are 512
  // frames.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    if (!failure_told_) {
      std::fprintf(stderr, "sdl: no sound input, the input reads silence: %s\n", SDL_GetError());
      failure_told_ = true;
    }
    gate_.session_failed(session);
    wakeup_.bump();
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

void SDLCALL SdlAudioInput::callback(void* self, Uint8* stream, int bytes) {
  auto* input = static_cast<SdlAudioInput*>(self);
  input->buffer_.push(reinterpret_cast<const float*>(stream),
                      static_cast<size_t>(bytes) / sizeof(float));
  input->wakeup_.bump();
}

}  // namespace host::sdl
