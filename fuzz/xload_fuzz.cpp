// Feeds arbitrary picture files to the decoder on an in-process machine and
// checks that it stays inside the screen: no plane byte at or past the last
// screen row changes, and the map mask is back at all four planes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/vga/vga.h"
#include "screen/picture.h"
#include "tools/pcxmake/quiet_host.h"

namespace {

constexpr int kScreenBytes = 480 * 80;

machine::Machine& fuzz_machine() {
  static QuietHost host;
  static std::unique_ptr<machine::Machine> m = [] {
    machine::MachineConfig config;
    config.sb_base.reset();
    auto made = std::make_unique<machine::Machine>(host, config);
    pc::install(made.get());
    return made;
  }();
  return *m;
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  machine::Machine& m = fuzz_machine();
  pc::bios_set_mode(0x12);
  xdecode(data, size);
  machine::Vga& vga = m.vga();
  static const uint8_t kZeros[machine::Vga::kPlaneBytes - kScreenBytes] = {};
  for (int p = 0; p < 4; ++p) {
    check(std::memcmp(vga.plane(p) + kScreenBytes, kZeros, sizeof kZeros) == 0);
  }
  // With the map mask at 0x0F a byte write reaches every plane.
  pc::vram_write(0, 0xA5);
  for (int p = 0; p < 4; ++p) check(vga.plane(p)[0] == 0xA5);
  return 0;
}
