// The VGA of the emulated PC in mode 0x12 (640 x 480, 16 colours, planar) and
// the text services of its BIOS. Register groups live in their own files
// (sequencer, graphics controller, DAC, memory, text output); this class ties
// them together and claims their ports on the bus.
#pragma once

#include <array>
#include <cstdint>

#include "machine/port_bus.h"
#include "machine/vga/dac.h"
#include "machine/vga/graphics_controller.h"
#include "machine/vga/sequencer.h"
#include "machine/vga/text_output.h"
#include "machine/vga/video_memory.h"

namespace machine {

class Vga {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kPlaneBytes = 0x10000;
  static constexpr uint8_t kGraphicsMode = 0x12;
  static constexpr uint8_t kTextMode = 0x02;

  // Claims 0x3C4/0x3C5 (sequencer), 0x3C7..0x3C9 (DAC) and 0x3CE/0x3CF
  // (graphics controller). Starts in text mode 2 with the default palette.
  explicit Vga(PortBus& bus);
  // The port handlers point at this object, so it stays where it was made.
  Vga(const Vga&) = delete;
  Vga& operator=(const Vga&) = delete;

  // Video memory as the CPU sees it: a read loads the latches, a write goes
  // through write mode 0 with set/reset, bit mask and map mask.
  uint8_t read(uint16_t offset);
  void write(uint16_t offset, uint8_t value);

  // BIOS services.
  // Mode set: clears all planes, puts the sequencer and graphics controller
  // in the write state (write mode 0, set/reset 0, enable 0, bit mask 0xFF,
  // map mask 0x0F), homes the cursor, loads the default palette and turns
  // the display refresh on. Mode 0x12 draws text into the planes; any other
  // mode (the program uses 2) only keeps the text cursor.
  void set_mode(uint8_t mode);  // clears the screen, loads the default palette
  uint8_t mode() const;
  void set_refresh(bool on);
  bool refresh_on() const;
  void set_cursor(uint8_t column, uint8_t row);
  uint8_t cursor_column() const;
  uint8_t cursor_row() const;
  // See TextOutput for the rules of both services.
  void teletype(uint8_t character, uint8_t colour);
  void write_repeat(uint8_t character, uint8_t colour, uint16_t count);
  // Bell characters written by teletype so far.
  uint32_t bell_count() const;

  // Scan-out: colour number (0..15) of a visible pixel and the 6-bit DAC
  // components it shows through. Pixels outside the screen read colour 0.
  uint8_t colour_at(int x, int y) const;
  // The colour numbers of one visible pixel row (y 0..479) at once.
  void scan_line(int y, std::array<uint8_t, kWidth>& colours) const;
  Rgb6 dac(uint8_t index) const;
  Rgb6 colour_rgb(uint8_t colour) const;

  // Direct plane access for hosts and tests.
  const uint8_t* plane(int p) const;
  uint8_t* plane(int p);

  // Register state, for tests and for checking that an operation left the
  // write state as it found it.
  uint8_t map_mask() const { return sequencer_.map_mask(); }
  uint8_t gc_register(uint8_t index) const { return graphics_.reg(index); }
  uint8_t latch(int plane) const { return memory_.latch(plane); }

 private:
  Sequencer sequencer_;
  GraphicsController graphics_;
  Dac dac_;
  VideoMemory memory_;
  TextOutput text_;
  uint8_t mode_ = kTextMode;
  bool refresh_on_ = true;
  // Last, so the ports are released before the registers behind them go.
  PortBus::Claim sequencer_ports_;
  PortBus::Claim graphics_ports_;
  PortBus::Claim dac_ports_;
};

}  // namespace machine
