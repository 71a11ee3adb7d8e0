// A VGA register group behind an index port and the data port after it: the
// index port selects a register, the data port reads or writes it. Writes to
// indexes that do not exist are ignored; reading them gives 0xFF.
#pragma once

#include <array>
#include <cstdint>

#include "machine/port_bus.h"

namespace machine {

template <uint8_t Count>
class IndexedRegisters {
 public:
  static constexpr uint8_t kRegisterCount = Count;

  // Claims index_port (index, read back) and index_port + 1 (data).
  [[nodiscard]] PortBus::Claim claim_ports(PortBus& bus, uint16_t index_port) {
    return bus.claim(
        index_port, 2,
        [this, index_port](uint16_t port) { return port == index_port ? index() : read_data(); },
        [this, index_port](uint16_t port, uint8_t value) {
          if (port == index_port) {
            write_index(value);
          } else {
            write_data(value);
          }
        });
  }

  void write_index(uint8_t value) { index_ = value; }
  uint8_t index() const { return index_; }
  void write_data(uint8_t value) {
    if (index_ < Count) registers_[index_] = value;
  }
  uint8_t read_data() const { return reg(index_); }
  uint8_t reg(uint8_t index) const { return index < Count ? registers_[index] : 0xFF; }

 protected:
  uint8_t index_ = 0;
  std::array<uint8_t, Count> registers_{};
};

}  // namespace machine
