#include "host/sdl/clock_stats.h"

#include <algorithm>
#include <cinttypes>

namespace host::sdl {
namespace {

constexpr size_t kLagBuckets =
    static_cast<size_t>((ClockStats::kHighestLagNs - ClockStats::kLowestLagNs) /
                        ClockStats::kLagBucketNs);

double ms(uint64_t ns) { return static_cast<double>(ns) / 1e6; }
double us(int64_t ns) { return static_cast<double>(ns) / 1e3; }

}  // namespace

void ClockStats::add_jump(uint64_t at_ns, uint64_t size_ns) {
  ++jump_count_;
  total_jump_ns_ += size_ns;
  largest_jump_ns_ = std::max(largest_jump_ns_, size_ns);
  if (jumps_.size() < kJumpsKept) jumps_.push_back({at_ns, size_ns});
  size_t c = 0;
  while (c < std::size(kJumpClassesMs) &&
         size_ns > static_cast<uint64_t>(kJumpClassesMs[c]) * 1'000'000) {
    ++c;
  }
  ++jump_classes_[c];
}

void ClockStats::add_lag(int64_t lag_ns) {
  if (lag_buckets_.empty()) lag_buckets_.assign(kLagBuckets, 0);
  const int64_t index = (std::clamp(lag_ns, kLowestLagNs, kHighestLagNs - 1) - kLowestLagNs) /
                        kLagBucketNs;
  ++lag_buckets_[static_cast<size_t>(index)];
  ++lag_count_;
  largest_lag_ns_ = std::max(largest_lag_ns_, lag_ns);
  smallest_lag_ns_ = std::min(smallest_lag_ns_, lag_ns);
}

int64_t ClockStats::lag_quantile_ns(double fraction) const {
  if (lag_count_ == 0) return 0;
  if (fraction >= 1.0) return largest_lag_ns_;
  // The first bucket by which at least that share of the samples is counted;
  // its upper edge, but never beyond the samples actually seen.
  const double wanted = fraction * static_cast<double>(lag_count_);
  uint64_t seen = 0;
  for (size_t i = 0; i < lag_buckets_.size(); ++i) {
    seen += lag_buckets_[i];
    if (static_cast<double>(seen) >= wanted && seen > 0) {
      const int64_t upper = kLowestLagNs + static_cast<int64_t>(i + 1) * kLagBucketNs;
      return std::clamp(upper, smallest_lag_ns_, largest_lag_ns_);
    }
  }
  return largest_lag_ns_;
}

double ClockStats::share_within(int64_t limit_ns) const {
  if (lag_count_ == 0) return 1.0;
  uint64_t inside = 0;
  for (size_t i = 0; i < lag_buckets_.size(); ++i) {
    const int64_t lower = kLowestLagNs + static_cast<int64_t>(i) * kLagBucketNs;
    if (lower >= -limit_ns && lower + kLagBucketNs <= limit_ns) inside += lag_buckets_[i];
  }
  return static_cast<double>(inside) / static_cast<double>(lag_count_);
}

void ClockStats::print(std::FILE* out) const {
  std::fprintf(out,
               "clock: %" PRIu64 " jumps, largest %.3f ms, total %.3f ms; %" PRIu64
               " idle catch-ups\n",
               jump_count_, ms(largest_jump_ns_), ms(total_jump_ns_), catch_ups_);
  if (jump_count_ > 0) {
    std::fprintf(out, "clock: jumps by size:");
    int lower = 1;
    for (size_t c = 0; c < std::size(kJumpClassesMs); ++c) {
      std::fprintf(out, " %d-%d ms %" PRIu64 ",", lower, kJumpClassesMs[c], jump_classes_[c]);
      lower = kJumpClassesMs[c];
    }
    std::fprintf(out, " over %d ms %" PRIu64 "\n", lower, jump_classes_[std::size(kJumpClassesMs)]);
  }
  for (const Jump& j : jumps_) {
    std::fprintf(out, "clock: jump at %.3f ms: %.3f ms\n", ms(j.at_ns), ms(j.size_ns));
  }
  if (lag_count_ == 0) {
    std::fputs("clock: lag at 0 DAC writes\n", out);
    return;
  }
  std::fprintf(out,
               "clock: lag at %" PRIu64
               " DAC writes: median %.1f us, 99.9th percentile %.1f us, max %.1f us, "
               "min %.1f us, %.4f %% within 0.1 ms\n",
               lag_count_, us(lag_quantile_ns(0.5)), us(lag_quantile_ns(0.999)),
               us(largest_lag_ns_), us(smallest_lag_ns_), 100.0 * share_within(100'000));
}

}  // namespace host::sdl
