// The VGA's digital-to-analogue converter: 256 colour registers of three
// 6-bit components, loaded through 0x3C8 (write index) and 0x3C9 (data, red,
// green, blue in turn, moving to the next register after blue) and read back
// through 0x3C7 (read index) and 0x3C9.
#pragma once

#include <array>
#include <cstdint>

#include "machine/port_bus.h"

namespace machine {

struct Rgb6 {
  uint8_t r = 0, g = 0, b = 0;  // 0..63 each
  friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// The DAC register that shows colour number 0..15 in the 16-colour modes with
// the attribute controller's power-on setting: n for 0..5 and 7, 20 for
// colour 6 (brown), 56 + n - 8 for 8..15. Only the low four bits count.
uint8_t dac_register_for_colour(uint8_t colour);

// Content of DAC register `index` after a mode set. Registers 0..63 hold the
// 64 colours of the 16-colour modes: each component takes 42 for its primary
// bit (r: bit 2, g: bit 1, b: bit 0) plus 21 for its secondary bit (r: bit 5,
// g: bit 4, b: bit 3). Registers 64..255 are black; the 16-colour modes never
// show them.
Rgb6 default_dac_entry(uint8_t index);

class Dac {
 public:
  static constexpr uint16_t kReadIndexPort = 0x3C7;
  static constexpr uint16_t kWriteIndexPort = 0x3C8;
  static constexpr uint16_t kDataPort = 0x3C9;

  // Claims 0x3C7..0x3C9. Reading 0x3C7 gives the access state (0 after a
  // write index, 3 after a read index); reading 0x3C8 gives the write index.
  [[nodiscard]] PortBus::Claim claim_ports(PortBus& bus);

  // Loads the default palette and resets both indexes.
  void reset();

  void set_write_index(uint8_t index);
  void set_read_index(uint8_t index);
  // Next component of the write register; only the low 6 bits are kept.
  void write_data(uint8_t value);
  // Next component of the read register.
  uint8_t read_data();

  Rgb6 entry(uint8_t index) const { return entries_[index]; }
  uint8_t write_index() const { return write_index_; }

 private:
  std::array<Rgb6, 256> entries_{};
  uint8_t write_index_ = 0;
  uint8_t read_index_ = 0;
  int write_component_ = 0;  // 0 red, 1 green, 2 blue
  int read_component_ = 0;
  bool reading_ = false;     // last index set was the read index
};

}  // namespace machine
