#include "effects/fades.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "effects/sample_rules.h"

namespace {

constexpr uint64_t kNever = ~uint64_t{0};

// Sample number j of a fade over L samples loses floor(u * k / L) of its
// excursion u, with k = j (fade out) or k = L - j (fade in). For one u that
// amount changes only where u * k passes a multiple of L: at most 127
// times per u over the whole range, whatever its length. So the fade walks
// the range in stretches over which no amount changes, rewriting each
// stretch through one value table, and updates the table entries of the
// excursions whose amount changes at the stretch's end. Every amount is
// computed exactly with a 64-bit product and division, once per change.
class FadeTable {
 public:
  FadeTable(uint64_t length, bool fade_in) : length_(length), fade_in_(fade_in) {
    for (uint32_t x = 0; x < 256; ++x) table_[x] = static_cast<uint8_t>(x);
    for (uint32_t u = 1; u < 128; ++u) update(u, 0);
  }

  // Position where the next amount changes (kNever when none does).
  uint64_t next_change() const { return changes_.empty() ? kNever : changes_.top().first; }

  // Brings every amount that changes at position j up to date.
  void advance_to(uint64_t j) {
    while (!changes_.empty() && changes_.top().first == j) {
      const uint32_t u = changes_.top().second;
      changes_.pop();
      update(u, j);
    }
  }

  const uint8_t* values() const { return table_.data(); }

 private:
  void update(uint32_t u, uint64_t j) {
    const uint64_t k = fade_in_ ? length_ - j : j;
    const uint64_t d = u * k / length_;
    table_[128 + u] = static_cast<uint8_t>(128 + u - d);
    table_[127 - u] = static_cast<uint8_t>(127 - u + d);
    // Fade out: the amount grows to d + 1 from j = ceil((d + 1) L / u) on.
    // Fade in: it falls below d from j = floor((u - d) L / u) + 1 on.
    uint64_t next = kNever;
    if (!fade_in_) next = ((d + 1) * length_ + u - 1) / u;
    else if (d > 0) next = (u - d) * length_ / u + 1;
    if (next < length_) changes_.push({next, u});
  }

  uint64_t length_;
  bool fade_in_;
  std::array<uint8_t, 256> table_{};
  using Change = std::pair<uint64_t, uint32_t>;
  std::priority_queue<Change, std::vector<Change>, std::greater<Change>> changes_;
};

void fade(uint8_t* p, uint32_t start, uint32_t end, bool fade_in) {
  const uint64_t length = end - start;
  if (length == 0) return;
  FadeTable table(length, fade_in);
  uint64_t j = 0;
  while (j < length) {
    const uint64_t stop = std::min(length, table.next_change());
    map_samples(p, static_cast<uint32_t>(start + j), static_cast<uint32_t>(start + stop),
                table.values());
    j = stop;
    table.advance_to(j);
  }
}

}  // namespace

void fade_out_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  fade(VOCp, s.start, s.end, false);
}

void fade_in_samples(uint32_t start, uint32_t end) {
  SampleSpan s = inside_edit_buffer(start, end);
  fade(VOCp, s.start, s.end, true);
}
