// The VGA of the emulated PC in mode 0x12 (640 x 480, 16 colours, planar) and
// the text services of its BIOS. Register groups live in their own files
// (sequencer, graphics controller, DAC, memory, text output); this class ties
// them together and claims their ports on the bus.
#pragma once

#include <array>
#include <cstdint>

#include "machine/port_bus.h"

namespace machine {

struct Rgb6 {
  uint8_t r = 0, g = 0, b = 0;  // 0..63 each
};

class Vga {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kPlaneBytes = 0x10000;

  // Claims 0x3C4/0x3C5 (sequencer), 0x3C7..0x3C9 (DAC) and 0x3CE/0x3CF
  // (graphics controller). Starts in text mode 2 with the default palette.
  explicit Vga(PortBus& bus);

  // Video memory as the CPU sees it: a read loads the latches, a write goes
  // through write mode 0 with set/reset, bit mask and map mask.
  uint8_t read(uint16_t offset);
  void write(uint16_t offset, uint8_t value);

  // BIOS services.
  void set_mode(uint8_t mode);  // clears the screen, loads the default palette
  uint8_t mode() const;
  void set_refresh(bool on);
  bool refresh_on() const;
  void set_cursor(uint8_t column, uint8_t row);
  uint8_t cursor_column() const;
  uint8_t cursor_row() const;
  void teletype(uint8_t character, uint8_t colour);
  void write_repeat(uint8_t character, uint8_t colour, uint16_t count);

  // Scan-out: colour number (0..15) of a visible pixel and the 6-bit DAC
  // components it shows through.
  uint8_t colour_at(int x, int y) const;
  Rgb6 dac(uint8_t index) const;
  Rgb6 colour_rgb(uint8_t colour) const;

  // Direct plane access for hosts and tests.
  const uint8_t* plane(int p) const;
  uint8_t* plane(int p);
};

}  // namespace machine
