#include "machine/vga/sequencer.h"

namespace machine {

PortBus::Claim Sequencer::claim_ports(PortBus& bus) {
  static_assert(kDataPort == kIndexPort + 1, "index and data ports are adjacent");
  return bus.claim(
      kIndexPort, 2,
      [this](uint16_t port) { return port == kIndexPort ? index() : read_data(); },
      [this](uint16_t port, uint8_t value) {
        if (port == kIndexPort) {
          write_index(value);
        } else {
          write_data(value);
        }
      });
}

void Sequencer::reset() {
  index_ = 0;
  // Values of the 640 x 480 16-colour mode: reset off, 8-dot characters,
  // all four planes, character map 0, planar (not chained) memory.
  registers_ = {0x03, 0x01, 0x0F, 0x00, 0x06};
}

void Sequencer::write_data(uint8_t value) {
  if (index_ < kRegisterCount) registers_[index_] = value;
}

uint8_t Sequencer::read_data() const {
  return index_ < kRegisterCount ? registers_[index_] : 0xFF;
}

}  // namespace machine
