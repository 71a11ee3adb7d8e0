#include "sound/transfer_state.h"

#include "store/buffers.h"

int32_t StereoAdd = 900;
uint8_t ScrLock = 0;
uintptr_t Aussx0 = kNoStartMark;
uintptr_t Aussx1 = kNoEndMark;

void reset_transfer_state() {
  StereoAdd = 900;
  ScrLock = 0;
  Aussx0 = kNoStartMark;
  Aussx1 = kNoEndMark;
}

namespace {

// Addresses are compared as integers: the pointers may belong to different
// buffers, which pointer comparison does not order.
bool within(const uint8_t* p, const uint8_t* buffer, uint32_t length) {
  if (buffer == nullptr) return false;
  const auto a = reinterpret_cast<uintptr_t>(p);
  const auto start = reinterpret_cast<uintptr_t>(buffer);
  return a >= start && a - start < length;
}

}  // namespace

bool in_edit_buffer(const uint8_t* p) { return within(p, VOCp, VOClength); }

const uint8_t* buffer_end_of(const uint8_t* p) {
  if (within(p, VOCp, VOClength)) return VOCp + VOClength;
  if (within(p, BUFp, BUFlength)) return BUFp + BUFlength;
  return nullptr;
}
