#include <gtest/gtest.h>

#include "machine/sound_blaster/dsp.h"

namespace machine {
namespace {

Dsp reset_dsp() {
  Dsp dsp;
  dsp.write_reset(1);
  dsp.write_reset(0);
  (void)dsp.read_data();
  return dsp;
}

TEST(Dsp, ResetAnswersOnlyAfterTheLineFalls) {
  Dsp dsp;
  EXPECT_EQ(dsp.read_status() & 0x80, 0);
  dsp.write_reset(1);
  EXPECT_EQ(dsp.read_status() & 0x80, 0) << "no answer while the line is held";
  dsp.write_reset(0);
  EXPECT_NE(dsp.read_status() & 0x80, 0);
  EXPECT_EQ(dsp.read_data(), Dsp::kResetAnswer);
  EXPECT_EQ(dsp.read_status() & 0x80, 0) << "reading takes the byte";
}

TEST(Dsp, WritingZeroWithoutRaisingTheLineGivesNoAnswer) {
  Dsp dsp;
  dsp.write_reset(0);
  EXPECT_EQ(dsp.read_status() & 0x80, 0);
  EXPECT_NE(dsp.read_data(), Dsp::kResetAnswer);
}

TEST(Dsp, WriteStatusAlwaysReady) {
  Dsp dsp = reset_dsp();
  EXPECT_EQ(dsp.write_status() & 0x80, 0);
  dsp.write_command(Dsp::kDirectOutput);
  EXPECT_EQ(dsp.write_status() & 0x80, 0);
}

TEST(Dsp, SpeakerFollowsCommandsAndResetMutesIt) {
  Dsp dsp = reset_dsp();
  EXPECT_FALSE(dsp.state().speaker_on);
  dsp.write_command(Dsp::kSpeakerOn);
  EXPECT_TRUE(dsp.state().speaker_on);
  dsp.write_command(Dsp::kSpeakerOff);
  EXPECT_FALSE(dsp.state().speaker_on);
  dsp.write_command(Dsp::kSpeakerOn);
  dsp.write_reset(1);
  dsp.write_reset(0);
  EXPECT_FALSE(dsp.state().speaker_on);
}

TEST(Dsp, DirectOutputTakesTheNextByteAsSample) {
  Dsp dsp = reset_dsp();
  dsp.write_command(Dsp::kDirectOutput);
  // 0xD1 here is a sample, not the speaker command.
  dsp.write_command(Dsp::kSpeakerOn);
  EXPECT_EQ(dsp.state().last_output, Dsp::kSpeakerOn);
  EXPECT_FALSE(dsp.state().speaker_on);
  dsp.write_command(Dsp::kDirectOutput);
  dsp.write_command(0x00);
  EXPECT_EQ(dsp.state().last_output, 0x00);
  EXPECT_EQ(dsp.state().output_count, 2u);
}

TEST(Dsp, DirectInputOffersTheInputLevel) {
  Dsp dsp = reset_dsp();
  dsp.write_command(Dsp::kDirectInput);
  EXPECT_NE(dsp.read_status() & 0x80, 0);
  EXPECT_EQ(dsp.read_data(), 0x80) << "silence until an input level is set";
  dsp.set_input_sample(0xC3);
  dsp.write_command(Dsp::kDirectInput);
  EXPECT_EQ(dsp.read_data(), 0xC3);
  EXPECT_EQ(dsp.read_status() & 0x80, 0);
  EXPECT_EQ(dsp.state().input_count, 2u);
}

TEST(Dsp, CommandsAreIgnoredWhileTheResetLineIsHeld) {
  Dsp dsp = reset_dsp();
  dsp.write_reset(1);
  dsp.write_command(Dsp::kSpeakerOn);
  dsp.write_command(Dsp::kDirectInput);
  EXPECT_FALSE(dsp.state().speaker_on);
  EXPECT_EQ(dsp.read_status() & 0x80, 0);
}

TEST(Dsp, ResetDropsAHalfReceivedOutputCommand) {
  Dsp dsp = reset_dsp();
  dsp.write_command(Dsp::kDirectOutput);
  dsp.write_reset(1);
  dsp.write_reset(0);
  (void)dsp.read_data();
  dsp.write_command(Dsp::kSpeakerOn);
  EXPECT_TRUE(dsp.state().speaker_on);
  EXPECT_EQ(dsp.state().output_count, 0u);
}

}  // namespace
}  // namespace machine
