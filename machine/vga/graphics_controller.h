// The VGA graphics controller: the registers that shape a CPU access to video
// memory (set/reset, bit mask, write and read mode, read map select) behind
// the index port 0x3CE and the data port 0x3CF. A 16-bit output to 0x3CE sets
// index and value in one go, because the bus splits it into two byte outputs.
#pragma once

#include <cstdint>

#include "machine/vga/indexed_registers.h"

namespace machine {

class GraphicsController : public IndexedRegisters<9> {
 public:
  static constexpr uint16_t kIndexPort = 0x3CE;
  static constexpr uint16_t kDataPort = 0x3CF;

  enum Index : uint8_t {
    kSetReset = 0,          // bits 0..3: value a plane takes when enabled below
    kEnableSetReset = 1,    // bits 0..3: plane p takes set/reset instead of CPU data
    kColourCompare = 2,     // read mode 1: colour to look for
    kDataRotate = 3,        // bits 0..2 rotate, bits 3..4 function; stored only
    kReadMapSelect = 4,     // bits 0..1: plane returned in read mode 0
    kMode = 5,              // bits 0..1 write mode, bit 3 read mode
    kMiscellaneous = 6,     // memory map; stored only
    kColourDontCare = 7,    // read mode 1: planes that take part in the compare
    kBitMask = 8,           // bit set: pixel from the write; clear: from the latch
  };
  [[nodiscard]] PortBus::Claim claim_ports(PortBus& bus) {
    return IndexedRegisters::claim_ports(bus, kIndexPort);
  }

  // The write state the program expects between drawing operations: write
  // mode 0, read mode 0, set/reset 0, enable 0, bit mask 0xFF.
  void reset();

  uint8_t set_reset() const { return registers_[kSetReset] & 0x0F; }
  uint8_t enable_set_reset() const { return registers_[kEnableSetReset] & 0x0F; }
  uint8_t colour_compare() const { return registers_[kColourCompare] & 0x0F; }
  uint8_t read_map_select() const { return registers_[kReadMapSelect] & 0x03; }
  uint8_t write_mode() const { return registers_[kMode] & 0x03; }
  uint8_t read_mode() const { return (registers_[kMode] >> 3) & 0x01; }
  uint8_t colour_dont_care() const { return registers_[kColourDontCare] & 0x0F; }
  uint8_t bit_mask() const { return registers_[kBitMask]; }
};

}  // namespace machine
