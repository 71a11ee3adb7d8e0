#include "machine/timer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace {

using machine::Timer;

// The first nanosecond at which the input clock has made `ticks` ticks.
uint64_t ns_for_ticks(uint64_t ticks) {
  return (ticks * 1'000'000'000ull + Timer::kInputHz - 1) / Timer::kInputHz;
}

class TimerTest : public ::testing::Test {
 protected:
  void program_rate(uint16_t reload) {
    timer.write_command(0x34);
    timer.write_channel0(static_cast<uint8_t>(reload));
    timer.write_channel0(static_cast<uint8_t>(reload >> 8));
  }
  uint16_t read_latched() {
    timer.write_command(0x00);
    const uint8_t low = timer.read_channel0();
    const uint8_t high = timer.read_channel0();
    return static_cast<uint16_t>(low | high << 8);
  }
  void advance_ticks(uint64_t ticks) { now = ns_for_ticks(Timer::ticks_at(now) + ticks); }

  uint64_t now = 5'000'000;  // programming starts at a time other than zero
  Timer timer{[this] { return now; }};
};

TEST_F(TimerTest, TickCountOfClockIsExactAndDoesNotOverflow) {
  EXPECT_EQ(Timer::ticks_at(0), 0u);
  EXPECT_EQ(Timer::ticks_at(1'000'000'000), 1193182u);
  EXPECT_EQ(Timer::ticks_at(ns_for_ticks(1)), 1u);
  EXPECT_EQ(Timer::ticks_at(ns_for_ticks(1) - 1), 0u);
  // 200 days of uptime: ns * 1193182 would overflow 64 bits.
  const uint64_t seconds = 200ull * 24 * 3600;
  EXPECT_EQ(Timer::ticks_at(seconds * 1'000'000'000ull + 500'000'000), seconds * 1193182 + 596591);
}

TEST_F(TimerTest, TickCountIsExactOnBothSidesOfWhereItsProductWouldOverflow) {
  // Up to about 8.6 hours the count takes one product and one division,
  // later it is split; both sides against the exact quotient.
  const uint64_t split = UINT64_MAX / (Timer::kInputHz / 2) + 1;
  for (const uint64_t ns : {split - 2'000'000'000, split - 1, split, split + 1,
                            split + 999'999'999, uint64_t{UINT64_MAX}}) {
    const auto exact = static_cast<uint64_t>(static_cast<unsigned __int128>(ns) *
                                             Timer::kInputHz / 1'000'000'000);
    EXPECT_EQ(Timer::ticks_at(ns), exact) << "at " << ns << " ns";
  }
}

TEST_F(TimerTest, RateGeneratorCountsDownFromReloadAndWraps) {
  program_rate(1193);
  EXPECT_EQ(timer.mode(), 2);
  EXPECT_EQ(timer.reload_ticks(), 1193u);
  const uint64_t start = now;
  struct Case {
    uint64_t elapsed_ticks;
    uint16_t count;
  };
  for (const Case& c : {Case{0, 1193}, Case{1, 1192}, Case{1192, 1}, Case{1193, 1193},
                        Case{1198, 1188}, Case{1193 * 1000 + 3, 1190},
                        // an hour and more after programming
                        Case{(1ull << 32) - 1, 918}, Case{1ull << 32, 917},
                        Case{(1ull << 32) + 3, 914}}) {
    now = ns_for_ticks(Timer::ticks_at(start) + c.elapsed_ticks);
    EXPECT_EQ(read_latched(), c.count) << "after " << c.elapsed_ticks << " ticks";
  }
}

TEST_F(TimerTest, ReloadZeroMeans65536) {
  program_rate(0);
  EXPECT_EQ(timer.reload_ticks(), 0x10000u);
  EXPECT_EQ(read_latched(), 0) << "a full reload of 65536 reads as 0";
  advance_ticks(1);
  EXPECT_EQ(read_latched(), 0xFFFF);
}

TEST_F(TimerTest, LatchHoldsCountUntilBothBytesAreRead) {
  program_rate(1000);
  advance_ticks(100);
  timer.write_command(0x00);
  advance_ticks(50);
  timer.write_command(0x00);  // a second latch before reading changes nothing
  EXPECT_EQ(timer.read_channel0(), 900 & 0xFF);
  advance_ticks(50);
  EXPECT_EQ(timer.read_channel0(), 900 >> 8);
  // Both bytes read: the next read is of the running count again.
  EXPECT_EQ(timer.read_channel0(), 800 & 0xFF);
  EXPECT_EQ(timer.read_channel0(), 800 >> 8);
}

TEST_F(TimerTest, CountingRestartsWhenNewReloadIsComplete) {
  program_rate(500);
  advance_ticks(100);
  timer.write_command(0x34);
  timer.write_channel0(200);
  advance_ticks(30);
  EXPECT_EQ(timer.reload_ticks(), 500u) << "half a reload value does not take effect";
  timer.write_channel0(0);
  EXPECT_EQ(read_latched(), 200);
  advance_ticks(20);
  EXPECT_EQ(read_latched(), 180);
}

TEST_F(TimerTest, PowerOnSquareWaveStepsByTwo) {
  const uint64_t start = Timer::ticks_at(now);
  EXPECT_EQ(timer.mode(), 3);
  EXPECT_EQ(read_latched(), 0);
  advance_ticks(1);
  EXPECT_EQ(read_latched(), 0xFFFE);
  advance_ticks(0x8000 - 1);
  EXPECT_EQ(read_latched(), 0) << "the count reloads twice per period";
  now = ns_for_ticks(start + (1ull << 32) + 1);
  EXPECT_EQ(read_latched(), 0xFFFE) << "more than an hour on";
}

TEST_F(TimerTest, CommandsForOtherChannelsLeaveChannelZeroAlone) {
  program_rate(1000);
  timer.write_command(0xB6);  // channel 2, square wave
  timer.write_command(0x40);  // latch channel 1
  EXPECT_EQ(timer.mode(), 2);
  EXPECT_EQ(read_latched(), 1000);
}

// The program's own sequence through the ports, with a host whose clock
// moves on by a fixed cost at every timer read.
TEST(TimerPorts, ProgramSequenceThroughPortsFollowsHostClock) {
  machine_test::FakeHost host;
  host.timer_poll_cost_ns = ns_for_ticks(10);
  machine::MachineConfig config;
  machine::Machine m(host, config);
  pc::install(&m);
  pc::out(0x43, 0x34);
  pc::out(0x40, 0xA9);  // 1193 = 0x04A9
  pc::out(0x40, 0x04);
  pc::out(0x43, 0x00);  // latched at clock 0: writes do not poll
  const uint8_t low = pc::in(0x40);
  const uint8_t high = pc::in(0x40);
  EXPECT_EQ(low | high << 8, 1193);
  ASSERT_EQ(host.polls.size(), 2u);
  for (machine::InputPoll kind : host.polls) EXPECT_EQ(kind, machine::InputPoll::kTimer);
  // Two reads cost 20 ticks of the host's clock.
  pc::out(0x43, 0x00);
  const uint8_t later_low = pc::in(0x40);
  const uint8_t later_high = pc::in(0x40);
  EXPECT_EQ(later_low | later_high << 8, 1193 - 20);
  // Unlatched, a read sees the clock after its own poll: 50 ticks.
  EXPECT_EQ(pc::in(0x40), (1193 - 50) & 0xFF);
  pc::install(nullptr);
}

TEST(TimerPorts, AClaimThatTakesTheTimersPortsOverAnswersTheProgramUntilGivenBack) {
  machine_test::FakeHost host;
  machine::Machine m(host, machine::MachineConfig{});
  pc::install(&m);
  using Write = std::pair<uint16_t, uint8_t>;
  std::vector<Write> written;
  {
    auto other = m.bus().claim(
        Timer::kChannel0Port, 4, [](uint16_t) { return uint8_t{0x5A}; },
        [&](uint16_t port, uint8_t value) { written.emplace_back(port, value); });
    EXPECT_EQ(pc::in(0x40), 0x5A);
    pc::out(0x43, 0x34);
    EXPECT_EQ(written, (std::vector<Write>{{0x43, 0x34}}));
    EXPECT_TRUE(host.polls.empty()) << "the timer's read did not answer";
  }
  // Given back, the ports belong to nobody: the timer does not get them back.
  EXPECT_EQ(pc::in(0x40), 0xFF);
  pc::out(0x43, 0x34);
  EXPECT_EQ(m.timer().mode(), 3) << "the command reached no timer";
  pc::install(nullptr);
}

}  // namespace
