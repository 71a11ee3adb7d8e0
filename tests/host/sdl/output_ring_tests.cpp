/*
 * Checks the ring of stereo frames between a writer and a reader, on one thread. Counts are in
 * frames while the vectors hold two samples for each, hence the factors of 2. Several tests first
 * write and read some frames, because an empty ring keeps its place in the storage and the next
 * write then starts further along. Both ways of dropping silence are checked for what they keep as
 * well as for what they remove.
 */
#include "host/sdl/output_ring.h"

#include <gtest/gtest.h>

#include <vector>

namespace host::sdl {
namespace {

// Left counts up from first and right is its negative, so a lost, repeated or channel-swapped
// frame shows in a comparison; from 5, two frames are 5, -5, 6, -6.
std::vector<int16_t> frames_from(int first, size_t count) {
  std::vector<int16_t> v;
  for (size_t i = 0; i < count; ++i) {
    v.push_back(static_cast<int16_t>(first + i));
    v.push_back(static_cast<int16_t>(-(first + static_cast<int>(i))));
  }
  return v;
}

TEST(OutputRing, FramesComeOutInOrderAcrossTheEndOfTheStorage) {
  OutputRing ring(100);  // storage of 128 frames
  int next_in = 0;
  int next_out = 0;
  // Uneven writes and reads wrap round the storage many times.
  for (int round = 0; round < 50; ++round) {
    // From 37 to 59 frames, under the limit of 100, so each write fits whole into the ring the
    // last round emptied.
    const size_t n = 37 + round % 23;
    const std::vector<int16_t> in = frames_from(next_in, n);
    ASSERT_EQ(ring.write(in.data(), n), n);
    next_in += static_cast<int>(n);
    EXPECT_EQ(ring.level(), static_cast<size_t>(next_in - next_out));
    std::vector<int16_t> out(2 * n);
    ASSERT_EQ(ring.read(out.data(), n), n);
    EXPECT_EQ(out, frames_from(next_out, n)) << "round " << round;
    next_out += static_cast<int>(n);
  }
  EXPECT_EQ(ring.level(), 0u);
}

TEST(OutputRing, AWriteBeyondTheLimitKeepsWhatFitsAndReadsTakeWhatIsThere) {
  OutputRing ring(100);
  const std::vector<int16_t> in = frames_from(0, 150);
  // The limit is the 100 asked for, not the larger storage.
  EXPECT_EQ(ring.write(in.data(), 150), 100u);
  EXPECT_EQ(ring.level(), 100u);
  EXPECT_EQ(ring.write(in.data(), 1), 0u);
  std::vector<int16_t> out(2 * 150);
  EXPECT_EQ(ring.read(out.data(), 150), 100u);
  out.resize(200);
  EXPECT_EQ(out, frames_from(0, 100));
  EXPECT_EQ(ring.read(out.data(), 10), 0u);
  EXPECT_EQ(ring.write(nullptr, 0), 0u);
}

TEST(OutputRing, OnlyARingOfSilenceIsDiscarded) {
  OutputRing ring(100);
  const std::vector<int16_t> silence(2 * 90, 0);
  std::vector<int16_t> out(2 * 90);
  // Wrapped round the storage's end, to see every waiting frame is looked at.
  ring.write(silence.data(), 90);
  ring.read(out.data(), 90);
  ring.write(silence.data(), 60);
  EXPECT_TRUE(ring.discard_if_silent());
  EXPECT_EQ(ring.level(), 0u);

  std::vector<int16_t> sound = silence;
  // Index 101 is the right sample of frame 50, so a check of left samples alone would miss it.
  sound[2 * 50 + 1] = -1;  // one sample of one frame, past the storage's end
  ring.write(sound.data(), 60);
  EXPECT_FALSE(ring.discard_if_silent());
  ASSERT_EQ(ring.level(), 60u);
  ASSERT_EQ(ring.read(out.data(), 60), 60u);
  EXPECT_EQ(out[2 * 50 + 1], -1);
  EXPECT_TRUE(ring.discard_if_silent()) << "an empty ring";
}

TEST(OutputRing, OnlyTheSilenceAtTheFrontIsTrimmed) {
  OutputRing ring(16);
  const std::vector<int16_t> frames = {0, 0, 0, 0, 0, 5, 0, 0, 7, 7};
  // Wrapped around the storage's end, to see both stretches.
  std::vector<int16_t> filler(2 * 12, 1);
  ring.write(filler.data(), 12);
  std::vector<int16_t> out(2 * 12);
  ring.read(out.data(), 12);
  ring.write(frames.data(), 5);
  // The third frame is 0 on the left but 5 on the right, so trimming stops there, and the silent
  // frame after it stays.
  EXPECT_EQ(ring.trim_leading_silence(), 2u);
  // Trimmed frames count as taken: 12 read and 2 trimmed.
  EXPECT_EQ(ring.taken(), 14u);
  ASSERT_EQ(ring.read(out.data(), 16), 3u);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 6),
            (std::vector<int16_t>{0, 5, 0, 0, 7, 7}));
  ring.write(frames.data(), 2);
  EXPECT_EQ(ring.trim_leading_silence(), 2u) << "all silence: all of it";
  EXPECT_EQ(ring.level(), 0u);
}

}  // namespace
}  // namespace host::sdl
