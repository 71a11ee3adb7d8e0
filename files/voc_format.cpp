#include "files/voc_format.h"

#include <cstring>

void voc_kopf(uint8_t* out) {
  std::memcpy(out, "Creative Voice File", 19);
  out[19] = 0x1A;
  // Header size 26, version 1.10 and the check word ~version + 0x1234,
  // each little-endian.
  const uint16_t version = 0x010A;
  const uint16_t check = static_cast<uint16_t>(~version + 0x1234);
  const uint16_t words[3] = {kVocHeaderSize, version, check};
  for (int i = 0; i < 3; ++i) {
    out[20 + 2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
    out[21 + 2 * i] = static_cast<uint8_t>(words[i] >> 8);
  }
}
