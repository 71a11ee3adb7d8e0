/*
 * Moves samples between the edit buffer (VOCp, VOClength long, recorded up to VOClast) and the
 * clipboard (BUFp, BUFlength long, filled up to BUFletzte). Copying sets the fill that insert, mix
 * and replace then read, so a cut must copy before it removes. Counts are limited to the buffer
 * sizes before samples are moved.
 */
#include "effects/clipboard_core.h"

#include <algorithm>
#include <cstring>

#include "effects/sample_rules.h"
#include "store/fill.h"

uint32_t selection_length(uint32_t start, uint32_t end) { return end >= start ? end - start : 0; }

bool selection_fits_clipboard(uint32_t start, uint32_t end) {
  return selection_length(start, end) < BUFlength;
}

uint32_t copy_to_clipboard(uint32_t start, uint32_t n) {
  uint32_t available = start < VOClength ? VOClength - start : 0;
  n = std::min({n, available, BUFlength});
  if (n > 0) std::memcpy(BUFp, VOCp + start, n);
  // Set even when n is 0, so an empty copy also empties the clipboard.
  BUFletzte = n;
  return n;
}

bool remove_stretch(uint32_t start, uint32_t end) {
  const uint32_t e = std::min(end, VOClast);
  // Signed, so a start behind e gives a negative m and is refused below. Removing the whole
  // recording is refused too: VOClast 80, start 0 and end 90 give e = 80 and m = 80.
  const int64_t m = static_cast<int64_t>(e) - start;
  if (m <= 2 || VOClast <= m) return false;
  std::memmove(VOCp + start, VOCp + e, VOClength - e);
  VOClast -= static_cast<uint32_t>(m);
  std::memset(VOCp + VOClast, kSilence, static_cast<size_t>(m));
  return true;
}

bool clipboard_room(uint32_t selection_end) {
  // An exact fit is refused: length 100 and selection end 80 leave 20, which is not greater than a
  // fill of 20.
  return static_cast<int64_t>(VOClength) - selection_end > BUFletzte;
}

void insert_clipboard(uint32_t at) {
  const int64_t length = VOClength;
  const int64_t fill = BUFletzte;
  // With length 100, at 70 and fill 20, 10 samples move up to 90 and 20 are copied in; the old 80
  // to 99 are lost.
  const int64_t moved = std::max<int64_t>(0, length - at - fill);
  if (moved > 0) std::memmove(VOCp + at + fill, VOCp + at, static_cast<size_t>(moved));
  const int64_t copied = length > at + fill ? fill : std::max<int64_t>(0, length - at);
  if (copied > 0) std::memcpy(VOCp + at, BUFp, static_cast<size_t>(copied));
  if (at >= VOClast) {
    // Lengthening adds to VOClast, so starting from 0 makes the sum the new end itself.
    VOClast = 0;
    lengthen_recording(static_cast<uint64_t>(at) + copied);
  } else {
    lengthen_recording(static_cast<uint64_t>(copied));
  }
}

void mix_clipboard(uint32_t at) {
  SampleSpan s = inside_edit_buffer(at, static_cast<uint32_t>(
                                             std::min<uint64_t>(uint64_t{at} + BUFletzte, VOClength)));
  const uint8_t* b = BUFp;
  uint8_t* a = VOCp + s.start;
  for (uint32_t i = 0; i < s.length(); ++i) a[i] = clip_mix(a[i], b[i]);
}

void replace_clipboard(uint32_t at) {
  uint32_t available = at < VOClength ? VOClength - at : 0;
  uint32_t n = std::min(BUFletzte, available);
  if (n > 0) std::memcpy(VOCp + at, BUFp, n);
  if (uint64_t{at} + n > VOClast) {
    VOClast = 0;
    lengthen_recording(uint64_t{at} + n);
  }
}

void erase_samples(uint32_t start, uint32_t end) {
  // Tested before the subtraction, which would wrap around to a huge count.
  if (start > end) return;
  const uint32_t n = end - start;
  if (n <= 10 || start >= VOClength) return;
  // Whole words only, and none past the end of the buffer.
  uint32_t words = std::min(n / 4 - 1, (VOClength - start) / 4);
  fill(VOCp + start, words, 0x7F7F7F7Fu);
}
