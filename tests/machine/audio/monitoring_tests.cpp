// Listening to the input: only while the program keeps reading it (a read
// at least every 0.1 s) with the card's speaker on; the host's input is
// told when reading starts and when it has stopped for a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "machine/audio/machine_audio.h"
#include "tests/machine/audio/audio_fakes.h"

namespace machine {
namespace {

using audio_test::CollectingOutput;
using audio_test::ListInput;
using audio_test::rms;
using audio_test::sine;

class Monitoring : public ::testing::Test {
 protected:
  Monitoring() {
    audio.attach(&out, &input);
    MixSettings mix;
    mix.output_filter = false;
    audio.set_mix(mix);
  }
  void at(uint64_t t_ns) {
    clock_ns = t_ns;
    audio.tick();
  }
  // Reads the card's input every 100 us from `from_ns` until `to_ns`.
  void read_from(uint64_t from_ns, uint64_t to_ns) {
    for (uint64_t t = from_ns; t < to_ns; t += 100'000) {
      at(t);
      (void)audio.card_input();
    }
  }
  // RMS of the left channel between two machine times.
  double level(double from_s, double to_s) {
    return rms(out.channel(0), static_cast<size_t>(from_s * 48000),
               static_cast<size_t>(to_s * 48000));
  }

  uint64_t clock_ns = 0;
  CollectingOutput out;
  ListInput input{48000, sine(0.5, 1000, 48000, 48000 * 6)};
  MachineAudio audio{[this] { return clock_ns; }};
};

TEST_F(Monitoring, ReadInputIsHeardWhileTheProgramReadsItWithTheSpeakerOn) {
  audio.card_speaker(true);
  at(500'000'000);
  EXPECT_EQ(input.reads, 0) << "an idle input is never touched";
  read_from(500'000'000, 1'000'000'000);
  at(1'900'000'000);
  EXPECT_EQ(input.activity, std::vector<bool>{true}) << "read within the last second";
  at(3'000'000'000);
  audio.flush();
  const double full = 0.5 * 32768 / std::sqrt(2.0);
  EXPECT_LT(level(0.0, 0.5), 1.0);
  EXPECT_NEAR(level(0.6, 1.0), full, 0.02 * full);
  // After the last read and 0.1 s, only the DC blocker's tail of the cut.
  EXPECT_LT(level(1.2, 3.0), 1.0) << "no more once the reads have stopped";
  EXPECT_EQ(input.activity, (std::vector<bool>{true, false}));
  EXPECT_FALSE(audio.input_active());
}

TEST_F(Monitoring, SpeakerSwitchedOnAfterARecordingPlaysNoInput) {
  // The editor records with the speaker off and switches it on at the end.
  read_from(0, 1'000'000'000);
  audio.card_speaker(true);
  at(2'000'000'000);
  audio.flush();
  EXPECT_LT(level(0.0, 2.0), 1.0);
}

TEST_F(Monitoring, APauseInReadingIsNotHeard) {
  audio.card_speaker(true);
  read_from(0, 500'000'000);
  read_from(800'000'000, 1'200'000'000);
  audio.flush();
  EXPECT_GT(level(0.1, 0.5), 1000.0);
  EXPECT_LT(level(0.65, 0.79), 1.0);
  EXPECT_GT(level(0.85, 1.15), 1000.0);
  EXPECT_EQ(input.activity, std::vector<bool>{true}) << "the capture stays open over a pause";
}

TEST_F(Monitoring, SpeakerOffKeepsTheInputSilent) {
  read_from(0, 1'000'000'000);
  at(1'500'000'000);
  audio.flush();
  EXPECT_LT(level(0.0, 1.45), 1.0);
  EXPECT_EQ(input.activity, std::vector<bool>{true}) << "still read within the last second";
  audio.card_speaker(true);
  at(1'600'000'000);
  audio.flush();
  EXPECT_LT(level(1.0, 1.6), 1.0) << "switched on, but no read since";
  read_from(1'600'000'000, 1'800'000'000);
  audio.flush();
  EXPECT_GT(level(1.65, 1.75), 1000.0) << "read with the speaker on";
}

TEST_F(Monitoring, SourceVolumeAndMasterSetTheLevelHeard) {
  MixSettings mix;
  mix.output_filter = false;
  mix.source = InputSource::kLine;
  mix.line = {volume_gain(13, 15), 1.0};    // left 6 dB down
  mix.master = {1.0, volume_gain(11, 15)};  // right 12 dB down
  audio.set_mix(mix);
  audio.card_speaker(true);
  read_from(0, 1'000'000'000);
  audio.flush();
  const double full = 0.5 * 32768 / std::sqrt(2.0);
  EXPECT_NEAR(level(0.2, 0.9), full * volume_gain(13, 15), 0.02 * full);
  EXPECT_NEAR(rms(out.channel(1), 9600, 43200), full * volume_gain(11, 15), 0.02 * full);

  mix.source = InputSource::kCd;
  audio.set_mix(mix);
  read_from(1'000'000'000, 1'500'000'000);
  audio.flush();
  EXPECT_LT(level(1.1, 1.45), 1.0) << "the CD input has no signal";
}

TEST_F(Monitoring, ConverterReadsAlsoCountAsReading) {
  audio.card_speaker(true);
  for (uint64_t t = 0; t < 500'000'000; t += 100'000) {
    at(t);
    (void)audio.converter_input();
  }
  audio.flush();
  EXPECT_GT(level(0.1, 0.45), 1000.0);
  EXPECT_EQ(input.activity, std::vector<bool>{true});
}

TEST_F(Monitoring, AnotherSpellOfReadingStartsWithItsFirstRead) {
  audio.card_speaker(true);
  read_from(0, 100'000'000);
  at(5'000'000'000);
  read_from(5'000'000'000, 5'100'000'000);
  at(5'200'000'000);
  audio.flush();
  EXPECT_EQ(input.activity, (std::vector<bool>{true, false, true}));
  EXPECT_LT(level(0.3, 4.99), 1.0) << "nothing between the spells";
  EXPECT_GT(level(5.01, 5.2), 1000.0);
}

}  // namespace
}  // namespace machine
