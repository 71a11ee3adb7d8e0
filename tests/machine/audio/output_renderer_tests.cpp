// The rendered output: held levels, their time-weighted average per frame,
// the speaker switch, the card's gains and output filter, the DC blocker,
// and the output's position in machine time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "machine/audio/machine_audio.h"
#include "tests/machine/audio/audio_fakes.h"

namespace machine {
namespace {

using audio_test::amplitude_at;
using audio_test::CollectingOutput;

constexpr double kFrameNs = 1e9 / 48000;
const double kDcPole = std::exp(-2 * 3.141592653589793 * 20.0 / 48000);

MixSettings unity_without_filter() {
  MixSettings mix;
  mix.output_filter = false;
  return mix;
}

class Rendering : public ::testing::Test {
 protected:
  Rendering() { audio.attach(&out, nullptr); }
  void at(uint64_t t_ns) {
    clock_ns = t_ns;
    audio.tick();
  }
  void card_at_unity() {
    audio.set_mix(unity_without_filter());
    audio.card_speaker(true);
  }
  // A 1 kHz square between levels 64 and 192 on the card for one second.
  std::vector<double> square_wave(const MixSettings& mix) {
    audio.set_mix(mix);
    audio.card_speaker(true);
    for (int half = 0; half < 2000; ++half) {
      at(half * 500'000ull);
      audio.card_level(half % 2 ? 64 : 192);
    }
    at(1'000'000'000);
    audio.flush();
    return out.channel(0);
  }

  uint64_t clock_ns = 0;
  MachineAudio audio{[this] { return clock_ns; }};
  CollectingOutput out;
};

TEST_F(Rendering, HeldLevelStartsAtItsValueAndFadesOutWithoutAThump) {
  card_at_unity();
  audio.card_level(200);
  at(2'000'000'000);
  audio.flush();
  ASSERT_EQ(out.frames(), 96000u);
  // At unity a level b is (b - 128) * 256; the DC blocker lets the step
  // through at once and then takes the offset away.
  EXPECT_EQ(out.left(0), (200 - 128) * 256);
  EXPECT_EQ(out.right(0), (200 - 128) * 256);
  EXPECT_NEAR(out.left(1), (200 - 128) * 256 * kDcPole, 1.0);
  EXPECT_LT(std::abs(out.left(48000)), 1);
  EXPECT_EQ(out.left(95999), 0);
}

TEST_F(Rendering, FrameIsTheTimeWeightedAverageOfTheLevel) {
  // The D/A converter is heard at unity with no filter: the average shows.
  audio.converter_level(128);
  at(static_cast<uint64_t>(kFrameNs / 4));
  audio.converter_level(228);
  at(static_cast<uint64_t>(kFrameNs * 1.5));
  audio.converter_level(28);
  at(static_cast<uint64_t>(kFrameNs * 3));
  audio.flush();
  ASSERT_EQ(out.frames(), 3u);
  const double frame0 = 0.75 * 100 * 256;
  EXPECT_NEAR(out.left(0), frame0, 1.0);
  const double frame1 = 0.5 * 100 * 256 + 0.5 * -100 * 256;
  EXPECT_NEAR(out.left(1), frame1 - frame0 + kDcPole * frame0, 1.0);
}

TEST_F(Rendering, FrameZeroStartsAtMachineTimeZeroAndOnlyWholeFramesAreRendered) {
  at(999'999'999);
  audio.flush();
  EXPECT_EQ(out.frames(), 47999u);
  at(1'000'000'000);
  audio.flush();
  EXPECT_EQ(out.frames(), 48000u);
  at(1'000'010'000);
  audio.flush();
  EXPECT_EQ(out.frames(), 48000u) << "no frame before its end has passed";
  // tick() renders about once per millisecond of machine time.
  const size_t before = out.frames();
  at(1'000'500'000);
  EXPECT_EQ(out.frames(), before);
  at(1'002'000'000);
  EXPECT_EQ(out.frames(), 48096u);
}

TEST_F(Rendering, SpeakerOffMutesButTheLevelIsHeld) {
  // Speaker off from the start, level set, speaker on after half a second:
  // the same as setting the level at that moment with the speaker on.
  audio.set_mix(unity_without_filter());
  audio.card_level(50);
  at(100'000'000);
  audio.card_level(90);
  at(500'000'000);
  audio.card_speaker(true);
  at(1'000'000'000);
  audio.flush();
  const std::vector<int16_t> switched = out.samples;
  for (size_t f = 0; f < 24000; ++f) ASSERT_EQ(switched[2 * f], 0) << "muted at frame " << f;
  EXPECT_EQ(switched[2 * 24000], (90 - 128) * 256);

  uint64_t clock2 = 0;
  MachineAudio other([&clock2] { return clock2; });
  CollectingOutput out2;
  other.attach(&out2, nullptr);
  other.set_mix(unity_without_filter());
  other.card_speaker(true);
  clock2 = 500'000'000;
  other.card_level(90);
  clock2 = 1'000'000'000;
  other.flush();
  EXPECT_EQ(out2.samples, switched);
}

TEST_F(Rendering, CardAtTopLevelsIsExactlyTheConverterAtUnity) {
  // The same square on the card (voice 15, master 15, filter off) and on the
  // D/A converter gives the same frames, bit for bit.
  const std::vector<double> card = square_wave(unity_without_filter());
  uint64_t clock2 = 0;
  MachineAudio other([&clock2] { return clock2; });
  CollectingOutput out2;
  other.attach(&out2, nullptr);
  for (int half = 0; half < 2000; ++half) {
    clock2 = half * 500'000ull;
    other.tick();
    other.converter_level(half % 2 ? 64 : 192);
  }
  clock2 = 1'000'000'000;
  other.flush();
  EXPECT_EQ(out2.channel(0), card);
  EXPECT_EQ(out2.channel(1), out.channel(1));
}

TEST_F(Rendering, VoiceAndMasterScaleEachSide) {
  MixSettings mix = unity_without_filter();
  mix.voice = {1.0, volume_gain(11, 15)};   // right 12 dB down
  mix.master = {volume_gain(13, 15), 1.0};  // left 6 dB down
  audio.set_mix(mix);
  audio.card_speaker(true);
  audio.card_level(228);
  at(kFrameNs + 1);
  audio.flush();
  EXPECT_NEAR(out.left(0), 25600 * volume_gain(13, 15), 1.0);
  EXPECT_NEAR(out.right(0), 25600 * volume_gain(11, 15), 1.0);
  EXPECT_NEAR(out.left(0), 25600 / std::pow(10.0, 6.0 / 20), 1.0);
}

TEST_F(Rendering, OutputFilterTakesTheHarmonicsOfA1kHzSquare) {
  MixSettings with_filter;  // the mixer's filter on, everything at unity
  const std::vector<double> filtered = square_wave(with_filter);
  out.samples.clear();
  clock_ns = 0;
  MachineAudio plain_audio([this] { return clock_ns; });
  CollectingOutput plain_out;
  plain_audio.attach(&plain_out, nullptr);
  plain_audio.set_mix(unity_without_filter());
  plain_audio.card_speaker(true);
  for (int half = 0; half < 2000; ++half) {
    clock_ns = half * 500'000ull;
    plain_audio.card_level(half % 2 ? 64 : 192);
    plain_audio.tick();
  }
  clock_ns = 1'000'000'000;
  plain_audio.flush();
  const std::vector<double> plain = plain_out.channel(0);
  ASSERT_EQ(plain.size(), filtered.size());

  // 900 whole periods after the start has settled.
  const std::vector<double> a(plain.begin() + 4800, plain.begin() + 4800 + 43200);
  const std::vector<double> b(filtered.begin() + 4800, filtered.begin() + 4800 + 43200);
  const auto db = [&](double f) {
    return 20 * std::log10(amplitude_at(b, f, 48000) / amplitude_at(a, f, 48000));
  };
  EXPECT_GT(amplitude_at(a, 5000, 48000), 0.15 * amplitude_at(a, 1000, 48000))
      << "the square has its 5th harmonic";
  // A second-order Butterworth low-pass at 3.2 kHz: |H|^2 = 1 / (1 + (f/fc)^4).
  EXPECT_NEAR(db(1000), 0.0, 0.2) << "the fundamental passes";
  EXPECT_NEAR(db(3000), -2.5, 0.3);
  EXPECT_NEAR(db(5000), -8.8, 0.5);
  EXPECT_NEAR(db(7000), -14.8, 0.5);
}

TEST_F(Rendering, ChangesBeyondTheListAreAllRendered) {
  // 5000 changes before a single render give what a render after each does.
  card_at_unity();
  for (int i = 0; i < 5000; ++i) {
    clock_ns = i * 45'351ull;
    audio.card_level(static_cast<uint8_t>(i * 37));
  }
  clock_ns = 5000 * 45'351ull;
  audio.flush();

  uint64_t clock2 = 0;
  MachineAudio other([&clock2] { return clock2; });
  CollectingOutput out2;
  other.attach(&out2, nullptr);
  other.set_mix(unity_without_filter());
  other.card_speaker(true);
  for (int i = 0; i < 5000; ++i) {
    clock2 = i * 45'351ull;
    other.card_level(static_cast<uint8_t>(i * 37));
    other.flush();
  }
  clock2 = 5000 * 45'351ull;
  other.flush();
  EXPECT_EQ(out2.samples, out.samples);
  EXPECT_EQ(out.frames(), static_cast<size_t>(5000 * 45'351ull / kFrameNs));
}

TEST(RenderingAcrossASkip, SpanIsNotRenderedAndTheFadeRunsOnThroughIt) {
  // 10 ms of a step (480 frames), then a skip; the DC blocker's fade of the
  // step goes on as if the held level had played through the skip, so the
  // first frame after it is where that fade had got to, with no new step.
  struct Case {
    uint64_t skip_ns;
    uint64_t skipped_frames;
  };
  for (const Case c : {Case{10'000'000, 480}, Case{5'000'000'000, 240'000}}) {
    SCOPED_TRACE(c.skip_ns);
    uint64_t clock_ns = 0;
    CollectingOutput out;
    MachineAudio local([&clock_ns] { return clock_ns; });
    local.attach(&out, nullptr);
    local.set_mix(unity_without_filter());
    local.card_speaker(true);
    local.card_level(160);
    clock_ns = 10'000'000;
    local.flush();
    ASSERT_EQ(out.frames(), 480u);
    clock_ns += c.skip_ns;
    local.skip_to(clock_ns);
    clock_ns += 10'000'000;
    local.flush();
    EXPECT_EQ(out.frames(), 960u) << "only the 10 ms before and after the skip";
    const double faded =
        out.left(479) * std::pow(kDcPole, static_cast<double>(c.skipped_frames + 1));
    EXPECT_NEAR(out.left(480), faded, 1.5);
    EXPECT_NEAR(out.left(481), faded * kDcPole, 1.5);
  }
}

TEST_F(Rendering, RateScaleSetsTheFramesPerMachineSecond) {
  out.scale = 1.005;
  at(1'000'001'000);
  audio.flush();
  EXPECT_EQ(out.frames(), 48240u);
}

TEST(RenderingWithoutOutput, LevelsAreFollowedForALaterOutput) {
  uint64_t clock_ns = 0;
  MachineAudio audio([&clock_ns] { return clock_ns; });
  audio.set_mix(unity_without_filter());
  audio.card_speaker(true);
  audio.card_level(192);
  clock_ns = 3'000'000'000;
  audio.flush();
  CollectingOutput out;
  audio.attach(&out, nullptr);
  clock_ns += 1'000'000;
  audio.flush();
  ASSERT_EQ(out.frames(), 48u) << "the output starts when it is attached";
  EXPECT_EQ(out.left(0), 64 * 256);
}

}  // namespace
}  // namespace machine
