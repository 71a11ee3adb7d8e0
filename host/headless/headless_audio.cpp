/*
 * Connects a machine to sound files through libsndfile: rendered frames go straight into a WAV
 * file, and input frames come by index from a mono block that is reloaded when an index falls
 * outside it. The environment decides which of the two exist. The files are opened first, then
 * attached to the machine, and finishing flushes the machine before the WAV file is closed.
 */
#include "host/headless/headless_audio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/headless/headless_host.h"
#include "machine/machine.h"

namespace host {

std::unique_ptr<WavFileOutput> WavFileOutput::create(const std::string& path) {
  SF_INFO info{};
  info.samplerate = kRateHz;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return nullptr;
  return std::unique_ptr<WavFileOutput>(new WavFileOutput(file));
}

WavFileOutput::~WavFileOutput() { close(); }

void WavFileOutput::write(const int16_t* interleaved, size_t frames) {
  if (file_) sf_writef_short(file_, interleaved, static_cast<sf_count_t>(frames));
}

// Clearing the pointer makes a second call harmless, which the destructor relies on after
// finish().
void WavFileOutput::close() {
  if (file_) sf_close(file_);
  file_ = nullptr;
}

std::unique_ptr<SoundFileInput> SoundFileInput::open(const std::string& path, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    // With no handle to ask, a null argument fetches the error of the failed open.
    error = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.samplerate <= 0 || info.channels <= 0) {
    sf_close(file);
    error = "no sample rate or no channels";
    return nullptr;
  }
  return std::unique_ptr<SoundFileInput>(new SoundFileInput(file, info));
}

SoundFileInput::SoundFileInput(SNDFILE* file, const SF_INFO& info)
    : file_(file),
      rate_hz_(static_cast<uint32_t>(info.samplerate)),
      channels_(info.channels),
      frames_(static_cast<uint64_t>(std::max<sf_count_t>(info.frames, 0))) {
  load_block(0);
}

SoundFileInput::~SoundFileInput() { sf_close(file_); }

float SoundFileInput::frame(uint64_t index) {
  if (index >= frames_) return 0.0f;
  // An index outside the block makes it start there: 20000 after the first block loads 20000 to
  // 36383, if the file is that long. Going backwards in small steps reloads each time.
  if (index < block_first_ || index >= block_first_ + block_.size()) load_block(index);
  const uint64_t offset = index - block_first_;
  return offset < block_.size() ? block_[offset] : 0.0f;
}

void SoundFileInput::load_block(uint64_t first) {
  block_first_ = first;
  block_.clear();
  if (first >= frames_ || sf_seek(file_, static_cast<sf_count_t>(first), SEEK_SET) < 0) return;
  const uint64_t count = std::min(kBlockFrames, frames_ - first);
  interleaved_.resize(count * channels_);
  const sf_count_t got = sf_readf_float(file_, interleaved_.data(), static_cast<sf_count_t>(count));
  // Only frames really read enter the block, so after a short read frame() gives silence for what
  // is missing. Channels are averaged: 0.5 and -0.1 become 0.2.
  for (sf_count_t f = 0; f < got; ++f) {
    float sum = 0.0f;
    for (int c = 0; c < channels_; ++c) sum += interleaved_[f * channels_ + c];
    block_.push_back(channels_ == 1 ? sum : sum / static_cast<float>(channels_));
  }
}

std::unique_ptr<HeadlessAudio> HeadlessAudio::from_environment() {
  const char* out_path = std::getenv("ZIRPEN_AUDIO_OUT");
  const char* in_path = std::getenv("ZIRPEN_AUDIO_IN");
  // An empty variable counts as unset.
  const bool out = out_path && *out_path;
  const bool in = in_path && *in_path;
  if (!out && !in) return nullptr;
  auto audio = std::make_unique<HeadlessAudio>();
  if (in) {
    std::string error;
    audio->input_ = SoundFileInput::open(in_path, error);
    if (!audio->input_)
      give_up(std::string("headless: cannot read ") + in_path + " (" + error + ")");
  }
  if (out) {
    audio->output_ = WavFileOutput::create(out_path);
    if (!audio->output_) give_up(std::string("headless: cannot write ") + out_path);
  }
  return audio;
}

void HeadlessAudio::attach(machine::Machine& m) {
  machine_ = &m;
  // The machine gets bare pointers; ownership stays here, so this object must outlive the
  // machine's use of them.
  m.attach_audio(output_.get(), input_.get());
}

void HeadlessAudio::finish() {
  // Flushing must come before close(), since write() drops frames once the file is closed.
  if (machine_) machine_->flush_audio();
  if (output_) output_->close();
}

}  // namespace host
