// Recording into the edit buffer (Digital): the range kept inside the
// buffer, the recording length afterwards, the stop at a sweep start and the
// speaker around the recording.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "store/settings.h"
#include "sound/transfer_commands.h"
#include "store/buffers.h"
#include "tests/sound/transfer_fixture.h"

namespace {

using transfer_test::is_write;
using transfer_test::kCardCommand;
using transfer_test::kNsPerMs;
using transfer_test::LogLine;
using transfer_test::TransferTest;

// Without an input stream every input reads 128; the buffer holds 127, so
// the stored samples show where the recording wrote.
constexpr uint8_t kInputSilence = 128;

class Recording : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    BigOszi = 2;
  }

  // The stretches of the buffer that hold recorded samples.
  static std::vector<std::pair<uint32_t, uint32_t>> written() {
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    for (uint32_t i = 0; i < VOClength; ++i) {
      if (VOCp[i] != kInputSilence) continue;
      if (!spans.empty() && spans.back().second == i) {
        ++spans.back().second;
      } else {
        spans.push_back({i, i + 1});
      }
    }
    return spans;
  }
};

TEST_F(Recording, StaysInsideTheEditBuffer) {
  constexpr uint32_t kSize = TransferTest::kEditSize;
  using Spans = std::vector<std::pair<uint32_t, uint32_t>>;
  struct Case {
    const char* name;
    uint32_t start, end, last_before;
    bool ctrl_held;
    Spans stored;
    uint32_t last_after;
  } cases[] = {
      {"into a selection behind the recording", 1000, 3000, 2000, false, {{1000, 3000}}, 3000},
      {"never shortens the recording", 1000, 3000, 5000, false, {{1000, 3000}}, 5000},
      {"an end behind the buffer stops at it", kSize - 100, kSize + 500, 0, false,
       {{kSize - 100, kSize}}, kSize},
      {"an end before the start stores one sample", 500, 400, 0, false, {{500, 501}}, 501},
      {"a start at the capacity stores nothing, the length stays", kSize, kSize + 10, 100, false,
       {}, 100},
      {"a start behind it neither", kSize + 5, kSize + 10, 100, false, {}, 100},
      {"left Ctrl held: nothing stored, the length stays", 1000, 3000, 500, true, {}, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    VOClast = c.last_before;
    if (c.ctrl_held) hold_ctrl();
    Digital(c.start, c.end);
    EXPECT_EQ(written(), c.stored);
    EXPECT_EQ(VOClast, c.last_after);
  }
}

// An input that has no driver stores nothing: the screen steps happen, and
// the recording keeps its length, also when the range starts behind it.
TEST_F(Recording, InputWithoutDriverLeavesTheLengthAsItWas) {
  struct Case {
    const char* name;
    uint8_t in;     // INsound
    uint16_t port;  // ADPort
  } cases[] = {
      {"device without a driver (code 4)", 4, transfer_test::kConverter},
      {"converter without a port", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    INsound = c.in;
    ADPort = c.port;
    VOClast = 100;
    Digital(1000, 3000);
    EXPECT_EQ(written(), (std::vector<std::pair<uint32_t, uint32_t>>{}));
    EXPECT_EQ(VOClast, 100u);
  }
}

TEST_F(Recording, LeftCtrlStopsAfterWholeSweeps) {
  struct Case {
    uint8_t trace;  // BigOszi
    uint32_t sweep;
  } cases[] = {{1, 638}, {0, 159}, {2, 159}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.trace});
    TearDown();
    SetUp();
    BigOszi = c.trace;
    ctrl_down_after(500 * kNsPerMs);
    Digital(0, VOClength);
    ASSERT_EQ(written().size(), 1u);
    EXPECT_EQ(written()[0].first, 0u);
    EXPECT_EQ(VOClast, written()[0].second);
    EXPECT_EQ(VOClast % c.sweep, 0u) << VOClast;
    EXPECT_GT(VOClast, 0u);
    EXPECT_LT(VOClast, VOClength);
  }
}

// The speaker is off while recording unless "SoundOutput" asks for it, and
// always off with a Sound Blaster Pro as input; afterwards it is on.
TEST_F(Recording, SpeakerAroundTheRecording) {
  struct Case {
    int8_t in;
    uint8_t ton;
    bool off_while_recording;
  } cases[] = {{3, 0, true}, {3, 1, true}, {2, 0, true}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.in} << " Ton " << int{c.ton});
    TearDown();
    SetUp();
    INsound = c.in;
    Ton = c.ton;
    Digital(0, 10);
    const std::vector<LogLine> log = finish_log();
    const auto t = transfer_test::transfers_in(log);
    ASSERT_EQ(t.size(), 1u);
    std::vector<uint8_t> before, after;
    for (size_t i = 0; i < log.size(); ++i) {
      const LogLine& l = log[i];
      if (!is_write(l, kCardCommand) || (l.value != 0xD1 && l.value != 0xD3)) continue;
      (i < t[0].begin ? before : after).push_back(l.value);
    }
    EXPECT_EQ(before, c.off_while_recording ? std::vector<uint8_t>{0xD3} : std::vector<uint8_t>{});
    EXPECT_EQ(after, std::vector<uint8_t>{0xD1});
  }
}

}  // namespace
