// The editor's command line: at most one sound file to load at start-up, or
// one of the two informational options. Read before anything else happens,
// so --help and --version work without a window, a machine or a folder.
#pragma once

#include <optional>
#include <string>

namespace launch {

// sysexits' "command line usage error"; no start-up failure uses it.
inline constexpr int kExitUsage = 64;

enum class Request { kRun, kHelp, kVersion, kUsageError };

struct CommandLine {
  Request request = Request::kRun;
  std::optional<std::string> file;  // the sound file named, if any
  std::string error;                // one line (no line end) for kUsageError
};

// Options are taken left to right until the first that decides: --help,
// --version, or an unknown option. "--" ends the options, so a file whose
// name starts with '-' can still be named; a lone "-" is a file name.
CommandLine parse_command_line(int argc, const char* const* argv);

// The texts for standard output, UTF-8, each ending in a line end.
std::string usage_text();
std::string version_text();

}  // namespace launch
