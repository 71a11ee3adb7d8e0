/*
 * Owns the edit buffer and clipboard together with the selection and zoom values that index into
 * them, and turns a range selector into offsets.
 */
#include "store/buffers.h"

#include <new>

uint8_t* VOCp = nullptr;
uint32_t VOClength = 0;
uint32_t VOClast = 0;
uint8_t* BUFp = nullptr;
uint32_t BUFlength = 0;
uint32_t BUFletzte = 0;
uint32_t Auss0 = 10;
uint32_t Auss1 = 100;
uint32_t Zoom[2][kZoomLevels] = {};
uint8_t ZoomNr = 0;
uint32_t Auss[kAussSlots][2] = {};
uint32_t PlaySpeed = defPlaySpeed;

void init_selection_state() {
  for (auto& slot : Auss) {
    slot[0] = 0;
    slot[1] = 10;
  }
  ZoomNr = 0;
  Zoom[0][0] = 0;
  // Reads VOClength, so the capacity must be set before this runs or level 0 shows an empty
  // window.
  Zoom[1][0] = VOClength;
  Auss0 = 10;
  Auss1 = 100;
}

bool allocate_buffers(uint32_t edit_size, uint32_t clip_size) {
  uint8_t* clip = new (std::nothrow) uint8_t[clip_size];
  if (!clip) return false;
  uint8_t* edit = new (std::nothrow) uint8_t[edit_size];
  if (!edit) {
    delete[] clip;
    return false;
  }
  // The globals change only once both allocations have succeeded; the new bytes are uninitialised.
  BUFp = clip;
  BUFlength = clip_size;
  VOCp = edit;
  VOClength = edit_size;
  return true;
}

void reset_buffers() {
  delete[] VOCp;
  delete[] BUFp;
  VOCp = nullptr;
  BUFp = nullptr;
  VOClength = VOClast = 0;
  BUFlength = BUFletzte = 0;
  for (auto& row : Zoom)
    for (auto& v : row) v = 0;
  PlaySpeed = defPlaySpeed;
  // Must follow the zeroing of VOClength, which becomes the window end of level 0.
  init_selection_state();
}

uint32_t range(uint8_t selector, uint8_t which) {
  switch (selector) {
    case 1:
      return which == 0 ? Auss0 : Auss1;
    case 2:
      return which == 0 ? 0 : VOClast;
    case 3:
    case 4:
      return Zoom[which == 0 ? 0 : 1][ZoomNr];
    default:
      // Both ends come out equal: selector 7 gives 7 and 7, an empty range.
      return selector;
  }
}
