#include "host/sdl/sdl_audio_output.h"

#include <algorithm>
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

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error, Wakeup& wakeup,
                                                     double lead_seconds, double quiet_seconds,
                                                     int asked_block_frames) {
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(wakeup, quiet_seconds));
  out->asked_block_frames_ = asked_block_frames;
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
  out->lead_frames_ = std::max<size_t>(frames(lead_seconds), 1);
  // The lead, two blocks, and what one render step adds before the clock
  // looks again (a millisecond of frames, at most one render buffer).
  out->ring_ = std::make_unique<OutputRing>(out->lead_frames_ + 2 * out->block_frames_ +
                                            frames(0.002) + 512);
  out->playout_ = std::make_unique<Playout>(*out->ring_, out->rate_hz_, out->block_frames_,
                                            kCushionBlocks * out->block_frames_);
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
  want.samples = static_cast<Uint16>(block_frames_ ? block_frames_ : asked_block_frames_);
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
  worker_wakeup_.bump();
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
    ask_open();
  }
  size_t done = ring_->write(interleaved, frames);
  if (done == frames) return;
  // The clock keeps the ring within the lead, so this is rare: the device
  // is still opening, or took nothing for a while. Wait for room, unless
  // the device is stuck.
  uint64_t waited_ns = stuck_.load(std::memory_order_acquire) ? kFullWaitNs : 0;
  const uint64_t nap_ns = 5'000'000;
  while (done < frames && waited_ns < kFullWaitNs) {
    const uint32_t ticket = wakeup_.ticket();
    done += ring_->write(interleaved + 2 * done, frames - done);
    if (done == frames || !awake_.load(std::memory_order_acquire)) break;
    wakeup_.wait(ticket, nap_ns);
    waited_ns += nap_ns;
  }
  dropped_frames_ += frames - done;
}

uint64_t SdlAudioOutput::heard_frames(uint64_t now_ns) const {
  const uint64_t taken = ring_->taken();
  // Everything written was taken: nothing more is coming for now.
  if (taken == ring_->written()) return taken;
  const uint64_t at_block = taken_at_block_.load(std::memory_order_acquire);
  const uint64_t since_ns = now_ns - std::min(now_ns, block_time_ns_.load(std::memory_order_acquire));
  const uint64_t played = std::min<uint64_t>(block_frames_, since_ns * rate_hz_ / 1'000'000'000);
  const uint64_t heard = (at_block > block_frames_ ? at_block - block_frames_ : 0) + played;
  return std::min(heard, taken);
}

void SdlAudioOutput::poke() {
  quiet_->poke();
  if (!awake_.load(std::memory_order_acquire)) ask_open();
}

void SdlAudioOutput::ask_open() {
  {
    std::lock_guard lock(mutex_);
    if (quit_) return;
    quiet_->poke();
    want_open_ = true;
    awake_.store(true, std::memory_order_release);
  }
  worker_wakeup_.bump();
}

void SdlAudioOutput::stalled() { stuck_.store(true, std::memory_order_release); }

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
    const uint32_t ticket = worker_wakeup_.ticket();
    if (quit_) return;  // stop() closes the device
    // The audio thread found the spell quiet; input since then keeps the
    // device.
    if (quiet_reached_.exchange(false, std::memory_order_acq_rel) && !quiet_->poked()) {
      want_open_ = false;
      awake_.store(false, std::memory_order_release);
    }
    if (want_open_ == is_open_) {
      lock.unlock();
      worker_wakeup_.wait(ticket, 1'000'000'000);
      lock.lock();
      continue;
    }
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
        // Still paused, so this thread is the ring's reader: the silence
        // rendered while the sound system opened the stream is not played.
        ring_->trim_leading_silence();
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
      // The wall clock takes over: wake the program if it waits at the gate.
      want_open_ = false;
      awake_.store(false, std::memory_order_release);
      changed_.notify_all();
      wakeup_.bump();
      changed_.wait_for(lock, kRetryPause, [&] { return quit_; });
    } else if (!want && !ring_->discard_if_silent()) {
      // With the device closed this thread is the ring's reader. Silence
      // left in it is dropped; sound that slipped in while the device
      // closed is played.
      want_open_ = true;
      awake_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
    // The pace changed hands, or the ring has room now.
    wakeup_.bump();
  }
}

void SDLCALL SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  auto* frames = reinterpret_cast<int16_t*>(stream);
  const size_t count = static_cast<size_t>(bytes) / (2 * sizeof(int16_t));
  const size_t from_machine = out->playout_->fill(frames, count);
  out->taken_at_block_.store(out->ring_->taken(), std::memory_order_release);
  out->block_time_ns_.store(steady_now_ns(), std::memory_order_release);
  if (out->quiet_->played(frames, count, from_machine > 0)) {
    // No lock here: the helper thread decides, under its lock.
    out->quiet_reached_.store(true, std::memory_order_release);
    out->worker_wakeup_.bump();
  }
  if (from_machine > 0) {
    out->stuck_.store(false, std::memory_order_release);
    out->wakeup_.bump();
  }
}

}  // namespace host::sdl
