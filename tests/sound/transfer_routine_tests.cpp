// The twelve device routines on the emulated PC: what each writes to the
// ports around and during a transfer, what it leaves on the screen, and how
// the left Ctrl key and Scroll Lock reach it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/timer.h"
#include "sound/transfer_routines.h"
#include "sound/transfer_state.h"
#include "tests/sound/transfer_fixture.h"

namespace {

using transfer_test::is_write;
using transfer_test::kCardCommand;
using transfer_test::kCardReadData;
using transfer_test::kConverter;
using transfer_test::kNsPerMs;
using transfer_test::LogLine;
using transfer_test::TransferTest;

using PlayRoutine = void (*)(const uint8_t*, const uint8_t*, uint32_t);
using RecordRoutine = uint32_t (*)(uint8_t*, const uint8_t*, uint32_t);

constexpr uint32_t kPeriod12000 = 98;
constexpr uint8_t kMarker = 5;  // a colour no routine draws

// What a routine is expected to do besides moving samples.
struct RoutineCase {
  const char* name;
  PlayRoutine play;      // one of play/record is set
  RecordRoutine record;
  bool card;             // Sound Blaster (else the converter port)
  bool corner_opened;    // pixel (639, 479) colour 15 while it runs
  bool corner_closed;    // pixel (639, 479) colour 0 afterwards
  bool window_cleared;   // x 480..639, y 260..419 colour 0 afterwards
  uint32_t sweep;        // samples a sweep
};

const RoutineCase kRoutines[] = {
    {"SB_play0", SB_play0, nullptr, true, true, true, false, 638},
    {"SB_play1", SB_play1, nullptr, true, true, true, true, 159},
    {"SB_play2", SB_play2, nullptr, true, false, false, false, 638},
    {"DA_play0", DA_play0, nullptr, false, true, true, false, 638},
    {"DA_play1", DA_play1, nullptr, false, true, true, true, 159},
    {"DA_play2", DA_play2, nullptr, false, false, false, false, 638},
    {"SB_digi0", nullptr, SB_digi0, true, true, true, false, 638},
    {"SB_digi1", nullptr, SB_digi1, true, true, true, true, 159},
    {"SB_digi2", nullptr, SB_digi2, true, true, true, true, 159},
    {"AD_digi0", nullptr, AD_digi0, false, true, true, false, 638},
    {"AD_digi1", nullptr, AD_digi1, false, true, true, true, 159},
    {"AD_digi2", nullptr, AD_digi2, false, false, true, true, 159},
};

uint8_t pattern(uint32_t i) { return static_cast<uint8_t>(i * 37 + 11); }

class Routines : public TransferTest {
 protected:
  // Runs a routine over [0, n) of the edit buffer at period 98 and returns
  // the recording routine's count (n for playback).
  uint32_t run(const RoutineCase& c, uint32_t n) {
    if (c.play) {
      c.play(VOCp, VOCp + n, kPeriod12000);
      return n;
    }
    return c.record(VOCp, VOCp + n, kPeriod12000);
  }
};

// The transfer's lines from the interrupt mask's 0xFD to its 0x00.
std::vector<LogLine> only_transfer(const std::vector<LogLine>& log) {
  const auto t = transfer_test::transfers_in(log);
  if (t.size() != 1) return {};
  return {log.begin() + static_cast<long>(t[0].begin), log.begin() + static_cast<long>(t[0].end) + 1};
}

TEST_F(Routines, EachSetsUpExchangesOneByteASampleAndWrapsUp) {
  constexpr uint32_t kSamples = 700;  // more than one sweep of every trace
  for (const RoutineCase& c : kRoutines) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = pattern(i);
    paint(639, 479, 639, 479, kMarker);
    paint(480, 260, 639, 419, kMarker);
    uint8_t corner_while_running = 0;
    after(30 * kNsPerMs,
          [&](machine::Machine& m) { corner_while_running = m.vga().colour_at(639, 479); });

    EXPECT_EQ(run(c, kSamples), kSamples);

    EXPECT_EQ(corner_while_running, c.corner_opened ? 15 : kMarker);
    EXPECT_EQ(at(639, 479), c.corner_closed ? 0 : kMarker);
    EXPECT_EQ(pixels_not(480, 260, 639, 419, c.window_cleared ? 0 : kMarker), 0);
    // The write state between drawing operations is back.
    EXPECT_EQ(vga().map_mask(), 0x0F);
    EXPECT_EQ(vga().gc_register(0), 0);     // set/reset
    EXPECT_EQ(vga().gc_register(1), 0);     // enable set/reset
    EXPECT_EQ(vga().gc_register(8), 0xFF);  // bit mask
    const std::vector<uint8_t> recorded(VOCp, VOCp + kSamples);

    const std::vector<LogLine> t = only_transfer(finish_log());
    ASSERT_GE(t.size(), 5u);
    EXPECT_TRUE(is_write(t[0], 0x21, 0xFD));
    EXPECT_TRUE(is_write(t[1], 0x43, 0x34));
    EXPECT_TRUE(is_write(t[2], 0x40, 0xFF));
    EXPECT_TRUE(is_write(t[3], 0x40, 0xFF));
    EXPECT_TRUE(is_write(t.back(), 0x21, 0x00));

    // Between set-up and wrap-up nothing but the exchange of the samples.
    std::vector<uint8_t> bytes;
    for (size_t i = 4; i + 1 < t.size(); ++i) {
      const LogLine& l = t[i];
      if (c.play && c.card) {
        ASSERT_TRUE(is_write(l, kCardCommand, 0x10)) << i;
        ASSERT_TRUE(is_write(t[++i], kCardCommand)) << i;
        bytes.push_back(t[i].value);
      } else if (c.play) {
        ASSERT_TRUE(is_write(l, kConverter)) << i;
        bytes.push_back(l.value);
      } else if (c.card) {
        ASSERT_TRUE(is_write(l, kCardCommand, 0x20)) << i;
        ++i;
        ASSERT_TRUE(t[i].direction == 'r' && t[i].port == kCardReadData) << i;
        bytes.push_back(t[i].value);
      } else {
        ASSERT_TRUE(l.direction == 'r' && l.port == kConverter) << i;
        bytes.push_back(l.value);
      }
    }
    ASSERT_EQ(bytes.size(), kSamples);
    for (uint32_t i = 0; i < kSamples; ++i) {
      // Playback sends the buffer's bytes; recording stores what it read.
      ASSERT_EQ(bytes[i], c.play ? pattern(i) : recorded[i]) << i;
    }
  }
}

