/*
 * Tests of the effects that change samples in place: louder, quieter, fades, peak raising,
 * reversal and sign flipping. Each test sizes the buffer with make(), fills VOCp, runs an effect
 * on a range and compares the resulting bytes. Samples are unsigned with the centre between 127
 * and 128, so the distance u from it is x - 128 in the upper half and 127 - x in the lower.
 * Scaling and fades leave the end sample out, while reversal includes it.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "effect_buffers.h"
#include "effects/fades.h"
#include "effects/loudness.h"
#include "effects/reverse.h"

namespace {

using Amplitude = EffectBuffers;

struct ValueCase {
  uint8_t in;
  uint8_t out;
};

// The step is u * 2 / 15 rounded down, then clipped: 200 has u = 72 and moves by 9, and 14 has u =
// 113, moves by 15 and stops at 0. A sample with u below 8 does not move at all, so 135 stays and
// 136 becomes 137.
TEST_F(Amplitude, LouderAndQuieterFollowTheStepOfTwoFifteenths) {
  const ValueCase louder[] = {{200, 209}, {254, 255}, {15, 1}, {14, 0}, {100, 97}, {0, 0},
                              {255, 255}, {1, 0},     {128, 128}, {127, 127}, {135, 135}, {136, 137}};
  const ValueCase quieter[] = {{200, 191}, {100, 103}, {0, 16}, {255, 239}, {128, 128}, {127, 127}};
  make(64, 0, 64);
  for (auto [in, out] : louder) {
    VOCp[5] = in;
    louder_samples(5, 6);
    EXPECT_EQ(VOCp[5], out) << "louder " << int(in);
  }
  for (auto [in, out] : quieter) {
    VOCp[5] = in;
    quieter_samples(5, 6);
    EXPECT_EQ(VOCp[5], out) << "quieter " << int(in);
  }
}

TEST_F(Amplitude, QuieterNeverCrossesTheCentreAndLouderThenQuieterDoesNotRestore) {
  make(256, 0, 256);
  for (int x = 0; x < 256; ++x) VOCp[x] = static_cast<uint8_t>(x);
  quieter_samples(0, 256);
  // The step is smaller than u itself, so each half keeps its side of the centre.
  for (int x = 0; x < 256; ++x) EXPECT_EQ(VOCp[x] >= 128, x >= 128) << x;
  VOCp[0] = 200;
  louder_samples(0, 1);
  quieter_samples(0, 1);
  // 200 rises by 9 to 209, but the way back is computed from u = 81 and takes off 10.
  EXPECT_EQ(VOCp[0], 199);
}

TEST_F(Amplitude, ScalingTouchesOnlyTheRange) {
  make(32, 0, 32);
  std::fill(VOCp, VOCp + 32, 200);
  louder_samples(10, 20);
  EXPECT_EQ(VOCp[9], 200);
  EXPECT_EQ(VOCp[10], 209);
  EXPECT_EQ(VOCp[19], 209);
  EXPECT_EQ(VOCp[20], 200);
}

TEST_F(Amplitude, FadesShrinkLinearlyAndRoundDown) {
  make(16, 0, 16);
  // With L = 2 the first sample loses 0/2 and the second 1/2 of its distance.
  put(0, {200, 200});
  fade_out_samples(0, 2);
  EXPECT_EQ(get(0, 2), (std::vector<uint8_t>{200, 164}));  // half of 72 off the second

  put(0, {200, 50});
  fade_in_samples(0, 1);
  fade_in_samples(1, 2);
  EXPECT_EQ(get(0, 2), (std::vector<uint8_t>{128, 127}));  // a single sample lands on the centre

  put(0, {255, 255, 255, 255, 0, 0, 0, 0});
  fade_out_samples(0, 4);
  fade_in_samples(4, 8);
  // Fade out keeps k/L off: 0, 31, 63, 95; fade in takes (L - k)/L off: 127, 95, 63, 31.
  EXPECT_EQ(get(0, 8), (std::vector<uint8_t>{255, 224, 192, 160, 127, 95, 63, 31}));
}

// The fades walk the range in stretches of unchanged amounts; each sample
// must still get exactly floor(u * k / L).
TEST_F(Amplitude, FadesAreExactForEveryValueAndLength) {
  // A distance is at most 127, so up to L = 127 the amount for a full-scale sample can change at
  // every sample; longer ranges hold it over several.
  for (uint32_t length : {1u, 2u, 3u, 7u, 127u, 128u, 1000u, 12345u}) {
    for (bool in : {false, true}) {
      reset_buffers();
      make(length + 20, 0, length + 20);
      // 37 is odd, so the pattern meets all 256 values before it repeats. Ten samples on either
      // side of the range show any write outside it.
      for (uint32_t i = 0; i < length + 20; ++i) VOCp[i] = static_cast<uint8_t>(i * 37 + 11);
      const auto before = whole();
      if (in) fade_in_samples(10, 10 + length);
      else fade_out_samples(10, 10 + length);
      for (uint32_t i = 0; i < length + 20; ++i) {
        uint8_t x = before[i];
        if (i >= 10 && i < 10 + length) {
          // Fade in starts with the full distance off and ends with 1/L off; fade out starts with
          // nothing off and ends at (L - 1)/L. For L = 3, k runs 3, 2, 1 and 0, 1, 2.
          const uint64_t k = in ? length - (i - 10) : i - 10;
          const uint64_t u = x >= 128 ? x - 128u : 127u - x;
          const uint64_t d = u * k / length;
          x = static_cast<uint8_t>(x >= 128 ? x - d : x + d);
        }
        ASSERT_EQ(VOCp[i], x) << "L=" << length << (in ? " in" : " out") << " i=" << i;
      }
    }
  }
}

// Over a long range each stretch of unchanged amounts holds hundreds of
// samples, and a pattern cycling through all 256 values puts every value
// into every stretch, so every amount of every stretch is checked.
TEST_F(Amplitude, FadesAreExactForEveryValueInEveryStretchOfALongRange) {
  // One length is odd and the other a power of two, so the division by L is checked both with and
  // without an exact binary fraction.
  for (uint32_t length : {2'000'003u, 1u << 21}) {
    for (bool in : {false, true}) {
      reset_buffers();
      make(length, 0, length);
      for (uint32_t i = 0; i < length; ++i) VOCp[i] = static_cast<uint8_t>(i * 37 + 11);
      if (in) fade_in_samples(0, length);
      else fade_out_samples(0, length);
      for (uint32_t i = 0; i < length; ++i) {
        const uint8_t x = static_cast<uint8_t>(i * 37 + 11);
        const uint64_t k = in ? length - i : i;
        const uint64_t u = x >= 128 ? x - 128u : 127u - x;
        const uint64_t d = u * k / length;
        const uint8_t want = static_cast<uint8_t>(x >= 128 ? x - d : x + d);
        // FAIL() leaves the test, so only the first wrong sample is reported.
        if (VOCp[i] != want) FAIL() << "L=" << length << (in ? " in" : " out") << " i=" << i;
      }
    }
  }
}

TEST_F(Amplitude, FadeOfARangeWhoseProductPassesThirtyTwoBitsStaysExact) {
  // 127 * k overflows 32 bits from k = 33818641 on.
  const uint32_t length = 40'000'000;
  make(length, 0, length);
  std::memset(VOCp, 255, length);
  // At sample 35000000 the product is 4445000000. Cut to 32 bits it would be 150032704, which
  // takes off 3 instead of 111.
  fade_out_samples(0, length);
  EXPECT_EQ(VOCp[0], 255);
  EXPECT_EQ(VOCp[length / 2], 192);      // 127 * 1/2 = 63 off
  EXPECT_EQ(VOCp[length - 1], 129);      // floor(127 * (L-1)/L) = 126 off
  EXPECT_EQ(VOCp[35'000'000], 255 - 111);  // floor(127 * 0.875) = 111
}

// g is 255 minus the peak, and the expected values follow u * g / 100 rounded down and clipped to
// a byte. With a peak of 129, g is 126, so 100 with u = 27 falls by 34 to 66.
TEST_F(Amplitude, MaxLautRaisesByTheHeadroomOfThePeak) {
  make(16, 0, 16);
  struct Case {
    std::vector<uint8_t> in, out;
  } cases[] = {
      {{200, 150, 50, 0}, {239, 162, 8, 0}},  // g = 55: 72 -> +39, 22 -> +12, 77 -> -42
      {{129, 127, 100}, {130, 127, 66}},      // g = 126: the lower half clips or falls far
      {{250, 130}, {255, 130}},                // g = 5: clipped at 255
      {{255, 200, 10}, {255, 200, 10}},        // g = 0: nothing changes
      {{127, 100, 0}, {127, 100, 0}},          // no upper half-wave: nothing
  };
  for (auto& c : cases) {
    put(0, c.in);
    uint32_t n = static_cast<uint32_t>(c.in.size());
    // The peak is an argument, so it is measured before the first sample changes.
    raise_samples(0, n, peak_sample(0, n));
    EXPECT_EQ(get(0, n), c.out);
  }
  // An empty range has the peak 0.
  EXPECT_EQ(peak_sample(3, 3), 0);
}

TEST_F(Amplitude, ReversalPairsFromTheEndSampleItself) {
  make(32, 0, 32);
  for (int i = 0; i < 32; ++i) VOCp[i] = static_cast<uint8_t>(i);
  // The end sample takes part: 10 swaps with 14 and 11 with 13, while 12 is the middle. The number
  // of pairs is the difference of the indices halved and rounded down.
  reverse_samples(10, 14);
  EXPECT_EQ(get(9, 7), (std::vector<uint8_t>{9, 14, 13, 12, 11, 10, 15}));
  for (int i = 0; i < 32; ++i) VOCp[i] = static_cast<uint8_t>(i);
  reverse_samples(10, 15);  // odd difference: 12 and 13 keep their order
  EXPECT_EQ(get(9, 8), (std::vector<uint8_t>{9, 15, 14, 12, 13, 11, 10, 16}));
}

TEST_F(Amplitude, ReversalAndSignConversionTwiceRestoreTheBuffer) {
  make(1000, 0, 1000);
  scramble();
  const auto before = whole();
  // The ranges include a difference of 1, which swaps nothing, an empty range, and ends at and
  // beyond the capacity.
  const std::tuple<uint32_t, uint32_t> ranges[] = {{0, 999}, {3, 4}, {10, 501}, {7, 7}, {0, 1000},
                                                   {500, 5000}};
  for (auto [s, e] : ranges) {
    reverse_samples(s, e);
    reverse_samples(s, e);
    EXPECT_EQ(whole(), before) << s << ".." << e;
    flip_sign_samples(s, e);
    flip_sign_samples(s, e);
    EXPECT_EQ(whole(), before) << s << ".." << e;
  }
  // Doing nothing twice would also restore the buffer, so the flip is checked once by value: only
  // the top bit changes.
  put(0, {0x7F, 0x80});
  flip_sign_samples(0, 2);
  EXPECT_EQ(get(0, 2), (std::vector<uint8_t>{0xFF, 0x00}));
}

TEST_F(Amplitude, ReversalEndingAtTheCapacityUsesTheLastSampleInstead) {
  make(8, 0, 8);
  put(0, {0, 1, 2, 3, 4, 5, 6, 7});
  // The end moves back to 7, which leaves a difference of 3 and so a single pair, 4 with 7; 5 and
  // 6 keep their order.
  reverse_samples(4, 8);  // the sample at 8 lies outside the buffer
  EXPECT_EQ(whole(), (std::vector<uint8_t>{0, 1, 2, 3, 7, 5, 6, 4}));
}

TEST_F(Amplitude, RangesOutsideTheBufferTouchOnlyWhatLiesInside) {
  make(100, 0, 100);
  std::fill(VOCp, VOCp + 100, 200);
  louder_samples(90, 5000);
  quieter_samples(95, 5000);
  // Sample 99 is the first of this fade, where k is 0, so nothing comes off it.
  fade_out_samples(99, 0xFFFFFFFF);
  fade_in_samples(200, 300);
  flip_sign_samples(98, 1000);
  EXPECT_EQ(VOCp[89], 200);
  EXPECT_EQ(VOCp[90], 209);
  // 96 lies in both scaled ranges but before the flipped one: 200 goes to 209 and then to 199.
  EXPECT_EQ(VOCp[96], 199);
  // A range whose start lies behind its end is empty.
  const auto before = whole();
  louder_samples(50, 40);
  fade_in_samples(50, 40);
  fade_out_samples(50, 40);
  reverse_samples(50, 40);
  flip_sign_samples(50, 40);
  EXPECT_EQ(whole(), before);
}

}  // namespace
