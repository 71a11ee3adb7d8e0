#include "host/sdl/capture_gate.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/host/sdl/fake_sound_world.h"

namespace host::sdl {
namespace {

class CaptureGateTest : public ::testing::Test {
 protected:
  CaptureGateTest() {
    // Ties the fake capture to the fake clock, so frames arrive as wall time passes.
    wall.capture = &capture;
    gate.set_clock(&clock, &stats);
  }

  // The order of these members matters: the clock is built from wall and stats, the gate from the
  // capture's buffer and wall.
  FakeCapture capture{65536};
  FakeWall wall;
  ClockStats stats;
  MachineClock clock{wall, stats};
  CaptureGate gate{capture.buffer, wall};
};

TEST_F(CaptureGateTest, ARecordingStartsWithTheFirstFrameDeliveredAndMissesNone) {
  // The device takes 400 ms to open; the program asks from machine frame
  // 100000 on.
  gate.start_session(1);
  wall.on_time = [&](uint64_t t) {
    // The started flag keeps later calls from starting the session a second time.
    if (!capture.started && t >= 400'000'000) capture.start(1, t);
  };
  for (uint64_t k = 0; k < 3 * kWorldRate; ++k) {
    // The first read ties machine frame 100,000 to frame 0 of the session, so read k must give
    // frame k although the device opened late.
    ASSERT_EQ(number_of(gate.frame(100'000 + k)), k) << "read " << k;
  }
  EXPECT_GT(stats.input_waits(), 100u) << "the reads trailed the capture";
  EXPECT_EQ(gate.timeouts(), 0u);
  EXPECT_EQ(gate.overflows(), 0u);
  // Reads before the session's first frame hold silence and do not wait.
  const uint64_t waits = stats.input_waits();
  EXPECT_EQ(gate.frame(99'000), numbered_float(3 * kWorldRate - 1)) << "the held value";
  EXPECT_EQ(stats.input_waits(), waits);
}

TEST_F(CaptureGateTest, ADeadCaptureTimesOutOnceAndTheSessionHoldsItsLastValue) {
  gate.start_session(1);
  capture.start(1, 0);
  // At 48 frames per ms this is about 2,400 frames, enough for the 2,000 reads checked one by one
  // below.
  capture.stop_ns = 50'000'000;  // unplugged after 50 ms
  testing::internal::CaptureStderr();
  for (uint64_t k = 0; k < 2000; ++k) ASSERT_EQ(number_of(gate.frame(k)), k);
  const uint64_t last = capture.delivered - 1;
  for (uint64_t k = 2000; k <= last; ++k) gate.frame(k);
  const uint64_t before = wall.t;
  EXPECT_EQ(number_of(gate.frame(last + 1)), last) << "held after the timeout";
  EXPECT_GE(wall.t - before, CaptureGate::kFrameTimeoutNs);
  const uint64_t after = wall.t;
  // After the one timeout the session no longer waits: a far later frame gives the same held value
  // and the wall clock stands still.
  EXPECT_EQ(number_of(gate.frame(last + 5000)), last);
  EXPECT_EQ(wall.t, after) << "no second wait";
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "sdl: the sound input delivers nothing; the input holds its last value\n");
  EXPECT_EQ(gate.timeouts(), 1u);

  // A new session starts from silence and waits for its own frames again.
  gate.start_session(2);
  // The stop time must be lifted before the new start, or the second session would deliver nothing
  // either.
  capture.stop_ns = UINT64_MAX;
  capture.start(2, wall.t);
  // The new session is tied afresh: machine frame 900,000 is its frame 0, and 900,010 is therefore
  // frame 10.
  EXPECT_EQ(number_of(gate.frame(900'000)), 0u);
  EXPECT_EQ(number_of(gate.frame(900'010)), 10u);
}

TEST(CaptureGateAsking, AReadWaitsForTheUsersAnswerAndTimesOutFromIt) {
  constexpr uint64_t kNever = UINT64_MAX;
  struct Case {
    const char* what;
    uint64_t answer_ns;    // when the user answers (the device then starts)
    bool delivers;         // the read then gets the session's first frame
    uint64_t min_wait_ns;  // the read waits at least this long
  };
  // The time spent asking doesn't count against the wait for the first frame, which begins at the
  // answer. Without an answer the limit for asking runs out first and the frame limit is added to
  // it.
  const Case cases[] = {
      {"allowed after 10 s", 10'000'000'000, true, 10'000'000'000},
      {"allowed after 5 s, nothing comes", 5'000'000'000, false,
       5'000'000'000 + CaptureGate::kFirstFrameTimeoutNs},
      {"never answered", kNever, false,
       CaptureGate::kAskTimeoutNs + CaptureGate::kFirstFrameTimeoutNs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCapture capture{65536};
    FakeWall wall;
    wall.capture = &capture;
    CaptureGate gate{capture.buffer, wall};
    gate.start_session(1);
    gate.session_asking(1, true);
    wall.on_time = [&](uint64_t t) {
      if (t < c.answer_ns || capture.started) return;
      gate.session_asking(1, false);
      if (c.delivers) {
        capture.start(1, t);
      } else {
        // Marks the capture as started with a stop time of 0, so the answer is given once and no
        // frame follows.
        capture.started = true;
        capture.stop_ns = 0;
      }
    };
    testing::internal::CaptureStderr();
    const float read = gate.frame(7000);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, 0.0f) << "frame 0, or the held silence";
    if (c.delivers) {
      // The first read is 0.0 in either outcome, so it takes a second one to prove that frames
      // really arrive.
      EXPECT_EQ(number_of(gate.frame(7001)), 1u);
    }
    EXPECT_EQ(gate.timeouts(), c.delivers ? 0u : 1u);
    // The gate looks at the answer once per nap.
    EXPECT_GE(wall.t + CaptureGate::kNapNs, c.min_wait_ns);
    EXPECT_LT(wall.t, c.min_wait_ns + 100'000'000) << "and not much longer";
  }
}

TEST(CaptureGateRate, ReadingStartsOnceTheSessionsRateCameWithItsFirstFrames) {
  constexpr uint64_t kNever = UINT64_MAX;
  constexpr uint32_t kOtherwise = 48000;
  struct Case {
    const char* what;
    uint64_t answer_ns;   // the user's answer to the question (0: none asked)
    bool refused;         // the session cannot have the device
    uint64_t opens_ns;    // the device's first block is due a block after this
    uint32_t device_hz;   // the rate its frames come at
    uint32_t rate_hz;     // what the wait returns
    uint64_t min_wait_ns;
    uint64_t max_wait_ns;
  };
  const Case cases[] = {
      {"opens after 300 ms at 44100 Hz", 0, false, 300'000'000, 44100, 44100, 300'000'000,
       400'000'000},
      {"allowed after 5 s, at 22050 Hz", 5'000'000'000, false, 5'000'000'000, 22050, 22050,
       5'000'000'000, 5'100'000'000},
      {"refused", 0, true, kNever, 44100, kOtherwise, 0, 0},
      {"opens and delivers nothing", 0, false, kNever, 44100, kOtherwise,
       CaptureGate::kFirstFrameTimeoutNs, CaptureGate::kFirstFrameTimeoutNs + 100'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCapture capture{65536};
    FakeWall wall;
    wall.capture = &capture;
    CaptureGate gate{capture.buffer, wall};
    gate.start_session(1);
    if (c.refused) gate.session_failed(1);
    if (c.answer_ns) gate.session_asking(1, true);
    wall.on_time = [&](uint64_t t) {
      if (c.answer_ns && t >= c.answer_ns) gate.session_asking(1, false);
      if (!capture.started && t >= c.opens_ns) capture.start(1, t, c.device_hz);
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(gate.await_session_rate(kOtherwise), c.rate_hz);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(wall.t, c.min_wait_ns);
    EXPECT_LE(wall.t, c.max_wait_ns);
    EXPECT_EQ(gate.timeouts(), c.opens_ns == kNever && !c.refused ? 1u : 0u);

    // The program's first read is the session's frame 0, without a second
    // wait; a session without frames holds its silence.
    const uint64_t waited = wall.t;
    const bool delivers = c.opens_ns != kNever;
    EXPECT_EQ(number_of(gate.frame(90'000)), 0u);
    EXPECT_EQ(wall.t, waited);
    EXPECT_EQ(number_of(gate.frame(90'003)), delivers ? 3u : 0u);
    EXPECT_EQ(wall.t, waited) << "no wait after the first";
  }
}

TEST_F(CaptureGateTest, ADeviceThatWouldNotOpenReadsSilenceWithoutWaiting) {
  gate.start_session(1);
  gate.session_failed(1);
  EXPECT_EQ(gate.frame(5000), 0.0f);
  EXPECT_EQ(gate.frame(6000), 0.0f);
  // A failed session is known to bring nothing, so the reads return at once and this isn't counted
  // as a timeout.
  EXPECT_EQ(wall.t, 0u);
  EXPECT_EQ(gate.timeouts(), 0u);
}

TEST_F(CaptureGateTest, AReaderFallenBeyondTheBufferCountsOneOverflow) {
  gate.start_session(1);
  capture.start(1, 0);
  EXPECT_EQ(number_of(gate.frame(0)), 0u);
  wall.pass(2'000'000'000);  // 96000 frames arrive into a buffer of 65536
  // With 96,000 frames sent into 65,536 places, roughly the first 30,000 are overwritten, frame 10
  // among them. The read moves on to the oldest frame still held.
  const float late = gate.frame(10);
  EXPECT_GT(number_of(late), 10u) << "the oldest frame kept";
  // Frame 11 is long gone as well, but it belongs to the same loss and must not raise the count
  // again.
  gate.frame(11);
  EXPECT_EQ(gate.overflows(), 1u);
}

}  // namespace
}  // namespace host::sdl