TEST_F(Routines, LeftCtrlHeldAtTheStartStopsBeforeTheFirstSample) {
  for (const RoutineCase& c : kRoutines) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    hold_ctrl();
    const uint32_t n = run(c, 5000);
    if (c.record) {
      EXPECT_EQ(n, 0u);
    }
    const std::vector<LogLine> t = only_transfer(finish_log());
    // Set-up and wrap-up only.
    EXPECT_EQ(t.size(), 5u);
  }
}

TEST_F(Routines, LeftCtrlStopsAtTheNextSweepStart) {
  constexpr uint64_t kCtrlAt = 200 * kNsPerMs;
  for (const RoutineCase& c : kRoutines) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const uint64_t ctrl_ticks = machine::Timer::ticks_at(host_.now + kCtrlAt);
    ctrl_down_after(kCtrlAt);
    const uint32_t n = run(c, VOClength);
    const std::vector<LogLine> log = finish_log();
    const auto t = transfer_test::transfers_in(log);
    ASSERT_EQ(t.size(), 1u);
    const auto samples =
        c.play ? transfer_test::played_samples(log, t[0], c.card ? kCardCommand : kConverter, c.card)
               : transfer_test::recorded_samples(log, t[0], kCardCommand,
                                                 c.card ? kCardReadData : kConverter, c.card);
    const uint32_t sent = static_cast<uint32_t>(samples.size());
    if (c.record) {
      EXPECT_EQ(n, sent);
    }
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, VOClength);
    EXPECT_EQ(sent % c.sweep, 0u) << sent;
    // Fewer than a sweep's samples went out after the key was seen held.
    uint32_t late = 0;
    for (const auto& s : samples) late += s.ticks >= ctrl_ticks;
    EXPECT_LE(late, c.sweep);
  }
}

}  // namespace
