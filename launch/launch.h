// What the process does before the editor runs: the command line, and for an
// installed program started in a folder without a zirpen.ini, the per-user
// working folder with its defaults. A folder that holds a zirpen.ini, and a
// build that is not installed, start exactly as the program always has.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace launch {

struct Start {
  std::optional<int> exit_code;       // set: end the process with it right away
  std::optional<std::string> file;    // the sound file to load at start-up
  std::filesystem::path work_folder;  // the folder to move to; empty: stay
};

// Reads the command line; prints --help, --version or a usage error and
// says to end. Otherwise picks the working folder, creates it and copies the
// missing defaults (a German message on standard error and exit code 1 when
// that fails), and, when the folder changes, makes the start file and the
// file variables absolute against the current folder.
// The defaults are those of the installed program this executable belongs
// to (install_paths.h).
Start prepare(int argc, char** argv);
// The same with the folder of defaults given by the caller: a host whose
// program has no executable path of its own (a page in a browser) names
// where its defaults lie; nothing means a build that is not installed.
Start prepare(int argc, char** argv, const std::optional<std::filesystem::path>& defaults);

// The program's first step, once the host has taken its files: moves into
// the working folder, if one was picked. Ends the program with exit code 1
// when that fails.
void enter_work_folder(const Start& start);

}  // namespace launch
