// Memory utility: stores a 32-bit value count times from destination on.
// Used to set stretches of the edit buffer to silence (0x7F7F7F7F).
#pragma once

#include <cstdint>
#include <cstring>

inline void fill(void* destination, uint32_t count, uint32_t value) {
  auto* p = static_cast<unsigned char*>(destination);
  for (uint32_t i = 0; i < count; ++i) std::memcpy(p + 4 * static_cast<size_t>(i), &value, 4);
}
