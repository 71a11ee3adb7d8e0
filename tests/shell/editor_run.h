// Runs the real editor headless in a fresh folder holding the run folder's
// pictures and a small configuration, and reads back what it left.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/test_run.h"
#include "tests/shell/editor_script.h"

namespace editor_test {

inline const char kSmallIni[] =
    "EditSize=600000\n"
    "BufferSize=100000\n"
    "SampleRate=22050\n"
    "FileMask=*.voc\n"
    "Oszi=klein\n"
    "INSoundCard=SoundBlasterPro\n"
    "OUTSoundCard=SoundBlasterPro\n";

// A folder with zirpen.ini and, unless told otherwise, the three pictures.
inline std::string make_run_folder(const std::string& ini = kSmallIni, bool pictures = true) {
  const std::string dir = host::testing::make_temp_folder("zirpen-editor");
  std::ofstream(dir + "/zirpen.ini") << ini;
  if (pictures) {
    for (const char* name : {"zirpen.000", "zirpen.001", "zirpen.002"}) {
      std::filesystem::copy_file(std::string(ZIRPEN_RUN_DIR) + "/" + name, dir + "/" + name);
    }
  }
  return dir;
}

inline host::testing::RunResult run_editor(const std::string& dir, const std::string& script,
                                           const host::testing::EnvironmentList& env = {}) {
  return host::testing::run_executable(ZIRPEN_EXE, script, dir, env);
}

}  // namespace editor_test
