#include "host/sdl/quiet_watch.h"

#include <algorithm>

namespace host::sdl {

bool all_silent(const int16_t* interleaved, size_t frames) {
  return std::all_of(interleaved, interleaved + 2 * frames, [](int16_t s) { return s == 0; });
}

bool QuietWatch::played(const int16_t* interleaved, size_t frames, bool from_machine) {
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
