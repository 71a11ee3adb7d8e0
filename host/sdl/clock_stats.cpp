/*
 * Tallies what the clock reports and prints the totals. add_jump updates the running sums, files
 * the jump under a size class and keeps its details while there is room; print writes the sums,
 * then the classes, then the kept jumps.
 */
#include "host/sdl/clock_stats.h"

#include <algorithm>
#include <cinttypes>

namespace host::sdl {
namespace {

double ms(uint64_t ns) { return static_cast<double>(ns) / 1e6; }

}  // namespace

void ClockStats::add_jump(uint64_t at_ns, uint64_t size_ns) {
  ++jump_count_;
  total_jump_ns_ += size_ns;
  largest_jump_ns_ = std::max(largest_jump_ns_, size_ns);
  // Past kJumpsKept only the details are dropped; count, total, largest and classes go on.
  if (jumps_.size() < kJumpsKept) jumps_.push_back({at_ns, size_ns});
  // A bound belongs to its own class: exactly 50 ms stops at class 0, 51 ms at class 1, and 1001
  // ms passes all three bounds into the extra last slot.
  size_t c = 0;
  while (c < std::size(kJumpClassesMs) &&
         size_ns > static_cast<uint64_t>(kJumpClassesMs[c]) * 1'000'000) {
    ++c;
  }
  ++jump_classes_[c];
}

void ClockStats::print(std::FILE* out) const {
  std::fprintf(out,
               "clock: %" PRIu64 " sleeps at the sound gate (%.1f ms), %" PRIu64
               " given up; %" PRIu64 " waits for the capture (%.1f ms), %" PRIu64 " timed out\n",
               gate_sleeps_, ms(gate_sleep_ns_), gate_give_ups_, input_waits_,
               ms(input_wait_ns_), input_timeouts_);
  std::fprintf(out,
               "clock: %" PRIu64 " jumps, largest %.3f ms, total %.3f ms; %" PRIu64
               " idle catch-ups\n",
               jump_count_, ms(largest_jump_ns_), ms(total_jump_ns_), catch_ups_);
  if (jump_count_ > 0) {
    std::fprintf(out, "clock: jumps by size:");
    int lower = 20;
    for (size_t c = 0; c < std::size(kJumpClassesMs); ++c) {
      std::fprintf(out, " %d-%d ms %" PRIu64 ",", lower, kJumpClassesMs[c], jump_classes_[c]);
      lower = kJumpClassesMs[c];
    }
    std::fprintf(out, " over %d ms %" PRIu64 "\n", lower, jump_classes_[std::size(kJumpClassesMs)]);
  }
  for (const Jump& j : jumps_) {
    std::fprintf(out, "clock: jump at %.3f ms: %.3f ms\n", ms(j.at_ns), ms(j.size_ns));
  }
}

}  // namespace host::sdl
