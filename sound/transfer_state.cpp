/*
 * Holds the marks and second-trace distance that the transfer loops share, picks the route for a
 * device code, and finds which buffer an address lies in. The routes are worked out from the
 * current settings on each call, so a changed device or port counts at once.
 */
#include "sound/transfer_state.h"

#include "sound/dsp_driver.h"
#include "store/buffers.h"
#include "store/settings.h"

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

TransferRoute transfer_route(int8_t device, uint32_t converter_port) {
  if (is_blaster(device)) return TransferRoute::kCard;
  if (device == 1 && converter_port != 0) return TransferRoute::kConverter;
  return TransferRoute::kNone;
}

TransferRoute input_route() { return transfer_route(INsound, ADPort); }

TransferRoute output_route() { return transfer_route(OUTsound, DAPort); }

namespace {

// Addresses are compared as integers: the pointers may belong to different
// buffers, which pointer comparison does not order.
bool within(const uint8_t* p, const uint8_t* buffer, uint32_t length) {
  if (buffer == nullptr) return false;
  const auto a = reinterpret_cast<uintptr_t>(p);
  const auto start = reinterpret_cast<uintptr_t>(buffer);
  // Testing a >= start first keeps the unsigned subtraction from wrapping. With length 100, offset
  // 99 is inside and 100 is not.
  return a >= start && a - start < length;
}

}  // namespace

bool in_edit_buffer(const uint8_t* p) { return within(p, VOCp, VOClength); }

const uint8_t* buffer_end_of(const uint8_t* p) {
  // The bound is the capacity, not VOClast, so samples past the recording's end remain readable.
  if (within(p, VOCp, VOClength)) return VOCp + VOClength;
  if (within(p, BUFp, BUFlength)) return BUFp + BUFlength;
  return nullptr;
}
