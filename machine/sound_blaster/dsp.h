// The card's digital sound processor as the host sees it through its ports:
// the reset line, the read-data byte with its "waiting" flag, and the few
// commands the editor sends (speaker on and off, direct output and direct
// input of one sample). Knows no port numbers; SoundBlaster binds it.
#pragma once

#include <cstdint>

namespace machine {

class Dsp {
 public:
  // DSP command bytes.
  static constexpr uint8_t kDirectOutput = 0x10;  // the next byte goes to the converter
  static constexpr uint8_t kDirectInput = 0x20;   // sample the input once, offer it to read
  static constexpr uint8_t kSpeakerOn = 0xD1;
  static constexpr uint8_t kSpeakerOff = 0xD3;
  // The byte a DSP offers after a completed reset.
  static constexpr uint8_t kResetAnswer = 0xAA;

  struct State {
    bool reset_line = false;          // reset port last written with bit 0 set
    bool data_waiting = false;        // read status bit 7
    uint8_t read_data = 0xFF;         // the byte in the read-data port
    bool speaker_on = false;          // converter connected to the amplifier
    bool expect_output_byte = false;  // 0x10 seen, its data byte still to come
    uint8_t last_output = 0x80;       // last byte put on the converter
    uint64_t output_count = 0;        // bytes put on the converter since power-on
    uint64_t input_count = 0;         // direct input samples taken since power-on
    uint8_t last_command = 0;         // last command byte accepted
  };

  Dsp();
  // Power-on state: no answer waiting, speaker off.
  void power_on();

  // Reset port: writing 1 raises the reset line, writing 0 after it lowers it
  // and leaves the answer 0xAA waiting in the read-data port.
  void write_reset(uint8_t value);
  // Read-data port: the waiting byte (taking it clears the waiting flag); with
  // nothing waiting the last byte is read again.
  uint8_t read_data();
  // Read status port: bit 7 set while a byte waits.
  uint8_t read_status() const;
  // Write status port: bit 7 clear, the DSP always takes a byte at once.
  uint8_t write_status() const;
  // Command and data port.
  void write_command(uint8_t value);

  // The level the card's input gives to the next direct input (unsigned
  // sample, 0x80 = silence) until it is set again.
  void set_input_sample(uint8_t sample);

  const State& state() const { return state_; }

 private:
  State state_;
  uint8_t input_sample_ = 0x80;
};

}  // namespace machine
