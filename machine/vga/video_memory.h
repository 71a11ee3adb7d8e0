// The four 64 KiB bit planes of the VGA and the four latches between them and
// the CPU. A CPU read loads all four latches and returns data according to the
// read mode; a CPU write combines the byte written, set/reset, the bit mask
// and the latches, and stores the result in the planes the map mask enables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "machine/vga/graphics_controller.h"
#include "machine/vga/sequencer.h"

namespace machine {

class VideoMemory {
 public:
  static constexpr int kPlanes = 4;
  static constexpr int kPlaneBytes = 0x10000;

  VideoMemory();

  // Read mode 0 returns the byte of the plane named by read map select; read
  // mode 1 returns a bit set for each pixel whose colour matches the colour
  // compare register in the planes of colour don't care.
  uint8_t read(uint16_t offset, const GraphicsController& gc);

  // Write modes:
  //   0: plane p takes 0xFF/0x00 from set/reset bit p where enable set/reset
  //      bit p is on, else the CPU byte; then the bit mask picks each bit from
  //      that data (bit set) or from latch p (bit clear).
  //   1: each plane takes its latch.
  //   2: plane p takes 0xFF/0x00 from bit p of the CPU byte, then the bit mask.
  //   3: plane p takes 0xFF/0x00 from set/reset bit p under the bit mask ANDed
  //      with the CPU byte.
  // Only the "replace" function is carried out; rotate count and the logical
  // functions of the data rotate register are stored but have no effect.
  void write(uint16_t offset, uint8_t value, uint8_t map_mask, const GraphicsController& gc);

  // Zeroes every plane and latch.
  void clear();

  uint8_t latch(int plane) const { return latches_[plane & 3]; }
  uint8_t* plane(int p) { return planes_[p & 3].get(); }
  const uint8_t* plane(int p) const { return planes_[p & 3].get(); }

 private:
  std::array<std::unique_ptr<uint8_t[]>, kPlanes> planes_;
  std::array<uint8_t, kPlanes> latches_{};
};

}  // namespace machine
