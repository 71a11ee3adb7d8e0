#include "host/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "host/headless/headless_host.h"
#include "host/sdl/sdl_host.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace host {
namespace {

constexpr int kExitNoHost = 123;

// The program on the calling thread, the way a scripted run needs it. The
// sound files go to the machine at power-on, before the program runs.
[[noreturn]] void run_here(HeadlessHost& host, void (*program)()) {
  machine::Machine machine(host, machine::MachineConfig::from_environment());
  host.attach_audio(machine);
  pc::install(&machine);
  program();
  pc::exit(0);
}

}  // namespace

int run_program(void (*program)()) {
  const char* name = std::getenv("ZIRPEN_HOST");
  const std::string_view choice = name ? name : "";
  if (choice == "headless") {
    std::unique_ptr<HeadlessHost> host = make_headless_host();
    if (!host) return kExitNoHost;
    run_here(*host, program);
  }
  if (choice.empty() || choice == "sdl") {
    std::unique_ptr<sdl::SdlHost> host = sdl::SdlHost::open();
    if (!host) return kExitNoHost;
    // The window stays on this thread; the program gets one of its own.
    machine::Machine machine(*host, machine::MachineConfig::from_environment());
    pc::install(&machine);
    host->run(machine, program);
  }
  std::fprintf(stderr, "zirpen: unknown ZIRPEN_HOST '%s' (headless or sdl)\n", name);
  return kExitNoHost;
}

}  // namespace host
