// The VGA sequencer as far as the program uses it: an index port and a data
// port in front of a small register file, of which the map mask (index 2)
// decides which of the four planes a CPU write may change.
#pragma once

#include <array>
#include <cstdint>

#include "machine/port_bus.h"

namespace machine {

class Sequencer {
 public:
  static constexpr uint16_t kIndexPort = 0x3C4;
  static constexpr uint16_t kDataPort = 0x3C5;
  static constexpr uint8_t kMapMaskIndex = 2;
  // Indexes 0..4 exist on the VGA (reset, clocking mode, map mask, character
  // map select, memory mode); only the map mask has an effect here, the
  // others are stored and read back.
  static constexpr uint8_t kRegisterCount = 5;

  // Claims 0x3C4 (index, read back) and 0x3C5 (data of the selected register).
  [[nodiscard]] PortBus::Claim claim_ports(PortBus& bus);

  // The state after a mode set: all planes enabled, index 0.
  void reset();

  void write_index(uint8_t value) { index_ = value; }
  uint8_t index() const { return index_; }
  // Writes to indexes that do not exist are ignored; reading them gives 0xFF.
  void write_data(uint8_t value);
  uint8_t read_data() const;

  // Bits 0..3: plane p may be written when bit p is set.
  uint8_t map_mask() const { return registers_[kMapMaskIndex] & 0x0F; }

 private:
  uint8_t index_ = 0;
  std::array<uint8_t, kRegisterCount> registers_{};
};

}  // namespace machine
