#include "host/sdl/quiet_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace host::sdl {
namespace {

constexpr size_t kBlock = 100;

class QuietWatchTest : public ::testing::Test {
 protected:
  QuietWatch watch{350};  // the spell ends within the fourth block
  std::vector<int16_t> silence = std::vector<int16_t>(2 * kBlock, 0);

  // Plays silent blocks; the number of the block that ended the spell
  // (1-based), or 0.
  int blocks_until_quiet(int blocks) {
    for (int b = 1; b <= blocks; ++b) {
      if (watch.played(silence.data(), kBlock, false)) return b;
    }
    return 0;
  }
};

TEST_F(QuietWatchTest, SilenceEndsTheSpellOnceAtItsLength) {
  EXPECT_EQ(blocks_until_quiet(10), 4);
  EXPECT_EQ(blocks_until_quiet(100), 0) << "told once, not at every block after";
}

TEST_F(QuietWatchTest, ASoundingFrameOrAPokeStartsTheSpellOver) {
  EXPECT_EQ(blocks_until_quiet(3), 0);
  std::vector<int16_t> sound = silence;
  sound[2 * kBlock - 1] = 1;  // the last frame's right channel
  EXPECT_FALSE(watch.played(sound.data(), kBlock, false));
  EXPECT_EQ(blocks_until_quiet(3), 0);
  watch.poke();
  EXPECT_TRUE(watch.poked());
  EXPECT_EQ(blocks_until_quiet(3), 0) << "the poke counted as activity";
  EXPECT_FALSE(watch.poked());
  EXPECT_EQ(blocks_until_quiet(10), 2);
  // After it was told, activity makes a new spell possible.
  watch.poke();
  EXPECT_EQ(blocks_until_quiet(10), 5);
}

TEST_F(QuietWatchTest, SilenceFromTheMachineIsNoQuietSpell) {
  // A silent stretch inside a playback: the machine keeps sending frames.
  for (int b = 0; b < 10; ++b) EXPECT_FALSE(watch.played(silence.data(), kBlock, true));
  EXPECT_EQ(blocks_until_quiet(3), 0);
  EXPECT_FALSE(watch.played(silence.data(), kBlock, true));
  EXPECT_EQ(blocks_until_quiet(10), 4) << "counted from the machine's last block";
}

TEST_F(QuietWatchTest, ARestartForgetsTheSpellSoFar) {
  EXPECT_EQ(blocks_until_quiet(3), 0);
  watch.restart();
  EXPECT_EQ(blocks_until_quiet(10), 4);
}

}  // namespace
}  // namespace host::sdl
