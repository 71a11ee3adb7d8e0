#include "host/sdl/capture_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace host::sdl {
namespace {

constexpr uint32_t kRate = 48000;
constexpr int64_t kDelay = 1200;  // 25 ms
constexpr int64_t kBand = 240;    // 5 ms

// Frame n of the test signal: its number, so a read tells which frame it was.
float numbered(uint64_t n) { return static_cast<float>(n) / 1e6f; }
uint64_t number_of(float v) { return static_cast<uint64_t>(std::llround(v * 1e6)); }

class CaptureBufferTest : public ::testing::Test {
 protected:
  CaptureBuffer buffer{kRate, 16384};
  uint64_t pushed = 0;

  void push(size_t frames) {
    std::vector<float> block;
    for (size_t i = 0; i < frames; ++i) block.push_back(numbered(pushed + i));
    buffer.push(block.data(), frames);
    pushed += frames;
  }
};

TEST_F(CaptureBufferTest, NothingArrivedYetReadsSilence) {
  EXPECT_EQ(buffer.frame(0), 0.0f);
  EXPECT_EQ(buffer.frame(5000), 0.0f);
}

TEST_F(CaptureBufferTest, TheFirstFramesAnchorMachineTime25MsBehindTheNewest) {
  push(4800);
  EXPECT_EQ(number_of(buffer.frame(1000)), 4800u - kDelay);
  // From there machine frames map one to one.
  EXPECT_EQ(number_of(buffer.frame(1001)), 4800u - kDelay + 1);
  EXPECT_EQ(number_of(buffer.frame(1100)), 4800u - kDelay + 100);
  EXPECT_EQ(buffer.last_delay_frames(), kDelay - 100);
}

TEST_F(CaptureBufferTest, ShortOfFramesTheLastOneIsHeld) {
  push(2048);
  const uint64_t first = number_of(buffer.frame(0));
  EXPECT_EQ(first, 2048u - kDelay);
  // Machine time runs on past the newest frame: the last one read holds.
  EXPECT_EQ(number_of(buffer.frame(kDelay - 1)), 2047u);
  EXPECT_EQ(number_of(buffer.frame(kDelay)), 2047u);
  EXPECT_EQ(number_of(buffer.frame(kDelay + 300)), 2047u);
  // More arrives: reading goes on where the mapping says.
  push(2048);
  EXPECT_EQ(number_of(buffer.frame(kDelay + 400)), 2048u + 400);
}

TEST_F(CaptureBufferTest, TheMappingFollowsADevicesDriftSlowly) {
  // The device delivers 0.3 % faster than machine time asks, in blocks of
  // 512 frames; without following, the delay would grow by 90 ms in 30 s.
  struct Case {
    double device_speed;
  };
  for (const Case c : {Case{1.003}, Case{0.997}}) {
    CaptureBuffer drifting(kRate, 16384);
    uint64_t delivered = 0;
    double due = 0.0;
    std::vector<float> block(512, 0.25f);
    int64_t smallest = INT64_MAX;
    int64_t largest = INT64_MIN;
    uint64_t previous_frame_number = 0;
    for (uint64_t index = 0; index < 30ull * kRate; index += 4) {  // a read every 4 frames
      due += 4 * c.device_speed;
      while (due - static_cast<double>(delivered) >= 512) {
        drifting.push(block.data(), 512);
        delivered += 512;
      }
      drifting.frame(index);
      if (index > 2ull * kRate) {
        smallest = std::min(smallest, drifting.last_delay_frames());
        largest = std::max(largest, drifting.last_delay_frames());
      }
      // The device frame read never moves by more than a step per read
      // beyond the 4 frames machine time moved.
      const uint64_t frame_number = delivered - static_cast<uint64_t>(drifting.last_delay_frames());
      if (index > 0 && delivered > 2048) {
        EXPECT_LE(frame_number - previous_frame_number, 5u) << index;
        EXPECT_GE(frame_number - previous_frame_number, 3u) << index;
      }
      previous_frame_number = frame_number;
    }
    // Within the band around 25 ms, give or take the block the device
    // delivers at once.
    EXPECT_GE(smallest, kDelay - kBand - 512) << c.device_speed;
    EXPECT_LE(largest, kDelay + kBand + 512) << c.device_speed;
  }
}

TEST_F(CaptureBufferTest, ANewSessionStartsFromSilenceAndAnchorsAgain) {
  push(4800);
  EXPECT_NE(buffer.frame(1000), 0.0f);
  buffer.restart();
  pushed = 0;
  EXPECT_EQ(buffer.frame(1001), 0.0f);
  push(4800);
  EXPECT_EQ(number_of(buffer.frame(90'000)), 4800u - kDelay);
}

TEST_F(CaptureBufferTest, ALongGapInTheDeliveryIsNotFollowedButSetAnew) {
  push(4800);
  buffer.frame(1000);
  // Machine time runs 1 s on while the device delivers nothing, then it
  // delivers again: the delay is set anew instead of being walked back.
  uint64_t held = 0;
  for (uint64_t index = 1000; index < 49'000; index += 100) held = number_of(buffer.frame(index));
  EXPECT_EQ(held, 4700u) << "while nothing arrives the last frame read holds";
  for (int b = 0; b < 10; ++b) push(4800);
  EXPECT_EQ(number_of(buffer.frame(49'000)), pushed - kDelay);
  EXPECT_EQ(number_of(buffer.frame(49'001)), pushed - kDelay + 1);
}

}  // namespace
}  // namespace host::sdl
