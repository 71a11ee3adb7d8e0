// The planes the waveform view writes through: plane 2 alone holds the
// selection highlight, all four planes are the normal write state.
#pragma once

#include <cstdint>

#include "screen/vga_ports.h"

inline constexpr uint8_t kHighlightPlane = 4;
inline constexpr uint8_t kAllPlanes = 0x0F;
