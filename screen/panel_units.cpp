/*
 * Splits a sample count into time: 760000 at rate 8000 gives 1:35.
 */
#include "screen/panel_units.h"

#include "store/buffers.h"

MinSec as_time(uint32_t n) {
  if (PlaySpeed == 0) return {0, 0};
  const uint32_t s = n / PlaySpeed;
  return {static_cast<int>(s / 60), static_cast<int>(s % 60)};
}
