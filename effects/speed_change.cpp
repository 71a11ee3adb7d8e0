#include "effects/speed_change.h"

#include <algorithm>
#include <cstring>

#include "effects/sample_rules.h"

namespace {

// Clipboard offset floor((9b + 1) / 10) for b = 0 .. 9: within each run of
// ten output samples the source advances nine, using sample 1 of the run twice.
constexpr uint8_t kStretchPick[10] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

bool stretch_fits(uint32_t start, uint32_t end) {
  if (start > end) return false;
  uint32_t n = end - start;
  uint32_t q = n / 9;
  return n <= BUFlength && static_cast<uint64_t>(end) + q <= VOClength;
}

void stretch_samples(uint32_t start, uint32_t end) {
  if (!stretch_fits(start, end)) return;
  const uint32_t n = end - start;
  const uint32_t q = n / 9;
  uint8_t* p = VOCp;
  std::memcpy(BUFp, p + start, n);
  std::memmove(p + end + q, p + end, VOClength - end - q);
  // Output k = 10a + b takes clipboard sample 9a + kStretchPick[b]; the
  // outputs k = 1 .. n + q - 1 fill start + 1 .. end + q - 1. Output 0 is
  // the sample at start, which the copy for a = 0 rewrites with itself.
  const uint64_t outputs = static_cast<uint64_t>(n) + q;
  uint8_t* out = p + start;
  uint64_t a = 0;
  for (; 10 * a + 10 <= outputs; ++a) {
    const uint8_t* src = BUFp + 9 * a;
    uint8_t* dst = out + 10 * a;
    for (uint32_t b = 0; b < 10; ++b) dst[b] = src[kStretchPick[b]];
  }
  for (uint64_t k = 10 * a; k < outputs; ++k) out[k] = BUFp[9 * a + kStretchPick[k - 10 * a]];
  lengthen_recording(q);
  BUFletzte = std::min<uint32_t>(1, BUFlength);
}

void squeeze_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  uint8_t* p = VOCp;
  // Output start + 1 + 10a + b takes the source start + 5 + 11a + b: runs
  // of ten samples copied down, one skipped between runs. The output always
  // lies at least 4 places below its source, so a run may be moved with
  // memmove while the sources after it are still untouched.
  uint64_t out = static_cast<uint64_t>(s.start) + 1;
  uint64_t src = static_cast<uint64_t>(s.start) + 5;
  while (src + 10 <= s.end) {
    std::memmove(p + out, p + src, 10);
    out += 10;
    src += 11;
  }
  for (uint32_t b = 0; b < 10 && src + b < s.end; ++b) p[out + b] = p[src + b];

  const uint32_t q = s.length() / 10;
  std::memmove(p + s.end - q, p + s.end, VOClength - s.end);
  const uint32_t removed = std::min(q, VOClast);
  VOClast -= removed;
  // Freed samples behind the new end of the recording become silence.
  uint32_t blank = std::min<uint64_t>(q, VOClength - VOClast);
  std::memset(p + VOClast, kSilence, blank);
}
