#include "host/sdl/sdl_audio_output.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace host::sdl {
namespace {

// After a device would not open again, the next try waits this long, so a
// missing device is not asked for at every sound.
constexpr std::chrono::seconds kRetryPause{1};

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error, double quiet_seconds) {
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(quiet_seconds));
  SDL_AudioSpec have{};
  out->device_ = out->open_device(
      &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (out->device_ == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  out->rate_hz_ = static_cast<uint32_t>(have.freq);
  out->block_frames_ = have.samples;
  const auto frames = [&](double seconds) {
    return static_cast<size_t>(std::lround(seconds * have.freq));
  };
  const size_t target = out->block_frames_ + frames(kMarginSeconds);
  out->ring_ = std::make_unique<OutputRing>(target + frames(kLimitSeconds));
  out->playout_ = std::make_unique<Playout>(*out->ring_, out->rate_hz_, target);
  out->is_open_ = true;
  out->worker_ = SDL_CreateThread(&SdlAudioOutput::run_worker, "zirpen output", out.get());
  // Without the helper thread nobody could close and open the device: it
  // stays open, as the quiet spell never ends.
  out->quiet_ = std::make_unique<QuietWatch>(
      out->worker_ ? static_cast<uint64_t>(frames(quiet_seconds))
                   : std::numeric_limits<uint64_t>::max());
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

SDL_AudioDeviceID SdlAudioOutput::open_device(SDL_AudioSpec* have, int allowed_changes) {
  SDL_AudioSpec want{};
  // The first time the device's preferences are asked for; after that the
  // rate and block size the machine and the ring were set up for.
  want.freq = rate_hz_ ? static_cast<int>(rate_hz_) : kAskedRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(block_frames_ ? block_frames_ : kAskedBlockFrames);
  want.callback = &SdlAudioOutput::callback;
  want.userdata = this;
  // The device starts paused: the callback runs only once the caller has
  // set up what it reads.
  return SDL_OpenAudioDevice(nullptr, 0, &want, have, allowed_changes);
}

SdlAudioOutput::~SdlAudioOutput() { stop(); }

void SdlAudioOutput::stop() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_) {
    SDL_WaitThread(worker_, nullptr);
    worker_ = nullptr;
  }
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlAudioOutput::write(const int16_t* interleaved, size_t frames) {
  if (!awake_.load(std::memory_order_acquire)) {
    // The device is closed or closing: silence need not wake it.
    if (all_silent(interleaved, frames)) return;
    ask(true);
  }
  dropped_frames_ += frames - ring_->write(interleaved, frames);
}

void SdlAudioOutput::poke() {
  quiet_->poke();
  if (!awake_.load(std::memory_order_acquire)) ask(true);
}

void SdlAudioOutput::ask(bool open) {
  {
    std::lock_guard lock(mutex_);
    if (quit_) return;
    if (open) {
      quiet_->poke();
    } else if (quiet_->poked()) {
      // Input came since the spell was judged quiet.
      return;
    }
    want_open_ = open;
    awake_.store(open, std::memory_order_release);
  }
  changed_.notify_all();
}

bool SdlAudioOutput::device_open() {
  std::lock_guard lock(mutex_);
  return is_open_;
}

bool SdlAudioOutput::settle(int timeout_ms) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                           [&] { return want_open_ == is_open_; });
}

int SDLCALL SdlAudioOutput::run_worker(void* self) {
  static_cast<SdlAudioOutput*>(self)->work();
  return 0;
}

void SdlAudioOutput::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || want_open_ != is_open_; });
    if (quit_) return;  // stop() closes the device
    const bool want = want_open_;
    lock.unlock();
    if (want) {
      // No callback runs now: the playout and the watch start afresh, and
      // the ring holds the frames written since the open was asked for.
      playout_->reset();
      quiet_->restart();
      SDL_AudioSpec have{};
      device_ = open_device(&have, 0);
      if (device_ != 0) {
        reopened_.fetch_add(1, std::memory_order_relaxed);
        SDL_PauseAudioDevice(device_, 0);
      } else if (!failure_told_) {
        std::fprintf(stderr, "sdl: sound output lost: %s\n", SDL_GetError());
        failure_told_ = true;
      }
    } else {
      SDL_CloseAudioDevice(device_);
      device_ = 0;
    }
    lock.lock();
    is_open_ = device_ != 0;
    if (want && !is_open_) {
      want_open_ = false;
      awake_.store(false, std::memory_order_release);
      changed_.notify_all();
      changed_.wait_for(lock, kRetryPause, [&] { return quit_; });
    } else if (!want && !ring_->discard_if_silent()) {
      // With the device closed this thread is the ring's reader. Silence
      // left in it is dropped; sound that slipped in while the device
      // closed is played.
      want_open_ = true;
      awake_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
  }
}

void SDLCALL SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  auto* frames = reinterpret_cast<int16_t*>(stream);
  const size_t count = static_cast<size_t>(bytes) / (2 * sizeof(int16_t));
  const size_t from_machine = out->playout_->fill(frames, count);
  if (out->quiet_->played(frames, count, from_machine > 0)) out->ask(false);
}

}  // namespace host::sdl
