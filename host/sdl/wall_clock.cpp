/*
 * Reads the monotonic clock, which changes of the system time do not move, as a plain nanosecond
 * count.
 */
#include "host/sdl/wall_clock.h"

#include <chrono>

namespace host::sdl {

uint64_t steady_now_ns() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace host::sdl
