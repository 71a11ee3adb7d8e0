// The sample clock of every transfer: timer channel 0 runs free as a rate
// generator from 0xFFFF, and each sample waits until the count read back has
// fallen to a deadline that moves on by the period from the count last seen.
// All interrupt lines but the keyboard's are masked meanwhile, so the BIOS
// keyboard flags stay current while nothing else runs.
#pragma once

#include <cstdint>

#include "machine/pc.h"
#include "store/sample_rate.h"

// Timer ticks per sample for a rate: kSampleClockTicksPerSecond / rate.
// Kept within 1 .. 65535, the periods the 16-bit deadline arithmetic can
// use; every way to set the rate already keeps it there (store/sample_rate.h),
// this only guards the division.
inline uint32_t sample_period_ticks(uint32_t rate_hz) {
  constexpr uint32_t kLongestPeriod = 0xFFFF;
  if (rate_hz == 0) return kLongestPeriod;
  const uint32_t period = kSampleClockTicksPerSecond / rate_hz;
  if (period == 0) return 1;
  return period > kLongestPeriod ? kLongestPeriod : period;
}

class SampleClock {
 public:
  static constexpr uint16_t kInterruptMaskPort = 0x21;
  static constexpr uint16_t kTimerChannel0Port = 0x40;
  static constexpr uint16_t kTimerCommandPort = 0x43;
  static constexpr uint8_t kKeyboardOnly = 0xFD;  // every line masked but line 1
  static constexpr uint8_t kAllOpen = 0x00;
  static constexpr uint8_t kRateGenerator = 0x34;  // channel 0, low then high byte, mode 2
  static constexpr uint8_t kLatchCount = 0x00;
  static constexpr uint8_t kReloadByte = 0xFF;   // reload 0xFFFF, low and high byte
  static constexpr uint16_t kFirstDeadline = 500;  // about 54.5 ms after the start
  static constexpr uint16_t kNoWait = 0xFFFF;
  static constexpr uint16_t kHighestUnusableDeadline = 9;

  // Only the low 16 bits of the period count.
  explicit SampleClock(uint32_t period_ticks) : period_(static_cast<uint16_t>(period_ticks)) {}

  // Masks the interrupts and starts the counter from its reload.
  void start() {
    pc::out(kInterruptMaskPort, kKeyboardOnly);
    pc::out(kTimerCommandPort, kRateGenerator);
    pc::out(kTimerChannel0Port, kReloadByte);
    pc::out(kTimerChannel0Port, kReloadByte);
    deadline_ = kFirstDeadline;
  }

  // Waits while the count lies above the deadline, then sets the next one
  // from the count read. The comparison is plain unsigned: a deadline that
  // wrapped to a high value while the count is still low counts as passed,
  // so the samples before the counter's reload follow each other at once.
  // A next deadline of 9 or less could be missed between two reads (the
  // count never reads 0); it becomes 0xFFFF, which lets the next sample go
  // at once.
  void wait() {
    uint16_t count;
    do {
      count = read_count();
    } while (count > deadline_);
    deadline_ = next_deadline(count, period_);
  }

  // The deadline after a sample whose wait ended on `count`.
  static constexpr uint16_t next_deadline(uint16_t count, uint16_t period) {
    const auto next = static_cast<uint16_t>(count - period);
    return next <= kHighestUnusableDeadline ? kNoWait : next;
  }

  // Opens every interrupt line; the timer is left running in mode 2 with
  // reload 0xFFFF.
  static void stop() { pc::out(kInterruptMaskPort, kAllOpen); }

 private:
  static uint16_t read_count() {
    pc::out(kTimerCommandPort, kLatchCount);
    const uint8_t low = pc::in(kTimerChannel0Port);
    const uint8_t high = pc::in(kTimerChannel0Port);
    return static_cast<uint16_t>(low | high << 8);
  }

  uint16_t period_;
  uint16_t deadline_ = kFirstDeadline;
};
