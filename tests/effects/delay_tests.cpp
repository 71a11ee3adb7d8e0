/*
 * Checks the echo and reverb sample routines against plain restatements of their rules. A typical
 * buffer test fills the shared edit buffer, takes a snapshot, runs the routine and compares the
 * buffer with values worked out from the snapshot. The snapshot has to come first, since the
 * routines rewrite VOCp in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "effect_buffers.h"
#include "effects/delay_effects.h"

namespace {

using Delays = EffectBuffers;

TEST(DelayRules, EchoAndReverbMixing) {
  // For equal inputs the echo comes to 7x div 6 - 21: 200 gives 233 - 21 = 212, and 127 gives 148
  // - 21 = 127, so silence stays silence. 0 and 255 would give -21 and 276 and are clipped.
  struct Case {
    uint8_t y, x, echo, reverb;
  } cases[] = {
      {127, 127, 127, 127}, {127, 255, 191, 230}, {127, 0, 63, 26},
      {0, 0, 0, 0},         {255, 255, 255, 255}, {200, 200, 212, 230},
  };
  for (auto c : cases) {
    EXPECT_EQ(echo_mix(c.y, c.x), c.echo) << int(c.y) << "," << int(c.x);
    EXPECT_EQ(reverb_mix(c.y, c.x), c.reverb) << int(c.y) << "," << int(c.x);
  }
}

// The passes as the sequential walk states them: j falls from `end` while
// j > s, each step reading the buffer in its current state.
void echo_walk(std::vector<uint8_t>& b, uint32_t start, uint32_t end, uint16_t delay, int passes) {
  uint64_t s = start;
  for (int k = 1; k < passes + 1; ++k) {
    // With j falling, a source is read before this pass writes to it, because b[j] is the target
    // of the later step j - delay.
    for (uint64_t j = end; j > s; --j) b[j + delay] = echo_mix(b[j + delay], b[j]);
    // With start 17 and delay 300, s goes 17, 617, 1217, 1817, so for end 1800 the fourth and
    // later passes do nothing.
    s += 2u * delay;
  }
}

TEST_F(Delays, OneEchoLandsDelayedBehindTheRange) {
  make(4000, 0, 1500);
  scramble(7);
  std::fill(VOCp + 1100, VOCp + 4000, 127);
  const auto before = whole();
  echo_passes(1000, 1100, 300, 1);
  for (uint32_t i = 0; i < 4000; ++i) {
    uint8_t expected = before[i];
    // The start itself is no source: j covers 1001..1100, which puts the targets at 1301..1400.
    if (i >= 1301 && i <= 1400) expected = echo_mix(before[i], before[i - 300]);
    ASSERT_EQ(VOCp[i], expected) << i;
  }
  EXPECT_EQ(VOClast, 1500u);  // the recording grows in the command, not here
}

TEST_F(Delays, PassesMatchTheSequentialWalkForShortAndLongDelays) {
  struct Case {
    uint16_t delay;
    int passes;
  } cases[] = {{0, 1}, {1, 3}, {5, 2}, {31, 4}, {32, 2}, {33, 3}, {60, 5}, {300, 9}, {700, 2}};
  for (auto c : cases) {
    reset_buffers();
    make(3000, 0, 3000);
    scramble(c.delay + 1);
    std::vector<uint8_t> expected = whole();
    echo_walk(expected, 17, 1800, c.delay, c.passes);
    echo_passes(17, 1800, c.delay, c.passes);
    EXPECT_EQ(whole(), expected) << "D=" << c.delay << " P=" << c.passes;
  }
}

TEST_F(Delays, DelayZeroAndNoPassesAndNoRoom) {
  make(100, 0, 100);
  put(10, {100, 200, 0, 255});
  echo_passes(10, 13, 0, 1);  // 11..13: (7x) div 6 - 21, clipped; 10 is not a source
  EXPECT_EQ(get(10, 4), (std::vector<uint8_t>{100, 212, 0, 255}));

  scramble(3);
  const auto before = whole();
  echo_passes(10, 50, 300, 0);
  echo_passes(10, 50, 300, -5);
  echo_passes(10, 50, 50, 3);  // 50 + 50 reaches VOClength: refused
  reverb_samples(0, 10);       // 810 lies far outside
  EXPECT_EQ(whole(), before);
  // The sample at the range end is a source too, so end + delay must be a valid index, here at
  // most 99.
  EXPECT_FALSE(delay_fits(50, 50));
  EXPECT_TRUE(delay_fits(49, 50));
  EXPECT_FALSE(delay_fits(0xFFFFFFF0u, 0xFFFF));  // no wrap in the sum
}

TEST_F(Delays, ReverbMixesATimeReversedCopy800Later) {
  struct Case {
    uint32_t start, end;
  } cases[] = {{100, 110}, {100, 107}, {100, 102}};
  for (auto c : cases) {
    reset_buffers();
    make(2000, 0, 2000);
    scramble(c.end);
    const auto before = whole();
    reverb_samples(c.start, c.end);
    const uint32_t n = c.end - c.start;
    for (uint32_t q = c.start; q < c.end; ++q) {
      // Reversing the target area, mixing and reversing back pairs q with start + end - q: for
      // 100..110, target 900 takes sample 110. These ranges are far shorter than 800, so no source
      // is also a target.
      uint32_t source = c.start + c.end - q;
      // An odd length of 3 or more mixes its two middle positions with the
      // source at q itself.
      if (n % 2 == 1 && n >= 3 && (q == c.start + (n - 1) / 2 || q == c.start + (n + 1) / 2))
        source = q;
      ASSERT_EQ(VOCp[q + 800], reverb_mix(before[q + 800], before[source])) << q;
    }
    EXPECT_EQ(VOCp[c.end + 800], before[c.end + 800]);
    for (uint32_t i = 0; i < 2000; ++i)
      if (i < c.start + 800 || i > c.end + 800) {
        ASSERT_EQ(VOCp[i], before[i]) << i;
      }
  }
}

TEST_F(Delays, LongReverbFollowsReverseMixReverse) {
  make(5000, 0, 5000);
  scramble(11);
  std::vector<uint8_t> expected = whole();
  // Sources 201..2300 and targets 1001..3100 overlap here, so the mix also reads reversed samples
  // and the order of the steps counts. The length 2100 is even, which keeps the middle exception
  // out.
  const uint32_t start = 200, end = 2300;
  std::reverse(expected.begin() + start + 800, expected.begin() + end + 801);
  for (uint32_t j = end; j > start; --j) expected[j + 800] = reverb_mix(expected[j + 800], expected[j]);
  std::reverse(expected.begin() + start + 800, expected.begin() + end + 801);
  reverb_samples(start, end);
  EXPECT_EQ(whole(), expected);
}

}  // namespace
