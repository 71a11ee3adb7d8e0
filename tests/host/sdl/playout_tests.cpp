#include "host/sdl/playout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace host::sdl {
namespace {

constexpr uint32_t kRate = 48000;
constexpr size_t kBlock = 512;
constexpr size_t kTarget = 896;

std::vector<int16_t> constant_frames(size_t count, int16_t left, int16_t right) {
  std::vector<int16_t> v;
  for (size_t i = 0; i < count; ++i) {
    v.push_back(left);
    v.push_back(right);
  }
  return v;
}

// A sound that starts from silence: its first frame is zero.
std::vector<int16_t> step_frames(size_t count, int16_t left, int16_t right) {
  std::vector<int16_t> v = constant_frames(count, left, right);
  v[0] = v[1] = 0;
  return v;
}

class PlayoutTest : public ::testing::Test {
 protected:
  OutputRing ring{2048};
  // Running ahead of the device, the playout waits for kTarget frames (a
  // device block, here) after running dry.
  Playout playout{ring, kRate, kTarget, 2 * kTarget};

  std::vector<int16_t> block(size_t frames = kBlock) {
    std::vector<int16_t> out(2 * frames, 12345);
    playout.fill(out.data(), frames);
    return out;
  }
  void put(const std::vector<int16_t>& frames) {
    ASSERT_EQ(ring.write(frames.data(), frames.size() / 2), frames.size() / 2);
  }
};

TEST_F(PlayoutTest, AnEmptyRingPlaysSilenceAndTakesNothingUntilTheTargetIsIn) {
  EXPECT_EQ(block(), constant_frames(kBlock, 0, 0));
  put(constant_frames(kTarget - 1, 1000, -1000));
  EXPECT_EQ(block(), constant_frames(kBlock, 0, 0));
  EXPECT_EQ(ring.level(), kTarget - 1) << "short of the target the ring is left alone";
  EXPECT_EQ(playout.dry_frames(), 2 * kBlock);
}

TEST_F(PlayoutTest, ASoundShorterThanTheTargetIsPlayedOnceTheRingStopsGrowing) {
  put(constant_frames(100, 0, 0));
  block();
  put(constant_frames(100, 3000, 3000));
  block();
  EXPECT_EQ(ring.level(), 200u) << "still growing: waiting for the target";
  const std::vector<int16_t> out = block();
  EXPECT_EQ(ring.level(), 0u);
  EXPECT_EQ(out[2 * 99], 0);
  EXPECT_EQ(out[2 * 199], 3000);
  EXPECT_LT(out[2 * 200], 3000) << "then held and decaying";
  EXPECT_GT(out[2 * 200], 2900);
}

TEST_F(PlayoutTest, AResetStartsOverFromSilenceAtThePlainRate) {
  playout.set_trailing(true);
  put(step_frames(2 * kTarget, 20000, 20000));
  block();
  block();
  EXPECT_NE(playout.rate_scale(), 1.0);
  playout.reset();
  EXPECT_EQ(playout.rate_scale(), 1.0);
  playout.set_trailing(false);
  put(constant_frames(kTarget, 5000, 5000));
  const std::vector<int16_t> out = block();
  EXPECT_LT(std::abs(out[0]), 100) << "fades in from silence, not from the level held before";
  EXPECT_GT(out[2 * (kBlock - 1)], 3000) << "on its way to the ring's level";
}

TEST_F(PlayoutTest, TheRingsFramesArePlayedUnchangedFromSilence) {
  std::vector<int16_t> ramp;
  for (size_t i = 0; i < kTarget; ++i) {
    ramp.push_back(static_cast<int16_t>(i));
    ramp.push_back(static_cast<int16_t>(-static_cast<int>(i)));
  }
  put(ramp);
  const std::vector<int16_t> out = block();
  EXPECT_EQ(out, std::vector<int16_t>(ramp.begin(), ramp.begin() + 2 * kBlock));
}

TEST_F(PlayoutTest, ADryRingHoldsTheLastFrameAndLetsItDecaySmoothly) {
  put(step_frames(kTarget, 20000, -8000));
  block();
  // The rest of the ring, then nothing more arrives.
  const std::vector<int16_t> out = block();
  const size_t left_in_ring = kTarget - kBlock;
  EXPECT_EQ(out[2 * (left_in_ring - 1)], 20000);
  EXPECT_EQ(playout.dry_frames(), kBlock - left_in_ring);
  // From there each frame is a little nearer zero: no step, no click.
  int previous = 20000;
  for (size_t i = left_in_ring; i < kBlock; ++i) {
    const int now = out[2 * i];
    EXPECT_LT(now, previous);
    EXPECT_LT(previous - now, 60) << "frame " << i;
    EXPECT_GT(out[2 * i + 1], -8000);
    previous = now;
  }
  // A 20 Hz decay: after 1/20 s the level is down to exp(-2 pi) of it.
  std::vector<int16_t> later;
  for (int b = 0; b < 5; ++b) later = block();
  const double t = static_cast<double>(6 * kBlock - kTarget) / kRate;
  EXPECT_NEAR(later.back() / -8000.0, std::exp(-2 * M_PI * 20 * t), 0.01);
  EXPECT_GT(later[later.size() - 2], 0);
  EXPECT_LT(later[later.size() - 2], 200);
}

TEST_F(PlayoutTest, AfterADrySpellTheNextSoundFadesInFromTheHeldLevel) {
  put(step_frames(kTarget, 20000, 20000));
  block();
  block();  // dry from here, holding near 20000
  const std::vector<int16_t> held = block(64);
  const int held_level = held[2 * 63];
  put(constant_frames(kTarget, -10000, -10000));
  const std::vector<int16_t> out = block();
  // No jump from the held level to -10000: it moves there gradually.
  EXPECT_LT(std::abs(out[0] - held_level), 100);
  for (size_t i = 1; i < kBlock; ++i) {
    ASSERT_LT(std::abs(out[2 * i] - out[2 * (i - 1)]), 100) << "frame " << i;
  }
  EXPECT_LT(out[2 * (kBlock - 1)], out[0]);
  // Later on the ring's frames are played as they are.
  std::vector<int16_t> settled;
  for (int b = 0; b < 8; ++b) {
    put(constant_frames(kBlock, -10000, -10000));
    settled = block();
  }
  EXPECT_NEAR(settled.back(), -10000, 2);
}

// The device takes frames at its own clock, a little faster or slower than
// the machine's; the renderer makes rate * rate_scale frames per second.
// Simulated for about four minutes: the ring holds its level without
// running dry.
void run_against_drift(double device_speed, double& final_scale, double& level_error_frames,
                       uint64_t& dry) {
  OutputRing ring(4096);
  Playout playout(ring, kRate, kBlock, kTarget);
  playout.set_trailing(true);
  std::vector<int16_t> frames = constant_frames(4096, 0, 0);
  ring.write(frames.data(), kTarget);
  double owed = 0.0;
  double levels = 0.0;
  int counted = 0;
  const double block_s = kBlock / (kRate * device_speed);  // device blocks in machine seconds
  for (int i = 0; i < 20'000; ++i) {
    // One block's time of rendering, in 1 ms steps.
    owed += kRate * playout.rate_scale() * block_s;
    const auto whole = static_cast<size_t>(owed);
    ring.write(frames.data(), whole);
    owed -= static_cast<double>(whole);
    if (i >= 15'000) {
      levels += static_cast<double>(ring.level());
      ++counted;
    }
    std::vector<int16_t> out(2 * kBlock);
    playout.fill(out.data(), kBlock);
  }
  final_scale = playout.rate_scale();
  level_error_frames = levels / counted - static_cast<double>(kTarget);
  dry = playout.dry_frames();
}

TEST(PlayoutRate, TheRenderRateFollowsTheDevicesDriftWithinHalfAPercent) {
  struct Case {
    double device_speed;
  };
  for (const Case c : {Case{1.002}, Case{0.997}, Case{1.0}}) {
    double scale = 0;
    double error = 0;
    uint64_t dry = 0;
    run_against_drift(c.device_speed, scale, error, dry);
    EXPECT_NEAR(scale, c.device_speed, 0.0002) << c.device_speed;
    // A proportional nudge settles a little off the target, by about the
    // drift times kCorrectionSeconds: well within the ring's margin.
    EXPECT_LT(std::abs(error), 0.008 * kRate) << c.device_speed;
    EXPECT_EQ(dry, 0u) << c.device_speed;
  }
}

TEST(PlayoutRate, TheNudgeNeverExceedsHalfAPercent) {
  OutputRing ring(8192);
  Playout playout(ring, kRate, kBlock, kTarget);
  playout.set_trailing(true);
  std::vector<int16_t> out(2 * kBlock);
  std::vector<int16_t> frames = constant_frames(8192, 0, 0);
  // Far too full: fewer frames asked for, but no more than 0.5 % fewer.
  ring.write(frames.data(), 8000);
  for (int i = 0; i < 8; ++i) {
    playout.fill(out.data(), kBlock);
    ring.write(frames.data(), kBlock);
  }
  EXPECT_DOUBLE_EQ(playout.rate_scale(), 1.0 - Playout::kMaxRateChange);
  EXPECT_EQ(playout.dry_frames(), 0u);

  // Short of the target, yet still playing: more frames asked for.
  OutputRing low_ring(4096);
  Playout low(low_ring, kRate, kBlock, kTarget);
  low.set_trailing(true);
  low_ring.write(frames.data(), kTarget);
  for (int i = 0; i < 200; ++i) {
    low.fill(out.data(), kBlock);
    low_ring.write(frames.data(), kBlock + 40 - low_ring.level());
  }
  EXPECT_EQ(low.dry_frames(), 0u);
  EXPECT_GT(low.rate_scale(), 1.0 + 0.5 * Playout::kMaxRateChange);
  EXPECT_LE(low.rate_scale(), 1.0 + Playout::kMaxRateChange);
}

TEST(PlayoutRate, AheadOfTheDeviceTheRenderRateIsTheDevicesOwn) {
  OutputRing ring(8192);
  Playout playout(ring, kRate, kBlock, kTarget);
  std::vector<int16_t> out(2 * kBlock);
  std::vector<int16_t> frames = constant_frames(8192, 0, 0);
  // Far fuller than any cushion: not trailing, nothing is nudged.
  ring.write(frames.data(), 8000);
  for (int i = 0; i < 8; ++i) {
    playout.fill(out.data(), kBlock);
    ring.write(frames.data(), kBlock);
  }
  EXPECT_EQ(playout.rate_scale(), 1.0);
  // Trailing nudges; trailing no more goes back to the plain rate.
  playout.set_trailing(true);
  for (int i = 0; i < 8; ++i) {
    playout.fill(out.data(), kBlock);
    ring.write(frames.data(), kBlock);
  }
  EXPECT_LT(playout.rate_scale(), 1.0);
  playout.set_trailing(false);
  playout.fill(out.data(), kBlock);
  EXPECT_EQ(playout.rate_scale(), 1.0);
}

TEST(PlayoutUnderruns, OnlyARingThatRunsDryWhileTheProgramRunsIsAnUnderrun) {
  OutputRing ring(8192);
  Playout playout(ring, kRate, kBlock, kTarget);
  std::vector<int16_t> out(2 * kBlock);
  const std::vector<int16_t> frames = constant_frames(8192, 100, 100);
  const auto play_dry = [&] {
    ring.write(frames.data(), 2 * kBlock);
    for (int i = 0; i < 4; ++i) playout.fill(out.data(), kBlock);
  };
  play_dry();
  EXPECT_EQ(playout.underruns(), 1u) << "dry while the program ran";
  EXPECT_EQ(playout.dry_frames(), 2 * kBlock);
  playout.set_program_waiting(true);
  play_dry();
  EXPECT_EQ(playout.underruns(), 1u) << "dry while the program waited for input";
  playout.set_program_waiting(false);
  // Waiting for the first frames of a sound is no underrun either.
  for (int i = 0; i < 4; ++i) playout.fill(out.data(), kBlock);
  EXPECT_EQ(playout.underruns(), 1u);
}

}  // namespace
}  // namespace host::sdl
