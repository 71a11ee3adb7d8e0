#include "store/undo_history.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "store/buffers.h"

namespace {

struct FreeSamples {
  void operator()(uint8_t* p) const { std::free(p); }
};
using Samples = std::unique_ptr<uint8_t[], FreeSamples>;

// A copy of a few MiB or more starts on a 2 MiB boundary and is marked for
// huge pages: writing it then takes a few page faults instead of one per
// 4 KiB, which for tens of MiB costs more than the copy itself. Null when
// the memory cannot be had.
constexpr size_t kHugePage = size_t{2} << 20;
Samples allocate_samples(uint32_t n) {
  if (n < kHugePage) return Samples(static_cast<uint8_t*>(std::malloc(n)));
  void* p = nullptr;
  if (posix_memalign(&p, kHugePage, n) != 0) return nullptr;
  madvise(p, n, MADV_HUGEPAGE);
  return Samples(static_cast<uint8_t*>(p));
}

// What an undo or redo sets back besides the samples.
struct EditState {
  uint32_t last;
  uint32_t start;
  uint32_t end;
  uint32_t rate;
  bool operator==(const EditState&) const = default;
};

EditState current_state() { return {VOClast, Auss0, Auss1, PlaySpeed}; }

void apply_state(const EditState& s) {
  VOClast = s.last;
  Auss0 = s.start;
  Auss1 = s.end;
  PlaySpeed = s.rate;
}

// One change. `samples` holds the other version of [offset, offset +
// length): the old samples while the change is in the buffer, the new ones
// while it is undone.
struct Step {
  uint32_t offset = 0;
  uint32_t length = 0;
  Samples samples;
  EditState before{};
  EditState after{};
  uint64_t cost() const { return length + kUndoStepOverheadBytes; }
};

// The change between begin_change and end_change.
struct OpenChange {
  bool open = false;
  bool lost = false;  // the copy could not be made, or a second change began inside it
  int nested = 0;     // changes begun inside this one and not yet ended
  Step step;
};

uint64_t budget = uint64_t{kDefaultUndoSizeMib} << 20;
std::deque<Step> steps;
size_t done = 0;  // steps[0 .. done) are in the buffer, steps[done ..) are undone
uint64_t held = 0;
OpenChange pending;

// Differences are looked for a block at a time with memcmp, which is as fast
// as a copy, and only the block that differs is walked byte by byte.
constexpr uint32_t kCompareBlock = 64 * 1024;

// Index of the first byte where a and b differ, or n.
uint32_t first_difference(const uint8_t* a, const uint8_t* b, uint32_t n) {
  uint32_t i = 0;
  while (i < n) {
    const uint32_t block = std::min(kCompareBlock, n - i);
    if (std::memcmp(a + i, b + i, block) != 0) break;
    i += block;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// One past the last byte where a and b differ, or 0.
uint32_t last_difference(const uint8_t* a, const uint8_t* b, uint32_t n) {
  uint32_t end = n;
  while (end > 0) {
    const uint32_t block = std::min(kCompareBlock, end);
    if (std::memcmp(a + end - block, b + end - block, block) != 0) break;
    end -= block;
  }
  while (end > 0 && a[end - 1] == b[end - 1]) --end;
  return end;
}

// Exchanges n bytes of a and b through a small buffer that stays in the cache.
void swap_samples(uint8_t* a, uint8_t* b, uint32_t n) {
  static uint8_t scratch[kCompareBlock];
  for (uint32_t i = 0; i < n; i += kCompareBlock) {
    const uint32_t block = std::min(kCompareBlock, n - i);
    std::memcpy(scratch, a + i, block);
    std::memcpy(a + i, b + i, block);
    std::memcpy(b + i, scratch, block);
  }
}

// Keeps only the part of the step's copy that differs from the buffer. The
// kept part is copied out only when that frees at least a quarter of the
// copy; otherwise the unchanged ends stay in the step (swapping them back is
// harmless), so a change over the whole range costs no second copy.
void keep_differences(Step& s) {
  const uint8_t* now = VOCp + s.offset;
  const uint32_t from = first_difference(s.samples.get(), now, s.length);
  if (from == s.length) {
    s.samples.reset();
    s.length = 0;
    return;
  }
  const uint32_t to = from + last_difference(s.samples.get() + from, now + from, s.length - from);
  const uint32_t kept = to - from;
  if (uint64_t{kept} * 4 > uint64_t{s.length} * 3) return;
  Samples part = allocate_samples(kept);
  if (!part) return;
  std::memcpy(part.get(), s.samples.get() + from, kept);
  s.samples = std::move(part);
  s.offset += from;
  s.length = kept;
}

void drop_redo_steps() {
  while (steps.size() > done) {
    held -= steps.back().cost();
    steps.pop_back();
  }
}

void drop_oldest_over_budget() {
  while (held > budget && !steps.empty()) {
    held -= steps.front().cost();
    steps.pop_front();
    if (done > 0) --done;
  }
}

// A step can be swapped only while its range lies inside the edit buffer.
bool fits_buffer(const Step& s) {
  return VOCp != nullptr && uint64_t{s.offset} + s.length <= VOClength;
}

void swap_step(Step& s) {
  if (s.length > 0) swap_samples(VOCp + s.offset, s.samples.get(), s.length);
}

}  // namespace

void set_undo_size_mib(int64_t mib) {
  // More than 2^40 MiB cannot be held anyway; the cap keeps the shift exact.
  const int64_t capped = std::clamp<int64_t>(mib, 0, int64_t{1} << 40);
  set_undo_budget_bytes(static_cast<uint64_t>(capped) << 20);
}

void set_undo_budget_bytes(uint64_t bytes) {
  clear_undo_history();
  budget = bytes;
}

uint64_t undo_budget_bytes() { return budget; }
bool undo_enabled() { return budget > 0; }

void begin_change(uint32_t start, uint32_t end) {
  if (!undo_enabled()) return;
  // A change inside a change may write outside the outer copy: the history
  // could then no longer be applied exactly, so it is given up at the end.
  if (pending.open) {
    pending.lost = true;
    ++pending.nested;
    return;
  }
  pending = OpenChange{};
  pending.open = true;
  Step& s = pending.step;
  s.before = current_state();
  const uint32_t limit = VOCp != nullptr ? VOClength : 0;
  end = std::min(end, limit);
  start = std::min(start, end);
  s.offset = start;
  s.length = end - start;
  if (s.length == 0) return;
  s.samples = allocate_samples(s.length);
  if (!s.samples) {
    pending.lost = true;
    return;
  }
  std::memcpy(s.samples.get(), VOCp + start, s.length);
}

ChangeOutcome end_change() {
  if (!pending.open) return undo_enabled() ? ChangeOutcome::kUnchanged : ChangeOutcome::kOff;
  if (pending.nested > 0) {
    --pending.nested;
    return ChangeOutcome::kUnchanged;
  }
  OpenChange change = std::move(pending);
  pending = OpenChange{};
  if (change.lost) {
    clear_undo_history();
    return ChangeOutcome::kTooLarge;
  }
  Step& s = change.step;
  s.after = current_state();
  if (s.length > 0) keep_differences(s);
  if (s.length == 0 && s.after == s.before) return ChangeOutcome::kUnchanged;

  drop_redo_steps();
  if (s.cost() > budget) {
    clear_undo_history();
    return ChangeOutcome::kTooLarge;
  }
  held += s.cost();
  steps.push_back(std::move(s));
  done = steps.size();
  drop_oldest_over_budget();
  return ChangeOutcome::kRecorded;
}

bool change_open() { return pending.open; }

bool undo_change() {
  if (done == 0) return false;
  Step& s = steps[done - 1];
  if (!fits_buffer(s)) {
    clear_undo_history();
    return false;
  }
  --done;
  swap_step(s);
  apply_state(s.before);
  return true;
}

bool redo_change() {
  if (done == steps.size()) return false;
  Step& s = steps[done];
  if (!fits_buffer(s)) {
    clear_undo_history();
    return false;
  }
  ++done;
  swap_step(s);
  apply_state(s.after);
  return true;
}

size_t undo_steps() { return done; }
size_t redo_steps() { return steps.size() - done; }
uint64_t undo_bytes_held() { return held; }

void clear_undo_history() {
  steps.clear();
  done = 0;
  held = 0;
}

void reset_undo_history() {
  pending = OpenChange{};
  set_undo_size_mib(kDefaultUndoSizeMib);
}
