/*
 * Keeps the bytes behind bounds checks; set_bits() goes through read() and write(), so it inherits
 * them and preserves the byte's other bits.
 */
#include "machine/bios_data.h"

namespace machine {

uint8_t BiosData::read(uint16_t offset) const { return offset < kSize ? bytes_[offset] : 0; }

void BiosData::write(uint16_t offset, uint8_t value) {
  if (offset < kSize) bytes_[offset] = value;
}

void BiosData::set_bits(uint16_t offset, uint8_t mask, bool on) {
  const uint8_t old = read(offset);
  write(offset, static_cast<uint8_t>(on ? old | mask : old & ~mask));
}

}  // namespace machine
