/*
 * Settles how the process starts and hands the answer on in a Start. prepare() deals with the
 * command line, then the folder, but leaves the current directory alone; enter_work_folder() makes
 * the move later, from inside the program. Until then relative names still resolve against the
 * start folder.
 */
#include "launch/launch.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "launch/command_line.h"
#include "launch/install_paths.h"
#include "launch/start_paths.h"
#include "launch/work_folder.h"
#include "machine/pc.h"

namespace launch {
namespace {

namespace fs = std::filesystem;

constexpr int kExitNoFolder = 1;  // as for a missing zirpen.ini

// Code 0 ends the process too, because main tests whether exit_code is set, not its value.
Start ending(int code) {
  Start start;
  start.exit_code = code;
  return start;
}

Start fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return ending(kExitNoFolder);
}

// HOME, or the password database's home folder when HOME is not set.
std::string home_folder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// A lookup that fails counts as no settings, since the error is dropped and exists() then returns
// false.
bool has_own_settings(const fs::path& folder) {
  std::error_code error;
  return fs::exists(folder / "zirpen.ini", error);
}

}  // namespace

Start prepare(int argc, char** argv) {
  return prepare(argc, argv, installed_defaults(own_executable()));
}

Start prepare(int argc, char** argv, const std::optional<fs::path>& defaults) {
  const CommandLine line = parse_command_line(argc, argv);
  switch (line.request) {
    case Request::kHelp:
      std::fputs(usage_text().c_str(), stdout);
      return ending(0);
    case Request::kVersion:
      std::fputs(version_text().c_str(), stdout);
      return ending(0);
    case Request::kUsageError:
      std::fprintf(stderr, "%s\n", line.error.c_str());
      return ending(kExitUsage);
    case Request::kRun:
      break;
  }

  Start start;
  start.file = line.file;
  std::error_code error;
  const fs::path here = fs::current_path(error);
  // Returning with work_folder empty is what makes enter_work_folder() stay put.
  if (error || has_own_settings(here)) return start;
  if (!defaults) return start;

  const fs::path folder = user_folder(std::getenv("XDG_DATA_HOME"), home_folder());
  if (folder.empty()) {
    return fail("Kein Arbeitsordner: weder XDG_DATA_HOME noch HOME bekannt, Programmabbruch !");
  }
  // A relative HOME gives a relative folder: "h" seen from /tmp becomes
  // /tmp/h/.local/share/zirpen, so the later move does not depend on the directory current by
  // then.
  const fs::path absolute = folder.is_absolute() ? folder : here / folder;
  const std::string problem = provide_defaults(*defaults, absolute);
  if (!problem.empty()) return fail(problem);

  // Names are anchored only once the folder is ready, and before the caller reads the file name or
  // sets up its host.
  if (start.file) start.file = anchored(here, *start.file);
  anchor_file_variables(here);
  start.work_folder = absolute;
  return start;
}

void enter_work_folder(const Start& start) {
  if (start.work_folder.empty()) return;
  if (chdir(start.work_folder.c_str()) != 0) {
    std::fprintf(stderr, "Arbeitsordner %s kann nicht betreten werden, Programmabbruch !\n",
                 start.work_folder.c_str());
    pc::exit(kExitNoFolder);
  }
}

}  // namespace launch
