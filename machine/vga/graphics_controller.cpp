#include "machine/vga/graphics_controller.h"

namespace machine {

PortBus::Claim GraphicsController::claim_ports(PortBus& bus) {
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

void GraphicsController::reset() {
  index_ = 0;
  registers_ = {};
  // Memory mapped at A000 for 64 KiB in graphics mode; every plane takes
  // part in a colour compare; every bit comes from the write.
  registers_[kMiscellaneous] = 0x05;
  registers_[kColourDontCare] = 0x0F;
  registers_[kBitMask] = 0xFF;
}

void GraphicsController::write_data(uint8_t value) {
  if (index_ < kRegisterCount) registers_[index_] = value;
}

uint8_t GraphicsController::read_data() const { return reg(index_); }

}  // namespace machine
