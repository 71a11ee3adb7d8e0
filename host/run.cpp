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

std::unique_ptr<machine::Host> make_host() {
  const char* name = std::getenv("ZIRPEN_HOST");
  const std::string_view choice = name ? name : "";
  if (choice == "headless") return make_headless_host();
  if (choice.empty() || choice == "sdl") return sdl::SdlHost::open();
  std::fprintf(stderr, "zirpen: unknown ZIRPEN_HOST '%s' (headless or sdl)\n", name);
  return nullptr;
}

}  // namespace

int run_program(void (*program)()) {
  std::unique_ptr<machine::Host> host = make_host();
  if (!host) return kExitNoHost;
  machine::Machine machine(*host, machine::MachineConfig::from_environment());
  pc::install(&machine);
  program();
  pc::exit(0);
}

}  // namespace host
