// What the window host's held clock did: every jump forward after a stall
// (where and how far), the idle catch-ups, and, when asked for, the lag of
// machine time behind the wall clock at chosen moments (the DAC writes).
// ZIRPEN_CLOCK_STATS=1 prints it on standard error when the program ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

namespace host::sdl {

class ClockStats {
 public:
  struct Jump {
    uint64_t at_ns;    // machine time before the jump
    uint64_t size_ns;  // how far it jumped
  };
  static constexpr size_t kJumpsKept = 1000;
  // Lags are counted in buckets of this width from kLowestLagNs on; the
  // extremes are kept exactly.
  static constexpr int64_t kLagBucketNs = 100;
  static constexpr int64_t kLowestLagNs = -100'000;
  static constexpr int64_t kHighestLagNs = 2'000'000;

  void add_jump(uint64_t at_ns, uint64_t size_ns);
  void add_catch_up() { ++catch_ups_; }
  void add_lag(int64_t lag_ns);

  uint64_t jump_count() const { return jump_count_; }
  uint64_t largest_jump_ns() const { return largest_jump_ns_; }
  // The first kJumpsKept jumps.
  const std::vector<Jump>& jumps() const { return jumps_; }
  // Jumps are counted in classes: at most kJumpClassesMs[i] ms (and above
  // the class before); the last class counts every larger one.
  static constexpr int kJumpClassesMs[] = {2, 5, 10, 100};
  uint64_t catch_ups() const { return catch_ups_; }

  uint64_t lag_count() const { return lag_count_; }
  // The lag that fraction (0..1) of the samples do not exceed, to a
  // bucket's width; the exact maximum for 1.
  int64_t lag_quantile_ns(double fraction) const;
  int64_t largest_lag_ns() const { return largest_lag_ns_; }
  // The share of samples whose lag lies within +-limit_ns.
  double share_within(int64_t limit_ns) const;

  // The figures as lines starting "clock: ".
  void print(std::FILE* out) const;

 private:
  uint64_t jump_count_ = 0;
  uint64_t largest_jump_ns_ = 0;
  uint64_t total_jump_ns_ = 0;
  std::vector<Jump> jumps_;
  uint64_t jump_classes_[std::size(kJumpClassesMs) + 1] = {};
  uint64_t catch_ups_ = 0;

  std::vector<uint64_t> lag_buckets_;  // allocated by the first sample
  uint64_t lag_count_ = 0;
  int64_t largest_lag_ns_ = INT64_MIN;
  int64_t smallest_lag_ns_ = INT64_MAX;
};

}  // namespace host::sdl
