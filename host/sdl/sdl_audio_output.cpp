#include "host/sdl/sdl_audio_output.h"

#include <cmath>

namespace host::sdl {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error) {
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
  SDL_AudioSpec want{};
  want.freq = kAskedRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kAskedBlockFrames;
  want.callback = &SdlAudioOutput::callback;
  want.userdata = out.get();
  SDL_AudioSpec have{};
  // The device starts paused: the callback does not run before the ring
  // below exists.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                         SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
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
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioOutput::write(const int16_t* interleaved, size_t frames) {
  dropped_frames_ += frames - ring_->write(interleaved, frames);
}

void SDLCALL SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  out->playout_->fill(reinterpret_cast<int16_t*>(stream),
                      static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
}

}  // namespace host::sdl
