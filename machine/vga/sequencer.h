// The VGA sequencer as far as the program uses it: an index port and a data
// port in front of a small register file, of which the map mask (index 2)
// decides which of the four planes a CPU write may change.
#pragma once

#include <cstdint>

#include "machine/vga/indexed_registers.h"

namespace machine {

// Indexes 0..4 exist on the VGA (reset, clocking mode, map mask, character
// map select, memory mode); only the map mask has an effect here, the others
// are stored and read back.
class Sequencer : public IndexedRegisters<5> {
 public:
  static constexpr uint16_t kIndexPort = 0x3C4;
  static constexpr uint16_t kDataPort = 0x3C5;
  static constexpr uint8_t kMapMaskIndex = 2;

  // Claims 0x3C4 (index, read back) and 0x3C5 (data of the selected register).
  [[nodiscard]] PortBus::Claim claim_ports(PortBus& bus) {
    return IndexedRegisters::claim_ports(bus, kIndexPort);
  }

  // The state after a mode set: all planes enabled, index 0.
  void reset();

  // Bits 0..3: plane p may be written when bit p is set.
  uint8_t map_mask() const { return registers_[kMapMaskIndex] & 0x0F; }
};

}  // namespace machine
