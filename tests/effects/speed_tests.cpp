#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_buffers.h"
#include "effects/speed_change.h"

namespace {

using Speed = EffectBuffers;

// Samples numbered 1, 2, 3, ... from `at` on, so each value names its origin.
void number_from(uint32_t at) {
  for (uint32_t i = at; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(1 + (i - at) % 250);
}

TEST_F(Speed, SlowStretchesNineIntoTen) {
  make(200, 50, 150);
  number_from(100);  // 100 -> 1, 101 -> 2, ...
  BUFletzte = 30;
  stretch_samples(100, 109);
  EXPECT_EQ(get(100, 12), (std::vector<uint8_t>{1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(VOCp[199], 99);  // the rest moved up by one, the last sample lost
  EXPECT_EQ(VOClast, 151u);
  EXPECT_EQ(BUFletzte, 1u);
}

TEST_F(Speed, SlowOfEightSamplesDropsTheLastAndKeepsTheLength) {
  make(200, 50, 150);
  number_from(100);
  stretch_samples(100, 108);
  EXPECT_EQ(get(100, 9), (std::vector<uint8_t>{1, 2, 2, 3, 4, 5, 6, 7, 9}));
  EXPECT_EQ(VOClast, 150u);
}

TEST_F(Speed, SlowOfALongRangePicksNineTenthsOfASamplePerOutput) {
  const uint32_t n = 9 * 1000 + 5;  // q = 1000, n mod 9 = 5: the last sample drops out
  make(30000, n, 12000);
  for (uint32_t i = 0; i < 30000; ++i) VOCp[i] = static_cast<uint8_t>(i * 7 + i / 256);
  const auto before = whole();
  stretch_samples(500, 500 + n);
  const uint32_t q = n / 9;
  for (uint64_t k = 0; k < n + q; ++k) ASSERT_EQ(VOCp[500 + k], before[500 + (9 * k + 1) / 10]) << k;
  for (uint32_t i = 500 + n; i + q < 30000; ++i) ASSERT_EQ(VOCp[i + q], before[i]) << i;
  EXPECT_EQ(VOClast, 12000u + q);
}

TEST_F(Speed, SlowRefusesWithoutRoomOrClipboardAndStopsAtTheCapacity) {
  make(1000, 90, 1000);
  scramble(5);
  const auto before = whole();
  EXPECT_FALSE(stretch_fits(0, 91));     // longer than the clipboard
  EXPECT_FALSE(stretch_fits(920, 1000)); // q = 8 more samples would pass the end
  EXPECT_FALSE(stretch_fits(20, 10));    // start behind end
  stretch_samples(0, 91);
  stretch_samples(920, 1000);
  stretch_samples(20, 10);
  EXPECT_EQ(whole(), before);
  // Exactly enough room: the range ends 9 samples before the capacity.
  EXPECT_TRUE(stretch_fits(910, 991));
  stretch_samples(910, 991);
  EXPECT_EQ(VOClast, 1000u);  // grows by 9 but stops at VOClength
}

TEST_F(Speed, FastOfTenSamples) {
  make(100, 0, 60);
  number_from(20);  // 20 -> 1 ... 29 -> 10, 30 -> 11
  squeeze_samples(20, 30);
  // start keeps 1; +1..+5 take 6..10; +6..+8 keep 7, 8, 9; the rest moves down by one.
  EXPECT_EQ(get(20, 11), (std::vector<uint8_t>{1, 6, 7, 8, 9, 10, 7, 8, 9, 11, 12}));
  EXPECT_EQ(VOClast, 59u);
  EXPECT_EQ(VOCp[59], 0x7F);
}

TEST_F(Speed, FastResamplesElevenTenthsAndShortensByATenth) {
  struct Case {
    uint32_t n, resampled;
    int64_t kept_gap;  // places left with their old values (negative: resampled ones overwritten)
  } cases[] = {{100, 87, 2}, {1000, 905, -6}, {4, 0, 3}};
  for (auto c : cases) {
    reset_buffers();
    const uint32_t start = 10;
    make(3000, 0, 2500);
    for (uint32_t i = 0; i < 3000; ++i) VOCp[i] = static_cast<uint8_t>(i * 13 + i / 200);
    const auto before = whole();
    squeeze_samples(start, start + c.n);
    const uint32_t q = c.n / 10;
    // Output start + k (k >= 1) comes from start + 5 + floor(11 (k - 1) / 10),
    // unless the moved remainder has overwritten it.
    const uint32_t moved_to = start + c.n - q;
    for (uint32_t k = 1; k <= c.resampled && start + k < moved_to; ++k)
      ASSERT_EQ(VOCp[start + k], before[start + 5 + 11 * (k - 1) / 10]) << c.n << " k=" << k;
    for (uint32_t k = c.resampled + 1; start + k < moved_to; ++k)
      ASSERT_EQ(VOCp[start + k], before[start + k]) << c.n << " kept " << k;
    EXPECT_EQ(int64_t{moved_to} - (start + c.resampled + 1), c.kept_gap) << c.n;
    for (uint32_t i = start + c.n; i < 2500; ++i) ASSERT_EQ(VOCp[i - q], before[i]) << i;
    EXPECT_EQ(VOClast, 2500 - q);
    EXPECT_EQ(get(2500 - q, q), std::vector<uint8_t>(q, 0x7F));
  }
}

TEST_F(Speed, FastStopsTheRecordingAtZeroAndStaysInsideTheBuffer) {
  make(5000, 0, 100);
  scramble(9);
  squeeze_samples(0, 5000);  // q = 500 > VOClast
  EXPECT_EQ(VOClast, 0u);
  EXPECT_EQ(get(0, 500), std::vector<uint8_t>(500, 0x7F));
  squeeze_samples(4000, 9000);  // the range is cut at the capacity
  squeeze_samples(30, 20);      // start behind end: empty
  EXPECT_EQ(VOClast, 0u);
}

}  // namespace
