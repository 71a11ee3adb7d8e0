// What the page can read about the program's speed: the wall time its
// thread slept (on the wake-up: ahead of the loudspeaker, or waiting for
// input) and the machine time it reached. Machine time over the wall time
// it was awake is how many times faster than real time the machine runs.
#pragma once

#include <cstdint>

namespace host::web {

// Any thread: the wall time slept so far, the sleep under way included.
uint64_t slept_ns();

}  // namespace host::web
