// The sample rate's range. Every transfer divides the sample clock's
// 1180000 ticks per second by the rate (PlaySpeed) and uses the period in
// timer ticks, which must be at least 1 and fit 16 bits: 19 .. 1180000 Hz.
// The configuration refuses a rate outside this range, a loaded file's rate
// is brought into it.
#pragma once

#include <cstdint>

// Timer ticks per second the transfers divide by the rate (about 1.1 %
// below the timer's own 1193182 Hz, as the transfers have always used).
inline constexpr uint32_t kSampleClockTicksPerSecond = 1180000;

inline constexpr uint32_t kSampleRateMin = 19;  // period 62105 ticks; 18 would need 65555
inline constexpr uint32_t kSampleRateMax = kSampleClockTicksPerSecond;  // period 1 tick

inline bool sample_rate_usable(int64_t rate_hz) {
  return rate_hz >= kSampleRateMin && rate_hz <= kSampleRateMax;
}

// A rate brought into kSampleRateMin .. kSampleRateMax.
inline uint32_t sample_rate_in_range(int64_t rate_hz) {
  if (rate_hz < kSampleRateMin) return kSampleRateMin;
  if (rate_hz > kSampleRateMax) return kSampleRateMax;
  return static_cast<uint32_t>(rate_hz);
}
