// The program's entry into the emulated PC: picks the host, builds the
// machine, installs it for the pc:: calls and runs the program on it.
#pragma once

namespace host {

// ZIRPEN_HOST selects the host: "headless" runs on the script named by
// ZIRPEN_SCRIPT, unset or "sdl" opens a window. A program that returns ends
// the process with exit code 0; pc::exit ends it with its own code. An unknown
// host name or a window that cannot be opened ends it with exit code 123.
int run_program(void (*program)());

}  // namespace host
