// Minutes and seconds of a position or length at the current sample rate,
// as the panel and the selection drag show them when Sek is set.
#pragma once

#include <cstdint>

struct MinSec {
  int minutes;
  int seconds;
};

// s = n / PlaySpeed (whole seconds), split into s / 60 and s mod 60.
// A sample rate of 0 (possible only from the configuration) shows 00:00.
MinSec as_time(uint32_t n);
