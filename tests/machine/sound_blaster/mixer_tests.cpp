/*
 * Treats the mixer first as a file of byte registers behind an index and a data port, then as the
 * source of the settings decoded from them: gains, recording source and filters. Tests write
 * through the two ports or directly with set_reg(), and read the result from reg(), from
 * settings() or from a listener. Register 0 stands apart, since writing it restores the power-on
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "machine/sound_blaster/mixer.h"

namespace machine {
namespace {

TEST(Mixer, PowerOnValues) {
  const Mixer mixer;
  struct Case {
    uint8_t reg;
    uint8_t value;
  };
  // The last two cases, 0x01 and 0xFF, stand for registers that start at zero.
  const Case cases[] = {{0x02, 0x99}, {0x22, 0x99}, {0x32, 0x99}, {0x04, 0x99},
                        {0x2E, 0x99}, {0x08, 0x99}, {0x0A, 0x04}, {0x0C, 0x11},
                        {0x0E, 0x11}, {0x01, 0x00}, {0xFF, 0x00}};
  for (const Case& c : cases) {
    EXPECT_EQ(mixer.reg(c.reg), c.value) << "register " << int(c.reg);
  }
}

TEST(Mixer, IndexSelectsTheRegisterTheDataPortReaches) {
  Mixer mixer;
  mixer.write_index(0x04);
  mixer.write_data(0x5A);
  mixer.write_index(0x2E);
  mixer.write_data(0x3C);
  EXPECT_EQ(mixer.read_index(), 0x2E);
  EXPECT_EQ(mixer.read_data(), 0x3C);
  mixer.write_index(0x04);
  EXPECT_EQ(mixer.read_data(), 0x5A);
  EXPECT_EQ(mixer.reg(0x02), 0x99) << "neighbours untouched";
}

TEST(Mixer, EveryRegisterHoldsAFullByte) {
  Mixer mixer;
  // Starts at 1 because a write to register 0 would reset the others. All are written before any
  // is read, and each gets a different value, so two registers sharing storage would show.
  for (int r = 1; r < 256; ++r) {
    mixer.write_index(static_cast<uint8_t>(r));
    mixer.write_data(static_cast<uint8_t>(r ^ 0xA5));
  }
  for (int r = 1; r < 256; ++r) {
    EXPECT_EQ(mixer.reg(static_cast<uint8_t>(r)), static_cast<uint8_t>(r ^ 0xA5));
  }
}

TEST(Mixer, WritingRegisterZeroRestoresPowerOn) {
  Mixer mixer;
  mixer.write_index(0x02);
  mixer.write_data(0x00);
  mixer.write_index(0x0C);
  mixer.write_data(0x3F);
  mixer.write_index(0x00);
  mixer.write_data(0x00);
  EXPECT_EQ(mixer.reg(0x02), 0x99);
  EXPECT_EQ(mixer.reg(0x0C), 0x11);
}

// The settings the renderer and the input act on.

double db(double gain) { return 20.0 * std::log10(gain); }

TEST(MixerSettings, LevelsAreUnityAtTheTopAndAbout3DbAStepBelow) {
  Mixer mixer;
  // The high half is left and the low half right: 15 gives unity, and 7 lies eight steps of 3 dB
  // below it, hence -24 dB.
  mixer.set_reg(0x04, 0xF7);
  mixer.set_reg(0x0A, 0x07);
  MixSettings mix = mixer.settings();
  EXPECT_EQ(mix.voice.left, 1.0) << "15 is exact unity";
  EXPECT_NEAR(db(mix.voice.right), -24.0, 0.01);
  EXPECT_EQ(mix.microphone, 1.0) << "microphone 7 is exact unity";
  // Level 0 is left out because it is silence, which has no finite value in dB.
  for (unsigned level = 1; level < 15; ++level) {
    EXPECT_NEAR(db(volume_gain(level, 15)) - db(volume_gain(level + 1, 15)), -3.0, 0.01);
  }
  mixer.set_reg(0x04, 0x0F);
  // Microphone level 3 is four steps below its top of 7, hence -12 dB.
  mixer.set_reg(0x0A, 0x03);
  mix = mixer.settings();
  EXPECT_EQ(mix.voice.left, 0.0) << "0 is silent";
  EXPECT_NEAR(db(mix.microphone), -12.0, 0.01);
  mixer.set_reg(0x0A, 0x08);
  EXPECT_EQ(mixer.settings().microphone, 0.0) << "only bits 0-2 count";
}

TEST(MixerSettings, MasterIsTheRegisterWrittenLast) {
  Mixer mixer;
  mixer.write_index(0x02);
  mixer.write_data(0xF0);
  EXPECT_EQ(mixer.settings().master.left, 1.0);
  EXPECT_EQ(mixer.settings().master.right, 0.0);
  mixer.write_index(0x32);
  mixer.write_data(0x0F);
  EXPECT_EQ(mixer.settings().master.left, 0.0);
  EXPECT_EQ(mixer.settings().master.right, 1.0);
  mixer.write_index(0x22);
  mixer.write_data(0xFF);
  EXPECT_EQ(mixer.settings().master.left, 1.0);
  EXPECT_EQ(mixer.settings().master.right, 1.0);
  mixer.write_index(0x04);
  mixer.write_data(0x00);
  EXPECT_EQ(mixer.settings().master.left, 1.0) << "other registers leave the choice";
  mixer.write_index(0x02);
  mixer.write_data(0x33);
  // Level 3 is twelve steps below 15.
  EXPECT_NEAR(db(mixer.settings().master.left), -36.0, 0.01);
}

TEST(MixerSettings, InputAndOutputSettingBits) {
  struct Case {
    uint8_t input;
    InputSource source;
    bool filter, high;
  };
  // Bits 1 and 2 choose the source, where both 0 and 2 mean the microphone. Bit 3 selects the
  // higher filter frequency and bit 5 switches the filter off. The last case shows that the
  // frequency is still reported with the filter off.
  const Case cases[] = {
      {0x11, InputSource::kMicrophone, true, false}, {0x15, InputSource::kMicrophone, true, false},
      {0x13, InputSource::kCd, true, false},         {0x17, InputSource::kLine, true, false},
      {0x19, InputSource::kMicrophone, true, true},  {0x31, InputSource::kMicrophone, false, false},
      {0x3F, InputSource::kLine, false, true}};
  Mixer mixer;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.input));
    mixer.set_reg(0x0C, c.input);
    const MixSettings mix = mixer.settings();
    EXPECT_EQ(mix.source, c.source);
    EXPECT_EQ(mix.input_filter, c.filter);
    EXPECT_EQ(mix.input_filter_high, c.high);
    EXPECT_EQ(mix.input_filter_hz(), c.high ? 8800.0 : 3200.0);
  }
  EXPECT_TRUE(mixer.settings().output_filter);
  mixer.set_reg(0x0E, 0x31);
  EXPECT_FALSE(mixer.settings().output_filter);
}

TEST(MixerSettings, TwoSidedSourcesRecordTheMeanOfTheirGains) {
  Mixer mixer;
  // Left is at unity and right is silent, so the mean is 0.5. Source line takes its gain from
  // register 0x2E, source CD from 0x08.
  mixer.set_reg(0x2E, 0xF0);
  mixer.set_reg(0x0C, 0x17);
  EXPECT_EQ(mixer.settings().source_gain().mean(), 0.5);
  mixer.set_reg(0x08, 0xFD);
  mixer.set_reg(0x0C, 0x13);
  EXPECT_NEAR(mixer.settings().source_gain().mean(), (1.0 + volume_gain(13, 15)) / 2, 1e-12);
}

TEST(MixerSettings, EveryChangeReachesTheListener) {
  Mixer mixer;
  std::vector<MixSettings> seen;
  mixer.on_change([&seen](const MixSettings& mix) { seen.push_back(mix); });
  ASSERT_EQ(seen.size(), 1u) << "the listener hears the settings in force at once";
  mixer.write_index(0x0E);
  mixer.write_data(0x31);
  // Two calls so far: one on attaching and one for the data write. Selecting the index is not a
  // change.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen.back().output_filter);
  mixer.write_index(0x00);
  mixer.write_data(0x00);
  // Looks only at the latest settings, so how many calls a reset makes is left open.
  EXPECT_TRUE(seen.back().output_filter) << "a reset is a change too";
}

}  // namespace
}  // namespace machine
