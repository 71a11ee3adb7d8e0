// Runs the start-up routine in a child process on the headless machine, in a
// fresh folder holding the given zirpen.ini, and hands back its exit code,
// the lines it printed and the settings it left (printed by the child after
// Init returned, as "@name=value" lines).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/test_run.h"

namespace config_test {

struct InitRun {
  int exit_code = -1;
  // Lines printed up to and including "Lösche Edit-Buffer...", settings
  // excluded; what the clearing's redraw of the panel writes afterwards in
  // text mode is kept apart in redraw_lines.
  std::vector<std::string> lines;
  std::vector<std::string> redraw_lines;
  std::map<std::string, std::string> settings;  // empty when Init ended the program
  std::string err;
  std::string folder;

  // The value of one setting; fails the test when it was not printed.
  std::string operator[](const std::string& name) const;
};

// ini: the file's bytes, or nothing for a folder without zirpen.ini.
InitRun run_init(const std::optional<std::string>& ini,
                 const host::testing::EnvironmentList& env = {});
// The same with the child's address space limited to the given bytes.
InitRun run_init_with_memory_limit(const std::string& ini, unsigned long long limit_bytes);
// The same with a file from the fixtures folder.
InitRun run_init_fixture(const std::string& fixture,
                         const host::testing::EnvironmentList& env = {});
// The bytes of a fixture file, and of any file.
std::string fixture_text(const std::string& fixture);
std::string file_text(const std::string& path);

// A minimal file that starts: both sizes, the file mask, no sound devices.
// Extra lines go in front, so their keys are found before anything else.
std::string minimal_ini(const std::string& extra_lines = "");

}  // namespace config_test
