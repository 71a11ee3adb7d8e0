// The sample clock as the port log shows it: the first sample about 54.5 ms
// after the counter starts, then one sample per period, except for the runs
// without spacing just before each reload of the counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <vector>

#include "sound/sample_clock.h"
#include "sound/transfer_routines.h"
#include "files/voc_format.h"
#include "tests/sound/transfer_fixture.h"

namespace {

using transfer_test::kCardCommand;
using transfer_test::kConverter;
using transfer_test::LogLine;
using transfer_test::Sample;
using transfer_test::TransferTest;

using PlayRoutine = void (*)(const uint8_t*, const uint8_t*, uint32_t);

constexpr uint64_t kReloadTicks = 0xFFFF;
// One count read (latch, low byte, high byte: 3 us) in timer ticks, rounded up.
constexpr uint64_t kReadTicks = 4;
// Two keyboard flag polls (20 us) and a sample's work at a sweep start.
constexpr uint64_t kSweepStartTicks = 30;

TEST(SamplePeriod, FollowsFromTheRateAndStaysUsable) {
  struct Case {
    uint32_t rate_hz, period_ticks;
  } cases[] = {
      {8000, 147}, {11025, 107}, {12000, 98}, {22050, 53}, {44100, 26},
      {100000, 11}, {2000, 590},  {19, 62105}, {1180000, 1},
      // Rates no command sets, kept usable instead of dividing by 0 or
      // overflowing the 16-bit period.
      {0, 65535}, {18, 65535}, {1180001, 1}, {4000000000u, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(sample_period_ticks(c.rate_hz), c.period_ticks) << c.rate_hz;
}

// The rates the editor can be given (the configuration accepts 19 to
// 1180000, the speed keys keep 2000 to 100000, a voice file's time constant
// gives 3906 to 1000000): each gives a period of 1 to 65535 unchanged.
TEST(SamplePeriod, EveryRateTheEditorAcceptsIsUsedAsIs) {
  for (uint32_t rate = 19; rate <= 1180000; ++rate) {
    const uint32_t period = sample_period_ticks(rate);
    ASSERT_EQ(period, 1180000 / rate) << rate;
    ASSERT_GE(period, 1u) << rate;
    ASSERT_LE(period, 65535u) << rate;
  }
  for (int tc = 0; tc <= 255; ++tc) {
    const uint32_t rate = voc_rate(static_cast<uint8_t>(tc));
    EXPECT_GE(rate, 19u) << tc;
    EXPECT_LE(rate, 1180000u) << tc;
  }
}

TEST(SampleClock, NextDeadlineIsTheCountReadLessThePeriod) {
  struct Case {
    uint16_t count, period, deadline;
  } cases[] = {
      {600, 98, 502},
      {108, 98, 10},      // 10 is still waited for
      {107, 98, 0xFFFF},  // 9 and below: the next sample goes at once
      {98, 98, 0xFFFF},
      {50, 98, 65488},    // wraps; a count below it has passed it
      {0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SampleClock::next_deadline(c.count, c.period), c.deadline) << c.count;
  }
}

class SampleClockLog : public TransferTest {
 protected:
  // Plays n samples and returns the instants of the samples and of the
  // counter's start (the second reload byte).
  std::vector<Sample> play(PlayRoutine routine, bool card, uint32_t n, uint32_t period,
                           uint64_t* start_ticks) {
    routine(VOCp, VOCp + n, period);
    const std::vector<LogLine> log = finish_log();
    const auto t = transfer_test::transfers_in(log);
    if (t.size() != 1) return {};
    *start_ticks = log[t[0].begin + 3].ticks;
    return transfer_test::played_samples(log, t[0], card ? kCardCommand : kConverter, card);
  }
};

TEST_F(SampleClockLog, SamplesFollowThePeriodWithRunsOnlyBeforeTheReload) {
  struct Case {
    const char* name;
    PlayRoutine routine;
    bool card;
    uint32_t period;
    uint32_t sweep;
  } cases[] = {
      {"D/A without trace, 12000/s", DA_play2, false, 98, 638},
      {"card with big trace, 12000/s", SB_play0, true, 98, 638},
      {"card with small trace, 2000/s", SB_play1, true, 590, 159},
      {"D/A without trace, 100000/s", DA_play2, false, 11, 638},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Enough samples for four reloads of the counter.
    const uint32_t n = static_cast<uint32_t>(4 * kReloadTicks / c.period);
    uint64_t start = 0;
    const std::vector<Sample> s = play(c.routine, c.card, n, c.period, &start);
    ASSERT_EQ(s.size(), n);

    // The first sample waits for the count to fall from 0xFFFF to 500.
    const uint64_t first_wait = s[0].ticks - start;
    EXPECT_GE(first_wait, kReloadTicks - SampleClock::kFirstDeadline);
    EXPECT_LE(first_wait, kReloadTicks - SampleClock::kFirstDeadline + 10);

    int runs = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      const uint64_t gap = s[i].ticks - s[i - 1].ticks;
      const uint64_t count_before = kReloadTicks - (s[i - 1].ticks - start) % kReloadTicks;
      if (gap + kReadTicks < c.period) {
        // A sample without spacing: the count had come within a period
        // (plus the 9 ticks that count as passed) of the reload.
        ++runs;
        EXPECT_LE(count_before, c.period + 9 + 2 * kReadTicks) << "sample " << i;
      } else {
        // Spaced: the period, give or take the time of one count read; a
        // sweep start also reads the two keyboard flag bytes, which a short
        // period cannot hide.
        const uint64_t sweep_start = i % c.sweep == 0 ? kSweepStartTicks : 0;
        EXPECT_LE(gap, std::max<uint64_t>(c.period, sweep_start) + kReadTicks + 2)
            << "sample " << i;
      }
    }
    // A run before every reload the playback went through.
    EXPECT_GE(runs, 3);
  }
}

}  // namespace
