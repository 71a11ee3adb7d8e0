/*
 * Adds up quiet blocks until they reach the limit, then answers true once per spell.
 */
#include "host/sdl/quiet_watch.h"

#include "host/sdl/output_ring.h"

namespace host::sdl {

bool QuietWatch::played(const int16_t* interleaved, size_t frames, bool from_machine) {
  // The exchange stands first so that every block uses up a pending poke.
  if (poked_.exchange(false, std::memory_order_acq_rel) || from_machine ||
      !all_silent(interleaved, frames)) {
    restart();
    return false;
  }
  quiet_ += frames;
  if (told_ || quiet_ < quiet_limit_) return false;
  told_ = true;
  return true;
}

void QuietWatch::restart() {
  quiet_ = 0;
  told_ = false;
}

}  // namespace host::sdl
