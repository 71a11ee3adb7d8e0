// The editor's one optional argument names a sound file to load at start-up;
// --help and --version answer without starting it. The host comes from the
// environment (ZIRPEN_HOST), everything else from zirpen.ini in the working
// folder (the current one, or the installed program's per-user folder).
#include "host/run.h"
#include "launch/launch.h"
#include "shell/startup.h"

namespace {

launch::Start start;

// The host has read its files from the start folder by now.
void program() {
  launch::enter_work_folder(start);
  zirpen_main();
}

}  // namespace

int main(int argc, char** argv) {
  start = launch::prepare(argc, argv);
  if (start.exit_code) return *start.exit_code;
  if (start.file) StartDatei = start.file->c_str();
  return host::run_program(program);
}
