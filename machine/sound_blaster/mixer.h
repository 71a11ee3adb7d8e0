// The card's mixer: a file of 256 byte registers behind an index port and a
// data port, and what they do to the sound. The editor uses these registers
// (each nibble a level 0-15, left in the high nibble, right in the low one):
//   0x02, 0x22, 0x32 master volume: the one written last is in force
//   0x04 digitised sound (the DSP's converter) volume
//   0x2E line-in volume               0x08 CD volume
//   0x0A microphone volume (bits 0-2, 0-7)
//   0x0C input setting: bits 1-2 source (0 and 4 microphone, 2 CD, 6 line),
//        bit 3 input filter band (8.8 kHz instead of 3.2 kHz), bit 5 input
//        filter off
//   0x0E output setting: bit 5 output filter (3.2 kHz) off
// Writing any value to register 0x00 returns every register to power-on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "machine/audio/mix_settings.h"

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

  // Register numbers.
  static constexpr uint8_t kMasterFull = 0x02;
  static constexpr uint8_t kMaster = 0x22;
  static constexpr uint8_t kMasterSlider = 0x32;
  static constexpr uint8_t kVoice = 0x04;
  static constexpr uint8_t kCd = 0x08;
  static constexpr uint8_t kMicrophone = 0x0A;
  static constexpr uint8_t kInput = 0x0C;
  static constexpr uint8_t kOutput = 0x0E;
  static constexpr uint8_t kLine = 0x2E;

  Mixer();
  void power_on();

  // Called with the new settings after every change of a register.
  void on_change(std::function<void(const MixSettings&)> listener);

  // Index port: selects the register the data port reaches; reads back.
  void write_index(uint8_t index) { index_ = index; }
  uint8_t read_index() const { return index_; }
  // Data port: the selected register.
  uint8_t read_data() const { return registers_[index_]; }
  void write_data(uint8_t value);

  uint8_t reg(uint8_t index) const { return registers_[index]; }
  // A register set as if written through the data port.
  void set_reg(uint8_t index, uint8_t value);

  // What the registers do to the sound now.
  MixSettings settings() const;

 private:
  void changed();

  std::array<uint8_t, 256> registers_{};
  uint8_t index_ = 0;
  uint8_t master_register_ = kMaster;  // the master register written last
  std::function<void(const MixSettings&)> listener_;
};

}  // namespace machine
