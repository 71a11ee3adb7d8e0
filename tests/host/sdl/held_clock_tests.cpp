#include "host/sdl/held_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace host::sdl {
namespace {

// A wall clock that moves only when told to, when slept on, or by a small
// step per turn of a busy wait.
class FakeWall : public WallClock {
 public:
  uint64_t now_ns() override {
    ++reads;
    return t;
  }
  void sleep_ns(uint64_t ns) override {
    sleeps.push_back(ns);
    t += ns + oversleep_ns;
  }
  void spin() override {
    ++spins;
    t += spin_step_ns;
  }

  uint64_t t = 1'000'000'000;  // not zero: machine time 0 is wherever the clock starts
  uint64_t oversleep_ns = 60'000;
  uint64_t spin_step_ns = 50;
  uint64_t reads = 0;
  uint64_t spins = 0;
  std::vector<uint64_t> sleeps;
};

class HeldClockTest : public ::testing::Test {
 protected:
  FakeWall wall;
  HeldClock clock{wall};
  uint64_t start = wall.t;
  uint64_t wall_ns() const { return wall.t - start; }
};

TEST_F(HeldClockTest, AProgramFasterThanTheWallClockIsHeldBackBySpinning) {
  // The program spends 1 us a port access and takes no real time itself:
  // machine time never gets more than one check interval ahead.
  for (int i = 0; i < 10'000; ++i) {
    EXPECT_FALSE(clock.advance(1'000));
    ASSERT_LE(clock.now_ns(), wall_ns() + HeldClock::kCheckIntervalNs) << "access " << i;
  }
  EXPECT_EQ(clock.now_ns(), 10'000'000u);
  EXPECT_GE(wall_ns(), clock.now_ns() - HeldClock::kCheckIntervalNs);
  EXPECT_TRUE(wall.sleeps.empty()) << "waits under 1 ms spin";
  EXPECT_GT(wall.spins, 0u);
  EXPECT_EQ(clock.stats().jump_count(), 0u);
}

TEST_F(HeldClockTest, TheWallClockIsReadOncePerCheckIntervalNotPerAccess) {
  // The wall clock keeps pace with the program: nothing to wait for, and a
  // port access costs no clock read most of the time.
  for (int i = 0; i < 4'000; ++i) {
    wall.t += 1'000;
    clock.advance(1'000);
  }
  EXPECT_LE(wall.reads, 4'000 / (HeldClock::kCheckIntervalNs / 1'000) + 2);
  EXPECT_EQ(wall.spins, 0u);
}

TEST_F(HeldClockTest, ALongWaitSleepsUntilShortlyBeforeItsEndAndSpinsTheRest) {
  clock.advance(5'000'000);
  ASSERT_EQ(wall.sleeps.size(), 1u);
  EXPECT_EQ(wall.sleeps[0], 5'000'000 - HeldClock::kSleepMarginNs);
  EXPECT_GT(wall.spins, 0u);
  EXPECT_GE(wall_ns(), 5'000'000u);
  EXPECT_LT(wall_ns(), 5'000'000u + wall.spin_step_ns);
}

TEST_F(HeldClockTest, AStallMakesMachineTimeJumpAndIsCounted) {
  clock.advance(1'000);
  clock.advance(HeldClock::kCheckIntervalNs);  // at a check, in step with the wall
  const uint64_t before = clock.now_ns();
  wall.t += 3'000'000;  // the thread did not run for 3 ms
  bool jumped = false;
  for (int i = 0; i < 4 && !jumped; ++i) jumped = clock.advance(1'000);
  ASSERT_TRUE(jumped) << "seen within one check interval";
  EXPECT_EQ(clock.now_ns(), wall_ns());
  ASSERT_EQ(clock.stats().jump_count(), 1u);
  const ClockStats::Jump& jump = clock.stats().jumps().front();
  EXPECT_GE(jump.at_ns, before);
  EXPECT_EQ(jump.at_ns + jump.size_ns, wall_ns());
  EXPECT_EQ(clock.stats().largest_jump_ns(), jump.size_ns);
  EXPECT_GT(jump.size_ns, 2'990'000u);
}

TEST_F(HeldClockTest, FallingBehindByLessThanTheStallLimitIsCaughtUpByRunning) {
  wall.t += HeldClock::kStallNs - 100'000;  // 0.9 ms behind
  const uint64_t wall_then = wall_ns();
  const uint64_t spins_before = wall.spins;
  // The program runs at full speed (no waiting) until it is level again.
  while (clock.now_ns() < wall_then) EXPECT_FALSE(clock.advance(1'000));
  EXPECT_EQ(wall.spins, spins_before);
  EXPECT_EQ(clock.stats().jump_count(), 0u);
  EXPECT_EQ(wall_ns(), wall_then);
}

TEST_F(HeldClockTest, IdleTimeIsCaughtUpWithoutCountingAStall) {
  clock.advance(10'000);
  wall.t += 50'000'000;  // the program slept 50 ms waiting for input
  EXPECT_TRUE(clock.catch_up());
  EXPECT_EQ(clock.now_ns(), wall_ns());
  EXPECT_FALSE(clock.advance(10'000));
  EXPECT_EQ(clock.stats().jump_count(), 0u);
  EXPECT_EQ(clock.stats().catch_ups(), 1u);
  // Ahead of the wall clock there is nothing to catch up.
  EXPECT_FALSE(clock.catch_up());
}

TEST_F(HeldClockTest, LagIsWallClockMinusMachineTime) {
  wall.t += 700;
  EXPECT_EQ(clock.lag_ns(), 700);
  clock.advance(1'000);  // the first access is a check: the wall catches up by spinning
  EXPECT_GE(clock.lag_ns(), 0);
  EXPECT_LT(clock.lag_ns(), static_cast<int64_t>(wall.spin_step_ns));
}

TEST(ClockStats, QuantilesShareAndExtremesOfTheLags) {
  ClockStats stats;
  // 1000 lags: 990 of 2 us, 9 of 50 us and one of 400 us.
  for (int i = 0; i < 990; ++i) stats.add_lag(2'000);
  for (int i = 0; i < 9; ++i) stats.add_lag(50'000);
  stats.add_lag(400'000);
  EXPECT_EQ(stats.lag_count(), 1000u);
  EXPECT_EQ(stats.lag_quantile_ns(0.5), 2'000 + ClockStats::kLagBucketNs);
  EXPECT_EQ(stats.lag_quantile_ns(0.999), 50'000 + ClockStats::kLagBucketNs);
  EXPECT_EQ(stats.lag_quantile_ns(1.0), 400'000);
  EXPECT_EQ(stats.largest_lag_ns(), 400'000);
  EXPECT_DOUBLE_EQ(stats.share_within(100'000), 0.999);
  // Negative lags (machine time ahead) and lags past the buckets count too.
  stats.add_lag(-3'000);
  stats.add_lag(5'000'000);
  EXPECT_EQ(stats.largest_lag_ns(), 5'000'000);
  EXPECT_EQ(stats.lag_count(), 1002u);
  EXPECT_NEAR(stats.share_within(100'000), 1000.0 / 1002.0, 1e-12);
}

TEST(ClockStats, PrintsJumpsAndLags) {
  ClockStats stats;
  stats.add_jump(1'500'000'000, 2'345'000);
  stats.add_jump(2'000'000'000, 1'100'000);
  stats.add_catch_up();
  stats.add_lag(1'000);
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  stats.print(out);
  std::fclose(out);
  const std::string printed(text, size);
  std::free(text);
  EXPECT_NE(printed.find("clock: 2 jumps, largest 2.345 ms, total 3.445 ms; 1 idle catch-ups\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("clock: jump at 1500.000 ms: 2.345 ms\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("clock: jumps by size: 1-2 ms 1, 2-5 ms 1, 5-10 ms 0, 10-100 ms 0, "
                         "over 100 ms 0\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("clock: lag at 1 DAC writes: median 1.0 us"), std::string::npos)
      << printed;
}

}  // namespace
}  // namespace host::sdl
