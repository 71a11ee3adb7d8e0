/*
 * Joins the register groups, video memory and text services into one adapter. CPU accesses go to
 * memory together with the current graphics controller state, and writes also take the map mask.
 * Text output reaches the planes without those registers. Scan-out rebuilds colour numbers from
 * the planes, and the DAC turns them into colours.
 */
#include "machine/vga/vga.h"

namespace machine {

// The claims are declared after the devices, so the register groups exist before handlers refer to
// them.
Vga::Vga(PortBus& bus)
    : sequencer_ports_(sequencer_.claim_ports(bus)),
      graphics_ports_(graphics_.claim_ports(bus)),
      dac_ports_(dac_.claim_ports(bus)) {
  set_mode(kTextMode);
}

uint8_t Vga::read(uint16_t offset) { return memory_.read(offset, graphics_); }

void Vga::write(uint16_t offset, uint8_t value) {
  memory_.write(offset, value, sequencer_.map_mask(), graphics_);
}

// The text services draw only if the mode is exactly 0x12; other values are stored and treated as
// text.
void Vga::set_mode(uint8_t mode) {
  mode_ = mode;
  memory_.clear();
  sequencer_.reset();
  graphics_.reset();
  dac_.reset();
  text_.reset(mode == kGraphicsMode);
  refresh_on_ = true;
}

uint8_t Vga::mode() const { return mode_; }

// Only the flag changes: colour_at and scan_line do not consult it.
void Vga::set_refresh(bool on) { refresh_on_ = on; }

bool Vga::refresh_on() const { return refresh_on_; }

void Vga::set_cursor(uint8_t column, uint8_t row) { text_.set_cursor(column, row); }

uint8_t Vga::cursor_column() const { return text_.column(); }

uint8_t Vga::cursor_row() const { return text_.row(); }

void Vga::teletype(uint8_t character, uint8_t colour) {
  text_.teletype(memory_, character, colour);
}

void Vga::write_repeat(uint8_t character, uint8_t colour, uint16_t count) {
  text_.write_repeat(memory_, character, colour, count);
}

uint32_t Vga::bell_count() const { return text_.bell_count(); }

uint8_t Vga::colour_at(int x, int y) const {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return 0;
  // Bit 7 is the leftmost pixel: x = 10, y = 1 gives offset 81 and shift 5.
  const int offset = y * (kWidth / 8) + x / 8;
  const int shift = 7 - (x % 8);
  uint8_t colour = 0;
  for (int p = 0; p < VideoMemory::kPlanes; ++p) {
    colour |= static_cast<uint8_t>(((memory_.plane(p)[offset] >> shift) & 1) << p);
  }
  return colour;
}

void Vga::scan_line(int y, std::array<uint8_t, kWidth>& colours) const {
  // The planes are ORed in below, so the row must start at 0; a y outside the screen leaves it so.
  colours.fill(0);
  if (y < 0 || y >= kHeight) return;
  const int row_offset = y * (kWidth / 8);
  for (int p = 0; p < VideoMemory::kPlanes; ++p) {
    const uint8_t* bytes = memory_.plane(p) + row_offset;
    for (int x = 0; x < kWidth; ++x) {
      colours[x] |= static_cast<uint8_t>(((bytes[x / 8] >> (7 - x % 8)) & 1) << p);
    }
  }
}

Rgb6 Vga::dac(uint8_t index) const { return dac_.entry(index); }

// Takes a colour number, whereas dac takes a register index: colour 6 is looked up in register 20.
Rgb6 Vga::colour_rgb(uint8_t colour) const { return dac_.entry(dac_register_for_colour(colour)); }

const uint8_t* Vga::plane(int p) const { return memory_.plane(p); }

uint8_t* Vga::plane(int p) { return memory_.plane(p); }

}  // namespace machine
