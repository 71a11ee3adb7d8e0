// Runs the real editor headless with a sound configuration, a recording to
// load (take.raw) and a port log, for the tests that drive playback,
// recording and the oscilloscope through keys and the panel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "tests/shell/editor_script.h"
#include "tests/sound/port_log_reader.h"

namespace transfer_test {

struct EditorSetup {
  std::string out = "SoundBlasterPro";  // OUTSoundCard
  std::string in = "SoundBlasterPro";   // INSoundCard
  std::string converter_port = "300";   // INPortAdress and OUTPortAdress
  std::string oszi = "gross";
  uint32_t rate = 12000;
  uint32_t edit_size = 20000;
  std::string extra;               // further lines of zirpen.ini
  std::vector<uint8_t> take;       // take.raw (none when empty)
};

// Loads take.raw as the new recording: the mask as given, the first name.
inline const char kLoadTake[] = "key Shift-F10\nwait 50\nkey Enter\nwait 50\nkey Enter\nwait 50\n";

inline std::string make_editor_folder(const EditorSetup& s) {
  const std::string dir = host::testing::make_temp_folder("zirpen-sound");
  std::ofstream ini(dir + "/zirpen.ini");
  ini << "EditSize=" << s.edit_size << "\nBufferSize=10000\nSampleRate=" << s.rate
      << "\nFileMask=*.raw\nOszi=" << s.oszi << "\nINSoundCard=" << s.in
      << "\nOUTSoundCard=" << s.out << "\nINPortAdress=" << s.converter_port
      << "\nOUTPortAdress=" << s.converter_port << "\n"
      << s.extra;
  ini.close();
  for (const char* name : {"zirpen.000", "zirpen.001", "zirpen.002"}) {
    std::filesystem::copy_file(std::string(ZIRPEN_RUN_DIR) + "/" + name, dir + "/" + name);
  }
  if (!s.take.empty()) {
    std::ofstream take(dir + "/take.raw", std::ios::binary);
    take.write(reinterpret_cast<const char*>(s.take.data()),
               static_cast<std::streamsize>(s.take.size()));
  }
  return dir;
}

// Runs the script (the editor is ended with Q after it) with the port log
// in port.log.
inline host::testing::RunResult run_editor(const std::string& dir, const std::string& script,
                                           host::testing::EnvironmentList env = {}) {
  env.push_back({"ZIRPEN_PORT_LOG", dir + "/port.log"});
  return host::testing::run_executable(ZIRPEN_EXE, script + "key 0x51\n", dir, env);
}

inline std::vector<LogLine> port_log_of(const std::string& dir) {
  return read_port_log(dir + "/port.log");
}

// Text row of a saved text grid from a column on, trailing blanks dropped.
using editor_test::text_at;

}  // namespace transfer_test
