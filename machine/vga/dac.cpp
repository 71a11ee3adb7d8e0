/*
 * Keeps the palette and steps through it one component per data access. The port handlers call the
 * same index and data methods that are open to direct callers. Reading and writing have separate
 * index and component counters, so a read does not disturb a half-written register; setting an
 * index restarts its own component count and decides the state that 0x3C7 reports.
 */
#include "machine/vga/dac.h"

namespace machine {

namespace {

uint8_t& component(Rgb6& rgb, int which) { return which == 0 ? rgb.r : which == 1 ? rgb.g : rgb.b; }

}  // namespace

uint8_t dac_register_for_colour(uint8_t colour) {
  const uint8_t n = colour & 0x0F;
  if (n == 6) return 20;
  if (n >= 8) return static_cast<uint8_t>(56 + n - 8);
  return n;
}

Rgb6 default_dac_entry(uint8_t index) {
  if (index >= 64) return Rgb6{};
  // Index 20 has bits 4 and 2 set, which gives red 42, green 21, blue 0. Both bits of a component
  // together give 63, the 6-bit maximum.
  auto level = [index](int primary_bit, int secondary_bit) {
    return static_cast<uint8_t>(42 * ((index >> primary_bit) & 1) +
                                21 * ((index >> secondary_bit) & 1));
  };
  return Rgb6{level(2, 5), level(1, 4), level(0, 3)};
}

// The handlers capture this, so the object must stay in place while the claim is held.
PortBus::Claim Dac::claim_ports(PortBus& bus) {
  static_assert(kWriteIndexPort == kReadIndexPort + 1 && kDataPort == kReadIndexPort + 2,
                "the DAC ports are adjacent");
  return bus.claim(
      kReadIndexPort, 3,
      [this](uint16_t port) -> uint8_t {
        if (port == kReadIndexPort) return reading_ ? 0x03 : 0x00;
        if (port == kWriteIndexPort) return write_index_;
        return read_data();
      },
      [this](uint16_t port, uint8_t value) {
        if (port == kReadIndexPort) {
          set_read_index(value);
        } else if (port == kWriteIndexPort) {
          set_write_index(value);
        } else {
          write_data(value);
        }
      });
}

void Dac::reset() {
  for (int i = 0; i < 256; ++i) entries_[i] = default_dac_entry(static_cast<uint8_t>(i));
  write_index_ = read_index_ = 0;
  write_component_ = read_component_ = 0;
  reading_ = false;
}

void Dac::set_write_index(uint8_t index) {
  write_index_ = index;
  write_component_ = 0;
  reading_ = false;
}

void Dac::set_read_index(uint8_t index) {
  read_index_ = index;
  read_component_ = 0;
  reading_ = true;
}

void Dac::write_data(uint8_t value) {
  // Stored at once, so a register mixes new and old components until its blue arrives.
  component(entries_[write_index_], write_component_) = value & 0x3F;
  if (++write_component_ == 3) {
    write_component_ = 0;
    ++write_index_;  // wraps from 255 to 0
  }
}

uint8_t Dac::read_data() {
  const uint8_t value = component(entries_[read_index_], read_component_);
  if (++read_component_ == 3) {
    read_component_ = 0;
    ++read_index_;
  }
  return value;
}

}  // namespace machine
