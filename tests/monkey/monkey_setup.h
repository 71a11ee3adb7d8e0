// The world a monkey run starts in, drawn from its seed: the configuration
// (small buffers so recordings stay short, devices, trace size, switches,
// mixer), the sound files around the editor's folder (every format the
// editor reads, a damaged voice file, an empty file, a name too long for the
// selector, a folder of more files than the list shows), and the input
// sound for recordings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/monkey/monkey_files.h"

namespace monkey {

enum class FileKind { kWav8, kWav16, kFlac, kAiff, kVoc, kDamagedVoc, kRaw, kEmpty };

struct PlannedFile {
  std::string folder;  // as in FileModel
  std::string name;
  FileKind kind = FileKind::kRaw;
  uint32_t samples = 0;
  uint32_t rate_hz = 11025;
};

struct MonkeySetup {
  uint64_t seed = 0;
  std::string ini;        // zirpen.ini
  std::string file_mask;  // its FileMask, the selector's first mask
  std::vector<PlannedFile> files;
  FileModel model;        // the files above and the editor's own, as the selector finds them
  uint32_t input_rate_hz = 22050;
  uint32_t input_samples = 0;  // of the recording input (ZIRPEN_AUDIO_IN)
};

MonkeySetup plan_setup(uint64_t seed);

// The folders of one run: base (removed afterwards) holds base/a/b, the
// editor's folder, base/audio with the input and output sound, and
// base/screens for the screen text after each action.
struct MonkeyFolder {
  std::string base, run, audio_in, audio_out, screens;
};

// Writes the setup into a fresh temporary folder; the pictures are copied
// from pictures_dir.
MonkeyFolder write_setup(const MonkeySetup& setup, const std::string& pictures_dir);

void remove_folder(const MonkeyFolder& folder);

}  // namespace monkey
