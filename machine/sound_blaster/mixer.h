// The card's mixer as a file of 256 byte registers behind an index port and
// a data port. The editor uses these registers (each nibble a level 0-15,
// left in the high nibble, right in the low one):
//   0x02 master volume (full write)   0x32 master volume (slider write)
//   0x04 digitised sound volume       0x2E line-in volume
//   0x08 CD volume                    0x0A microphone volume (0-7)
//   0x0C input setting (source, filter band, filter off)
//   0x0E output setting (bit 0x20 = output filter off)
// Writing any value to register 0x00 returns every register to power-on.
#pragma once

#include <array>
#include <cstdint>

namespace machine {

class Mixer {
 public:
  // Power-on levels: the volumes at a middle level (9 of 15 on both sides)
  // so a start-up that takes its volumes from the card sees values that
  // differ from the editor's own defaults; the microphone at 4 of 7; input
  // from the microphone with the input filter on (0x11); output filter on
  // (0x11). Every other register reads 0.
  static constexpr uint8_t kMidLevel = 0x99;
  static constexpr uint8_t kMicLevel = 0x04;
  static constexpr uint8_t kInputSetting = 0x11;
  static constexpr uint8_t kOutputSetting = 0x11;
  static constexpr uint8_t kResetRegister = 0x00;

  Mixer();
  void power_on();

  // Index port: selects the register the data port reaches; reads back.
  void write_index(uint8_t index) { index_ = index; }
  uint8_t read_index() const { return index_; }
  // Data port: the selected register.
  uint8_t read_data() const { return registers_[index_]; }
  void write_data(uint8_t value);

  uint8_t reg(uint8_t index) const { return registers_[index]; }
  void set_reg(uint8_t index, uint8_t value) { registers_[index] = value; }

 private:
  std::array<uint8_t, 256> registers_{};
  uint8_t index_ = 0;
};

}  // namespace machine
