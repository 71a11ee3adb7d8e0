// The card's digital sound processor as the host sees it through its ports:
// the reset line, the read-data byte with its "waiting" flag, the write
// status, and the command stream. It acts on the commands the editor sends
// (speaker on and off, direct output and direct input of one sample) and
// takes every other command of the published command set with its data
// bytes, so that it never gets out of step. Knows no port numbers;
// SoundBlaster binds it.
//
// Timing, in machine time: after every byte written the write status shows
// "busy" (bit 7) for exactly 2 us; a direct input samples the input at the
// instant its command byte is written and offers the byte exactly 20 us
// later.
#pragma once

#include <cstdint>

namespace machine {

// What the DSP's converters are wired to: the machine's clock, the output
// amplifier and the input.
class DspWiring {
 public:
  virtual ~DspWiring() = default;
  virtual uint64_t now_ns() = 0;
  // The converter's output level changes now.
  virtual void output_level(uint8_t level) = 0;
  // The speaker (converter to amplifier) is switched now.
  virtual void speaker(bool on) = 0;
  // The input sampled now.
  virtual uint8_t input_sample() = 0;
};

class Dsp {
 public:
  // DSP command bytes.
  static constexpr uint8_t kDirectOutput = 0x10;  // the next byte goes to the converter
  static constexpr uint8_t kDirectInput = 0x20;   // sample the input once, offer it to read
  static constexpr uint8_t kSpeakerOn = 0xD1;
  static constexpr uint8_t kSpeakerOff = 0xD3;
  // The byte a DSP offers after a completed reset.
  static constexpr uint8_t kResetAnswer = 0xAA;
  // The converter's level at rest.
  static constexpr uint8_t kSilence = 0x80;

  static constexpr uint64_t kWriteBusyNs = 2'000;
  static constexpr uint64_t kInputConversionNs = 20'000;

  struct State {
    bool reset_line = false;           // reset port last written with bit 0 set
    bool data_waiting = false;         // read status bit 7
    uint8_t read_data = 0xFF;          // the byte in the read-data port
    bool speaker_on = false;           // converter connected to the amplifier
    uint8_t command = 0;               // last command byte accepted
    uint8_t data_bytes_due = 0;        // how many of its data bytes are still to come
    bool midi_uart = false;            // MIDI UART mode: every byte is MIDI data until a reset
    uint8_t last_output = kSilence;    // the converter's level
    uint64_t output_count = 0;         // bytes put on the converter since power-on
    uint64_t input_count = 0;          // direct input samples taken since power-on
    uint64_t write_busy_until_ns = 0;  // write status bit 7 until then
    bool input_pending = false;        // a direct input is being converted
    uint8_t input_sample = kSilence;   // its sample
    uint64_t input_ready_ns = 0;       // when it is offered
  };

  explicit Dsp(DspWiring& wiring);
  // Power-on state: no answer waiting, speaker off, converter at rest.
  void power_on();

  // Reset port: writing 1 raises the reset line, writing 0 after it lowers it
  // and leaves the answer 0xAA waiting in the read-data port.
  void write_reset(uint8_t value);
  // Read-data port: the waiting byte (taking it clears the waiting flag); with
  // nothing waiting the last byte is read again.
  uint8_t read_data();
  // Read status port: bit 7 set while a byte waits.
  uint8_t read_status();
  // Write status port: bit 7 set while the DSP is busy with the last byte.
  uint8_t write_status();
  // Command and data port.
  void write_command(uint8_t value);

  // The state as of the last port access.
  const State& state() const { return state_; }

  // Data bytes that follow a command byte in the published command set.
  static uint8_t data_bytes_of(uint8_t command);

 private:
  // A direct input whose conversion time has passed is offered now.
  void settle(uint64_t now_ns);
  void execute(uint8_t command, uint64_t now_ns);
  void take_data(uint8_t data);
  void set_level(uint8_t level);
  void set_speaker(bool on);

  DspWiring& wiring_;
  State state_;
};

}  // namespace machine
