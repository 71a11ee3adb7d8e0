// Playing a range (Abspielen): which ranges are played, the speaker, the
// repeat until the left Ctrl key, and the Scroll Lock marks turned into the
// selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/sound_blaster/sound_blaster.h"
#include "store/settings.h"
#include "sound/transfer_commands.h"
#include "sound/transfer_state.h"
#include "store/buffers.h"
#include "tests/sound/transfer_fixture.h"

namespace {

using transfer_test::is_write;
using transfer_test::kCardCommand;
using transfer_test::kConverter;
using transfer_test::kNsPerMs;
using transfer_test::LogLine;
using transfer_test::TransferTest;

class Playback : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(i * 13 + 1);
    VOClast = 5000;
    BigOszi = 1;
  }

  // Samples the card has put out since the test began.
  uint64_t card_output() { return machine().sound_blaster()->dsp().state().output_count; }

  // Switches Scroll Lock once `count` samples of the playback have gone out.
  void scroll_after_samples(uint64_t count, bool on) {
    const uint64_t base = card_output();
    auto done = std::make_shared<bool>(false);
    auto previous = host_.on_poll;
    host_.on_poll = [=, this](machine::Machine& m, machine::InputPoll kind) {
      if (previous) previous(m, kind);
      if (!*done && card_output() - base >= count) {
        *done = true;
        m.bios_data().set_scroll_lock(on);
      }
    };
  }

  // Samples of each transfer in the log (card or converter).
  static std::vector<size_t> samples_per_transfer(const std::vector<LogLine>& log, bool card) {
    std::vector<size_t> counts;
    for (const auto& t : transfer_test::transfers_in(log)) {
      counts.push_back(
          transfer_test::played_samples(log, t, card ? kCardCommand : kConverter, card).size());
    }
    return counts;
  }

  static size_t speaker_on_writes(const std::vector<LogLine>& log) {
    size_t n = 0;
    for (const LogLine& l : log) n += is_write(l, kCardCommand, 0xD1);
    return n;
  }
};

TEST_F(Playback, PlaysTheRangeThroughTheConfiguredDevice) {
  struct Case {
    int8_t device;
    bool card;
  } cases[] = {{3, true}, {2, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.device});
    TearDown();
    SetUp();
    OUTsound = c.device;
    Abspielen(VOCp + 100, VOCp + 1100);
    const auto log = finish_log();
    EXPECT_EQ(samples_per_transfer(log, c.card), std::vector<size_t>{1000});
    const auto t = transfer_test::transfers_in(log);
    const auto s = transfer_test::played_samples(log, t[0], c.card ? kCardCommand : kConverter,
                                                 c.card);
    for (size_t i = 0; i < s.size(); ++i) ASSERT_EQ(s[i].value, VOCp[100 + i]) << i;
  }
}

// Ranges that are not played: the card's speaker is still switched on, and
// nothing else happens.
TEST_F(Playback, ShortReversedOrOutsideRangesPlayNothing) {
  struct Case {
    const char* name;
    int8_t device;
    int64_t first, end;  // offsets in the edit buffer
    size_t speaker_on;
  } cases[] = {
      {"3 samples", 3, 100, 103, 1},
      {"end before first", 3, 100, 50, 1},
      {"start at the capacity", 3, TransferTest::kEditSize, TransferTest::kEditSize + 300, 1},
      {"no output device", 0, 100, 1100, 0},
      {"D/A: 3 samples", 1, 100, 103, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    OUTsound = c.device;
    const uint8_t before = at(300, 100);
    Abspielen(VOCp + c.first, VOCp + c.end);
    EXPECT_EQ(at(300, 100), before);
    const auto log = finish_log();
    EXPECT_TRUE(transfer_test::transfers_in(log).empty());
    EXPECT_EQ(speaker_on_writes(log), c.speaker_on);
  }
}

// A shown window can reach past the edit buffer: only the buffer is played.
TEST_F(Playback, ARangeIsCutAtTheEndOfItsBuffer) {
  Abspielen(VOCp + VOClength - 100, VOCp + VOClength + 321);
  BUFletzte = BUFlength;
  Abspielen(BUFp + BUFlength - 50, BUFp + BUFlength + 50);
  EXPECT_EQ(samples_per_transfer(finish_log(), true), (std::vector<size_t>{100, 50}));
}

TEST_F(Playback, RepeatPlaysUntilLeftCtrlIsHeld) {
  Repeat = 1;
  // One pass: 54.5 ms until the first sample, then 1000 samples at 12000/s.
  ctrl_down_after(300 * kNsPerMs);
  Abspielen(VOCp, VOCp + 1000);
  const std::vector<size_t> passes = samples_per_transfer(finish_log(), true);
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_EQ(passes[0], 1000u);
  EXPECT_EQ(passes[1], 1000u);
  // The third pass stopped at the sweep start after the key went down.
  EXPECT_EQ(passes[2] % 638, 0u);
  EXPECT_LT(passes[2], 1000u);
}

TEST_F(Playback, ScrollLockMarksBecomeTheSelection) {
  struct Case {
    const char* name;
    uint8_t trace;  // BigOszi
    bool clipboard;
    std::vector<uint64_t> switches;  // samples played when Scroll Lock changes (on, off, on, ...)
    uint32_t auss0, auss1;
  } cases[] = {
      // Seen at the next sweep start: 2 * 638 and 4 * 638.
      {"big trace", 1, false, {1000, 2000}, 1276, 2552},
      {"no trace", 2, false, {1000, 2000}, 1276, 2552},
      // 7 * 159 and 13 * 159.
      {"small trace", 0, false, {1000, 2000}, 1113, 2067},
      {"on and left on: only the start", 1, false, {1000}, 1276, 4000},
      // A later start mark (5 * 638) lies behind the end mark: both go.
      {"marks out of order are thrown away", 1, false, {1000, 2000, 3000}, 0, 4000},
      {"the clipboard leaves the selection", 1, true, {1000, 2000}, 0, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BigOszi = c.trace;
    Auss0 = 0;
    Auss1 = 4000;
    bool on = true;
    for (uint64_t n : c.switches) {
      scroll_after_samples(n, on);
      on = !on;
    }
    if (c.clipboard) {
      BUFletzte = BUFlength;
      Abspielen(BUFp, BUFp + BUFletzte);
    } else {
      Abspielen(VOCp, VOCp + VOClast);
    }
    EXPECT_EQ(Auss0, c.auss0);
    EXPECT_EQ(Auss1, c.auss1);
  }
}

}  // namespace
