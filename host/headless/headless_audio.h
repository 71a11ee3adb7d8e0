// Sound for a headless run, through files (libsndfile):
//   ZIRPEN_AUDIO_OUT=FILE.wav  the machine's rendered output, 48000 Hz,
//                              16-bit PCM stereo (a plain WAV file), complete
//                              when the program ends, however it ends
//   ZIRPEN_AUDIO_IN=FILE       the input stream: any file libsndfile reads
//                              (WAV, FLAC, ...), channels mixed to mono;
//                              machine time 0 is its first frame, after its
//                              end it is silent
// Both follow machine time, so a run gives the same files every time.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machine/audio/audio_io.h"

namespace machine {
class Machine;
}

namespace host {

// The rendered output into a WAV file.
class WavFileOutput final : public machine::AudioOutput {
 public:
  static constexpr uint32_t kRateHz = 48000;
  // Null when the file cannot be created.
  static std::unique_ptr<WavFileOutput> create(const std::string& path);
  ~WavFileOutput() override;
  WavFileOutput(const WavFileOutput&) = delete;
  WavFileOutput& operator=(const WavFileOutput&) = delete;

  uint32_t rate_hz() const override { return kRateHz; }
  void write(const int16_t* interleaved, size_t frames) override;
  // Completes the file (its header holds the length); later writes are lost.
  void close();

 private:
  explicit WavFileOutput(SNDFILE* file) : file_(file) {}
  SNDFILE* file_;
};

// A sound file as the input stream, read in blocks as the machine asks.
class SoundFileInput final : public machine::AudioInput {
 public:
  static constexpr uint64_t kBlockFrames = 16384;
  // Null when the file cannot be read; error then says why.
  static std::unique_ptr<SoundFileInput> open(const std::string& path, std::string& error);
  ~SoundFileInput() override;
  SoundFileInput(const SoundFileInput&) = delete;
  SoundFileInput& operator=(const SoundFileInput&) = delete;

  uint32_t rate_hz() const override { return rate_hz_; }
  float frame(uint64_t index) override;

 private:
  SoundFileInput(SNDFILE* file, const SF_INFO& info);
  void load_block(uint64_t first);

  SNDFILE* file_;
  uint32_t rate_hz_;
  int channels_;
  uint64_t frames_;
  uint64_t block_first_ = 0;
  std::vector<float> block_;  // mono frames from block_first_ on
  std::vector<float> interleaved_;
};

// The files of a run, handed to the machine once it is built.
class HeadlessAudio {
 public:
  // The files the environment names, or null when it names none. A file that
  // cannot be opened ends the process with exit 124 and a line on standard
  // error, before the program runs.
  static std::unique_ptr<HeadlessAudio> from_environment();

  // Attaches the files to m, once, from m's machine time now on.
  void attach(machine::Machine& m);
  // Renders the output up to now and completes the file.
  void finish();

 private:
  std::unique_ptr<WavFileOutput> output_;
  std::unique_ptr<SoundFileInput> input_;
  machine::Machine* machine_ = nullptr;
};

}  // namespace host
