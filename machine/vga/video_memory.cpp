#include "machine/vga/video_memory.h"

#include <algorithm>

namespace machine {

namespace {

// A whole byte of bit b of `bits`: 0xFF when set, 0x00 when clear.
uint8_t expand_bit(uint8_t bits, int b) { return ((bits >> b) & 1) ? 0xFF : 0x00; }

}  // namespace

VideoMemory::VideoMemory() {
  for (auto& p : planes_) p = std::make_unique<uint8_t[]>(kPlaneBytes);
  clear();
}

uint8_t VideoMemory::read(uint16_t offset, const GraphicsController& gc) {
  for (int p = 0; p < kPlanes; ++p) latches_[p] = planes_[p][offset];
  if (gc.read_mode() == 0) return latches_[gc.read_map_select()];
  uint8_t mismatch = 0;
  for (int p = 0; p < kPlanes; ++p) {
    if ((gc.colour_dont_care() >> p) & 1) {
      mismatch |= latches_[p] ^ expand_bit(gc.colour_compare(), p);
    }
  }
  return static_cast<uint8_t>(~mismatch);
}

// The graphics controller's state is read once per write, not per plane:
// drawing writes many bytes, and each must stay cheap.
void VideoMemory::write(uint16_t offset, uint8_t value, uint8_t map_mask,
                        const GraphicsController& gc) {
  const uint8_t mode = gc.write_mode();
  const uint8_t bit_mask = gc.bit_mask();
  const uint8_t set_reset = gc.set_reset();
  const uint8_t enable_set_reset = gc.enable_set_reset();
  for (int p = 0; p < kPlanes; ++p) {
    if (!((map_mask >> p) & 1)) continue;
    uint8_t data = value;
    uint8_t mask = bit_mask;
    switch (mode) {
      case 0:
        if ((enable_set_reset >> p) & 1) data = expand_bit(set_reset, p);
        break;
      case 1:
        data = latches_[p];
        mask = 0xFF;
        break;
      case 2:
        data = expand_bit(value, p);
        break;
      default:  // 3
        data = expand_bit(set_reset, p);
        mask &= value;
        break;
    }
    uint8_t& target = planes_[p][offset];
    target = static_cast<uint8_t>((data & mask) | (latches_[p] & ~mask));
  }
}

void VideoMemory::clear() {
  for (auto& p : planes_) std::fill_n(p.get(), kPlaneBytes, uint8_t{0});
  latches_ = {};
}

}  // namespace machine
