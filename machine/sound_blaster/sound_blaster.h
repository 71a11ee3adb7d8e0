// The emulated Sound Blaster Pro card: DSP reset, read and write ports and the
// mixer's index/data ports, claimed at one base port (0x210 to 0x260).
#pragma once

#include <cstdint>

#include "machine/port_bus.h"

namespace machine {

class SoundBlaster {
 public:
  // Claims base + 0x04 .. base + 0x0E on the bus.
  SoundBlaster(PortBus& bus, uint16_t base);
  uint16_t base() const;
};

}  // namespace machine
