#include "machine/vga/graphics_controller.h"

namespace machine {

void GraphicsController::reset() {
  index_ = 0;
  registers_ = {};
  // Memory mapped at A000 for 64 KiB in graphics mode; every plane takes
  // part in a colour compare; every bit comes from the write.
  registers_[kMiscellaneous] = 0x05;
  registers_[kColourDontCare] = 0x0F;
  registers_[kBitMask] = 0xFF;
}

}  // namespace machine
