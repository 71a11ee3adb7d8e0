#include "host/sdl/machine_clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/host/sdl/fake_sound_world.h"

namespace host::sdl {
namespace {

constexpr size_t kLead = 2880;  // 60 ms
constexpr uint64_t kLeadNs = 60'000'000;

class MachineClockTest : public ::testing::Test {
 protected:
  MachineClockTest() {
    wall.output = &output;
    clock.set_output(&output, kLead);
  }

  // Every frame rendered went into the ring, and the device took all but
  // the last lead's worth.
  void expect_nothing_lost() const {
    EXPECT_EQ(program.written, program.rendered);
    EXPECT_EQ(output.ring.taken() + output.ring.level(), program.written);
  }

  FakeOutput output{kLead + 2 * kWorldBlock + 1024};
  FakeWall wall;
  ClockStats stats;
  MachineClock clock{wall, stats};
  FakeProgram program{clock, &output};
};

TEST_F(MachineClockTest, TheProgramRunsAheadOfTheLoudspeakerByTheLeadAndSleepsBeyondIt) {
  program.run_for(2'000'000'000);
  EXPECT_LE(output.ring.level(), kLead + 48) << "a render step beyond the lead at most";
  EXPECT_EQ(program.written, program.rendered) << "no rendered frame dropped";
  // The loudspeaker is behind machine time by about the lead, not more.
  EXPECT_GE(wall.t + kLeadNs + 2 * kWorldBlockNs, clock.now_ns());
  EXPECT_LE(wall.t, clock.now_ns());
  EXPECT_GT(stats.gate_sleeps(), 0u);
  EXPECT_EQ(stats.jump_count(), 0u);
  expect_nothing_lost();
  EXPECT_EQ(output.playout.dry_frames(), 0u) << "the device never waited for the program";
  EXPECT_EQ(output.playout.underruns(), 0u);
}

TEST_F(MachineClockTest, AStallShorterThanTheLeadLosesNothing) {
  program.run_for(500'000'000);
  wall.pass(kLeadNs / 2);  // the program's thread did not run
  program.run_for(500'000'000);
  expect_nothing_lost();
  EXPECT_EQ(output.playout.dry_frames(), 0u);
  EXPECT_EQ(output.playout.underruns(), 0u);
  EXPECT_EQ(stats.jump_count(), 0u);
  EXPECT_EQ(clock.now_ns(), 1'000'000'000u) << "machine time is only what the program spent";
}

TEST_F(MachineClockTest, AStallLongerThanTheLeadPlaysDryFramesOnceAndMachineTimeDoesNotJump) {
  program.run_for(500'000'000);
  const uint64_t before = clock.now_ns();
  wall.pass(kLeadNs + 100'000'000);
  program.run_for(500'000'000);
  EXPECT_EQ(clock.now_ns() - before, 500'000'000u) << "no jump";
  expect_nothing_lost();
  // The hole is the stall less the lead, to a block or two: the late frames
  // follow it, none skipped.
  const uint64_t dry = output.playout.dry_frames();
  EXPECT_GE(dry, 100 * kWorldRate / 1000 - 2 * kWorldBlock);
  EXPECT_LE(dry, 100 * kWorldRate / 1000 + 3 * kWorldBlock);
  EXPECT_EQ(output.playout.underruns(), 1u);
  EXPECT_EQ(stats.jump_count(), 0u);
}

TEST_F(MachineClockTest, IdleTimeMovesMachineTimeOnByWhatTheRingDidNotCover) {
  program.run_for(300'000'000);
  const uint64_t level_ns = output.ring.level() * 1'000'000'000ull / kWorldRate;
  const uint64_t before = clock.now_ns();
  clock.begin_idle();
  wall.pass(level_ns / 2);
  EXPECT_FALSE(clock.end_idle()) << "the ring still held frames";
  EXPECT_EQ(clock.now_ns(), before);
  clock.begin_idle();
  wall.pass(500'000'000);
  ASSERT_TRUE(clock.end_idle());
  EXPECT_NEAR(static_cast<double>(clock.now_ns() - before),
              static_cast<double>(500'000'000 + level_ns / 2 - level_ns), 2.0 * kWorldBlockNs);
  EXPECT_EQ(output.playout.underruns(), 0u) << "dry while idle is normal";
}

TEST_F(MachineClockTest, WithoutADeviceTheWallClockPacesAndOnlyALongStallJumps) {
  output.open = false;
  clock.restart_wall();
  const uint64_t start = wall.t;
  program.run_for(1'000'000'000);
  // Ahead of the wall clock by no more than the allowance: it slept.
  EXPECT_LE(clock.now_ns(), wall.t - start + MachineClock::kAheadNs + 1'000);
  EXPECT_GE(clock.now_ns() + MachineClock::kAheadNs, wall.t - start);
  EXPECT_GT(wall.sleeps, 0u);
  // An ordinary oversleep is no stall; a long one makes machine time jump.
  wall.pass(MachineClock::kStallNs / 2);
  program.run_for(5'000'000);
  EXPECT_EQ(stats.jump_count(), 0u);
  wall.pass(200'000'000);
  program.run_for(5'000'000);
  ASSERT_EQ(stats.jump_count(), 1u);
  EXPECT_GE(stats.jumps()[0].size_ns, 190'000'000u);
}

TEST_F(MachineClockTest, ADeviceThatLetsGoHandsThePaceToTheWallClockWithoutAJump) {
  program.run_for(500'000'000);
  output.open = false;  // the quiet spell closed it
  const uint64_t machine = clock.now_ns();
  const uint64_t wall_before = wall.t;
  program.run_for(500'000'000);
  EXPECT_EQ(stats.jump_count(), 0u);
  EXPECT_NEAR(static_cast<double>(wall.t - wall_before),
              static_cast<double>(clock.now_ns() - machine), 2.0 * MachineClock::kAheadNs);
}

TEST_F(MachineClockTest, AReopenThatFailsWakesTheSleepingProgramOntoTheWallClock) {
  // The device is being opened: it paces, but takes nothing yet, so the
  // ring fills to the lead and the program sleeps at the gate.
  output.playing = false;
  wall.on_time = [&](uint64_t t) {
    if (t >= 300'000'000) output.open = false;  // the open failed
  };
  program.run_for(1'000'000'000);
  EXPECT_FALSE(clock.paced());
  EXPECT_EQ(stats.gate_give_ups(), 0u) << "woken by the failure, not by giving up";
  EXPECT_LT(wall.t, 300'000'000u + 1'000'000'000u + MachineClock::kAheadNs + kWorldBlockNs);
}

TEST_F(MachineClockTest, ADeviceThatTakesNothingForLongIsPassedOverUntilItPlaysAgain) {
  output.playing = false;
  program.run_for(200'000'000);
  EXPECT_EQ(stats.gate_give_ups(), 1u);
  EXPECT_EQ(output.stalls, 1);
  EXPECT_FALSE(clock.paced()) << "the wall clock paces meanwhile";
  EXPECT_LT(wall.t, MachineClock::kGateGiveUpNs + 300'000'000u);
  output.playing = true;
  program.run_for(200'000'000);
  EXPECT_TRUE(clock.paced());
  EXPECT_EQ(stats.gate_give_ups(), 1u);
}

}  // namespace
}  // namespace host::sdl
