// The port log (ZIRPEN_PORT_LOG=FILE): one line for every access to a sound
// port and every programming of the timer, so the timing of a transfer can be
// checked afterwards. A line is
//
//   TICKS w|r PORT VALUE        e.g. "1234567 w 0x22c 0x10"
//
// TICKS is the machine time of the access in timer input ticks (1193182 a
// second) since power-on, rounded down, in decimal; PORT and VALUE are
// lower-case hex with 0x. Logged are writes to the card's ports (base + 0x04
// .. base + 0x0E: mixer and DSP), to the D/A converter's port, to the timer
// (0x40 .. 0x43, but no counter latch command, which is part of every timer
// read) and to the interrupt mask (0x21), and reads of the card's read-data
// port (base + 0x0A) and of the A/D converter's port.
//
// The log attaches itself to the port bus, which hands it every access after
// the machine charged the access's time. Lines go through a large stdio
// buffer, so a minute of playback costs little; the hosts flush every stdio
// stream before they end the process, so the file is complete on every way
// out, and closing the log (the machine going away) completes it as well.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "machine/port_bus.h"

namespace machine {

class Host;
struct MachineConfig;

class PortLog final : public PortWatcher {
 public:
  // The log the configuration asks for, attached to bus: null when it names
  // no file, or when the file cannot be written (one line on standard error
  // says so, and the machine runs without a log).
  static std::unique_ptr<PortLog> open(const MachineConfig& config, PortBus& bus, Host& host);

  // Writes to file (which the log closes) the accesses config selects.
  PortLog(std::FILE* file, const MachineConfig& config, PortBus& bus, Host& host);
  ~PortLog();
  PortLog(const PortLog&) = delete;
  PortLog& operator=(const PortLog&) = delete;

  // The bus reports every access here; only the selected ones are written.
  void read(uint16_t port, uint8_t value) override {
    if (selected_[port] & kReads) write_line('r', port, value);
  }
  void write(uint16_t port, uint8_t value) override {
    if (selected_[port] & kWrites) logged_write(port, value);
  }

 private:
  static constexpr uint8_t kWrites = 1;
  static constexpr uint8_t kReads = 2;

  void select(uint16_t port, uint8_t what) { selected_[port] |= what; }
  void logged_write(uint16_t port, uint8_t value);
  void write_line(char direction, uint16_t port, uint8_t value);

  std::FILE* file_;
  PortBus& bus_;
  Host& host_;
  std::array<uint8_t, 0x10000> selected_{};  // kWrites | kReads per port
};

}  // namespace machine
