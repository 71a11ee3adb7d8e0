// Runs a program headless on a script and hands back what it left: the exit
// code, standard output and standard error. Screenshots and text files land
// in the working folder under the names the script gives them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/png_file.h"

namespace host::testing {

struct RunResult {
  int exit_code = -1;  // the process's exit code, or 128 + signal number
  bool timed_out = false;
  std::string out;  // standard output
  std::string err;  // standard error
  double cpu_seconds = 0;  // processor time the child used, user and system
};

using EnvironmentList = std::vector<std::pair<std::string, std::string>>;

// A run that takes longer than this in real time is killed, so a program
// stuck in a loop without asking for input cannot hang a test suite.
inline constexpr int kRealTimeLimitSeconds = 120;

// Starts the executable in workdir with ZIRPEN_HOST=headless, ZIRPEN_SCRIPT
// naming a file that holds script_text, and the extra variables.
RunResult run_executable(const std::string& path, const std::string& script_text,
                         const std::string& workdir, const EnvironmentList& extra_env = {});

// Runs program in a child process on a headless machine, in workdir; exits
// and globals of the program stay in the child.
RunResult run_function(void (*program)(), const std::string& script_text,
                       const std::string& workdir, const EnvironmentList& extra_env = {});

// The lines of a file written by a `text` step, without line ends.
std::vector<std::string> read_text_lines(const std::string& path);

// A fresh empty folder under the temporary folder, for one test's files.
std::string make_temp_folder(const std::string& prefix);

}  // namespace host::testing
