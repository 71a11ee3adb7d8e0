// zirpen_sound_compare: judges the window host's sound by what a sound server
// received (tools/clock_check.sh runs it; see there).
//
//   zirpen_sound_compare playback RECORDING.raw RENDER.wav
//       RECORDING: the output sink's monitor, raw s16le stereo at 48000 Hz;
//       RENDER: the headless render of the same playback (ZIRPEN_AUDIO_OUT).
//   zirpen_sound_compare recording SAMPLES.u8 RATE
//       the program's recording of a steady tone, raw unsigned 8-bit samples
//       at RATE (only used to print times and the pitch).
//   zirpen_sound_compare latency RECORDING.raw
//       a recording of the output sink with reference clicks (see
//       latency_check.h).
//   zirpen_sound_compare tone FILE SECONDS RATE CHANNELS FREQUENCY AMPLITUDE
//   zirpen_sound_compare click FILE RATE CHANNELS
//       write the measurement's test signals as raw s16le.
//
// Exit: 0 the verdict passes (or a file was written), 1 it fails, 2 wrong
// arguments or an unreadable file.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/sound_compare/latency_check.h"
#include "tools/sound_compare/playback_check.h"
#include "tools/sound_compare/recording_check.h"
#include "tools/sound_compare/sound_files.h"

namespace {

constexpr int kSinkRateHz = 48000;
constexpr int kSinkChannels = 2;
constexpr double kClickLevel = 16000;

int usage() {
  std::cerr << "usage: zirpen_sound_compare playback RECORDING.raw RENDER.wav\n"
               "       zirpen_sound_compare recording SAMPLES.u8 RATE\n"
               "       zirpen_sound_compare latency RECORDING.raw\n"
               "       zirpen_sound_compare tone FILE SECONDS RATE CHANNELS FREQUENCY AMPLITUDE\n"
               "       zirpen_sound_compare click FILE RATE CHANNELS\n";
  return 2;
}

int unreadable(const std::string& path) {
  std::cerr << "zirpen_sound_compare: cannot read " << path << "\n";
  return 2;
}

int compare_playback(const std::string& recording_path, const std::string& render_path) {
  const auto recording = sound_check::read_raw_s16(recording_path, kSinkChannels);
  if (!recording) return unreadable(recording_path);
  int rate_hz = 0;
  const auto render = sound_check::read_sound_file(render_path, rate_hz);
  if (!render) return unreadable(render_path);
  if (rate_hz != kSinkRateHz) {
    std::cerr << "zirpen_sound_compare: the render is at " << rate_hz << " Hz, the recording at " << kSinkRateHz
              << " Hz\n";
    return 2;
  }
  const sound_check::PlaybackLimits limits;
  const sound_check::PlaybackCheck check = sound_check::check_playback(*recording, *render, rate_hz, limits);
  sound_check::print_playback(check, limits, std::cout);
  return check.pass() ? 0 : 1;
}

int check_recording(const std::string& path, int rate_hz) {
  const auto samples = sound_check::read_raw_u8(path);
  if (!samples) return unreadable(path);
  const sound_check::RecordingLimits limits;
  const sound_check::RecordingCheck check = sound_check::check_recording(*samples, limits);
  sound_check::print_recording(check, limits, rate_hz, std::cout);
  return check.pass() ? 0 : 1;
}

int measure_latency(const std::string& path) {
  const auto recording = sound_check::read_raw_s16(path, kSinkChannels);
  if (!recording) return unreadable(path);
  const sound_check::LatencyCheck check = sound_check::check_latency(*recording, kSinkRateHz, kClickLevel);
  sound_check::print_latency(check, std::cout);
  return 0;
}

int write(const std::string& path, const std::vector<int16_t>& samples) {
  if (sound_check::write_raw_s16(path, samples)) return 0;
  std::cerr << "zirpen_sound_compare: cannot write " << path << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string_view mode = argv[1];
  if (mode == "playback" && argc == 4) return compare_playback(argv[2], argv[3]);
  if (mode == "recording" && argc == 4) return check_recording(argv[2], std::atoi(argv[3]));
  if (mode == "latency" && argc == 3) return measure_latency(argv[2]);
  if (mode == "tone" && argc == 8)
    return write(argv[2], sound_check::sine_frames(std::atof(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                                                   std::atof(argv[6]), std::atof(argv[7])));
  if (mode == "click" && argc == 5)
    return write(argv[2], sound_check::click_frames(std::atoi(argv[3]), std::atoi(argv[4]),
                                                    static_cast<int16_t>(kClickLevel * 1.5)));
  return usage();
}
