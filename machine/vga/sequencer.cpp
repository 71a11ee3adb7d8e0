#include "machine/vga/sequencer.h"

namespace machine {

void Sequencer::reset() {
  index_ = 0;
  // Values of the 640 x 480 16-colour mode: reset off, 8-dot characters,
  // all four planes, character map 0, planar (not chained) memory.
  registers_ = {0x03, 0x01, 0x0F, 0x00, 0x06};
}

}  // namespace machine
