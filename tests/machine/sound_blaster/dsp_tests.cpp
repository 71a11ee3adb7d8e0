/*
 * Feeds the DSP bytes under a hand-moved clock and checks what it pushes to its wiring, what it
 * samples from there and what its status ports say. Time moves only when a test sets the clock, so
 * calls made without moving it share one instant. Both delays, 2 us of busy time after a byte and
 * 20 us for an input conversion, are tested one nanosecond before their end and exactly at it. The
 * fixture starts after a finished reset handshake; tests of the handshake's basic rules build
 * their own DSP.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/sound_blaster/dsp.h"

namespace machine {
namespace {

// The DSP's surroundings: a clock the test moves and a record of what
// reached the amplifier.
class FakeWiring : public DspWiring {
 public:
  uint64_t now_ns() override { return clock_ns; }
  void output_level(uint8_t level) override { levels.push_back({clock_ns, level}); }
  void speaker(bool on) override { speakers.push_back({clock_ns, on}); }
  // Notes the moment of the call, which lets a test tell when a sample was taken from when its
  // byte was offered.
  uint8_t input_sample() override {
    sampled_at.push_back(clock_ns);
    return input;
  }

  // Equality compares time and value together, so comparing whole vectors also checks the order
  // and number of the events.
  struct Level {
    uint64_t t_ns;
    uint8_t level;
    bool operator==(const Level&) const = default;
  };
  struct Speaker {
    uint64_t t_ns;
    bool on;
    bool operator==(const Speaker&) const = default;
  };
  uint64_t clock_ns = 0;
  uint8_t input = 0x80;
  std::vector<Level> levels;
  std::vector<Speaker> speakers;
  std::vector<uint64_t> sampled_at;
};

class DspTest : public ::testing::Test {
 protected:
  // A DSP after its reset handshake, at 1 ms.
  DspTest() {
    wiring.clock_ns = 1'000'000;
    // Raising and lowering the line leaves the reset answer waiting. It is read here so that a
    // test's first data_waiting() is not true because of it.
    dsp.write_reset(1);
    dsp.write_reset(0);
    (void)dsp.read_data();
    // A reset can itself send a speaker switch and a resting level, which would spoil the tests
    // that compare complete lists.
    wiring.levels.clear();
    wiring.speakers.clear();
  }
  // Sets an absolute time, not a step. Several tests go back to a time before the constructor's 1
  // ms.
  void at(uint64_t t_ns) { wiring.clock_ns = t_ns; }
  // Bit 7 has opposite meanings on the two ports: set in the write status it means "wait", set in
  // the read status it means "a byte is there".
  bool write_busy() { return (dsp.write_status() & 0x80) != 0; }
  bool data_waiting() { return (dsp.read_status() & 0x80) != 0; }

  // Declared before the DSP that is given a reference to it, so it is constructed first and
  // destroyed last.
  FakeWiring wiring;
  Dsp dsp{wiring};
};

TEST(Dsp, ResetAnswersOnlyAfterTheLineFalls) {
  FakeWiring wiring;
  Dsp dsp(wiring);
  EXPECT_EQ(dsp.read_status() & 0x80, 0);
  dsp.write_reset(1);
  EXPECT_EQ(dsp.read_status() & 0x80, 0) << "no answer while the line is held";
  dsp.write_reset(0);
  EXPECT_NE(dsp.read_status() & 0x80, 0);
  EXPECT_EQ(dsp.read_data(), Dsp::kResetAnswer);
  EXPECT_EQ(dsp.read_status() & 0x80, 0) << "reading takes the byte";
}

TEST(Dsp, WritingZeroWithoutRaisingTheLineGivesNoAnswer) {
  FakeWiring wiring;
  Dsp dsp(wiring);
  dsp.write_reset(0);
  EXPECT_EQ(dsp.read_status() & 0x80, 0);
  // A read with nothing waiting still returns some byte; the test requires only that it is not the
  // answer.
  EXPECT_NE(dsp.read_data(), Dsp::kResetAnswer);
}

TEST_F(DspTest, WriteStatusIsBusyForExactlyTwoMicrosecondsAfterEachByte) {
  EXPECT_FALSE(write_busy()) << "ready before any byte";
  at(2'000'000);
  dsp.write_command(Dsp::kDirectOutput);
  EXPECT_TRUE(write_busy());
  at(2'001'999);
  EXPECT_TRUE(write_busy());
  at(2'002'000);
  EXPECT_FALSE(write_busy());
  // A data byte counts like a command byte.
  dsp.write_command(0x90);
  EXPECT_TRUE(write_busy());
  // The data byte was written at 2'002'000, so its own 2 us end here.
  at(2'004'000);
  EXPECT_FALSE(write_busy());
}

TEST_F(DspTest, DirectOutputPutsTheNextByteOnTheConverterAtItsInstant) {
  at(5'000);
  dsp.write_command(Dsp::kDirectOutput);
  at(8'000);
  // 0xD1 here is a sample, not the speaker command.
  dsp.write_command(Dsp::kSpeakerOn);
  at(20'000);
  dsp.write_command(Dsp::kDirectOutput);
  at(23'000);
  dsp.write_command(0x00);
  using L = FakeWiring::Level;
  // The times are those of the data bytes, 8'000 and 23'000, not those of the commands at 5'000
  // and 20'000.
  EXPECT_EQ(wiring.levels, (std::vector<L>{{8'000, 0xD1}, {23'000, 0x00}}));
  EXPECT_TRUE(wiring.speakers.empty());
  EXPECT_EQ(dsp.state().last_output, 0x00);
  EXPECT_EQ(dsp.state().output_count, 2u);
}

TEST_F(DspTest, SpeakerSwitchesAtItsInstantAndResetMutesIt) {
  EXPECT_FALSE(dsp.state().speaker_on) << "power-on: off";
  at(10'000);
  dsp.write_command(Dsp::kSpeakerOn);
  at(13'000);
  dsp.write_command(Dsp::kSpeakerOff);
  at(16'000);
  dsp.write_command(Dsp::kSpeakerOn);
  dsp.write_command(Dsp::kDirectOutput);
  dsp.write_command(0xF0);
  at(30'000);
  dsp.write_reset(1);
  dsp.write_reset(0);
  using S = FakeWiring::Speaker;
  // The two reset writes at 30'000 add a single "off" entry between them.
  EXPECT_EQ(wiring.speakers,
            (std::vector<S>{{10'000, true}, {13'000, false}, {16'000, true}, {30'000, false}}));
  EXPECT_FALSE(dsp.state().speaker_on);
  // The restarted converter is at rest.
  EXPECT_EQ(wiring.levels.back(), (FakeWiring::Level{30'000, Dsp::kSilence}));
}

TEST_F(DspTest, DirectInputSamplesAtTheCommandAndOffersTheByte20UsLater) {
  wiring.input = 0xC3;
  at(100'000);
  dsp.write_command(Dsp::kDirectInput);
  EXPECT_EQ(wiring.sampled_at, std::vector<uint64_t>{100'000});
  // The input changes during the conversion; the sample was taken already.
  wiring.input = 0x11;
  at(119'999);
  EXPECT_FALSE(data_waiting());
  at(120'000);
  EXPECT_TRUE(data_waiting());
  EXPECT_TRUE(data_waiting()) << "the status read does not take the byte";
  EXPECT_EQ(dsp.read_data(), 0xC3);
  EXPECT_FALSE(data_waiting()) << "reading takes it";
  EXPECT_EQ(dsp.read_data(), 0xC3) << "the last byte reads again";
  EXPECT_EQ(dsp.state().input_count, 1u);
}

TEST_F(DspTest, ReadingBeforeTheConversionEndsGivesTheOldByte) {
  wiring.input = 0x40;
  at(0);
  dsp.write_command(Dsp::kDirectInput);
  // The first conversion ended at 20'000. The second starts here and is due at 50'000, so the read
  // at 40'000 falls inside it.
  at(30'000);
  EXPECT_EQ(dsp.read_data(), 0x40);
  wiring.input = 0x41;
  dsp.write_command(Dsp::kDirectInput);
  at(40'000);
  EXPECT_EQ(dsp.read_data(), 0x40) << "the new byte is not there yet";
  at(50'000);
  EXPECT_TRUE(data_waiting()) << "an early read does not cancel the conversion";
  EXPECT_EQ(dsp.read_data(), 0x41);
}

TEST_F(DspTest, OtherCommandsTakeTheirDataBytesAndDoNothing) {
  // Each command is followed by data bytes that would be commands of their
  // own (speaker on, direct input); none of them may act.
  struct Case {
    uint8_t command;
    int data_bytes;
  };
  const Case cases[] = {{0x40, 1}, {0xE0, 1}, {0xE4, 1}, {0x38, 1}, {0xE2, 1}, {0x14, 2},
                        {0x24, 2}, {0x48, 2}, {0x41, 2}, {0x42, 2}, {0x80, 2}, {0x74, 2},
                        {0x16, 2}, {0xB6, 3}, {0xC6, 3}, {0xE1, 0}, {0xD0, 0}, {0x1C, 0},
                        {0x90, 0}, {0xA8, 0}, {0xD8, 0}, {0x04, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.command));
    EXPECT_EQ(Dsp::data_bytes_of(c.command), c.data_bytes);
    // The clock stands still through the whole loop, so bytes arrive while the write status still
    // says busy. They must be taken all the same.
    dsp.write_command(c.command);
    for (int i = 0; i < c.data_bytes; ++i)
      dsp.write_command(i % 2 ? Dsp::kDirectInput : Dsp::kSpeakerOn);
    EXPECT_FALSE(dsp.state().speaker_on);
    EXPECT_TRUE(wiring.sampled_at.empty());
    EXPECT_FALSE(data_waiting());
    // In step: the next command acts.
    dsp.write_command(Dsp::kDirectOutput);
    // The sample differs for each command, for example 0x40 gives 0x15, so a value left from the
    // round before cannot pass. Had the DSP still been waiting for data, it would have swallowed
    // the output command instead.
    dsp.write_command(static_cast<uint8_t>(c.command ^ 0x55));
    EXPECT_EQ(dsp.state().last_output, c.command ^ 0x55);
  }
}

TEST_F(DspTest, MidiUartModeTakesEveryByteUntilAReset) {
  dsp.write_command(0x35);
  dsp.write_command(Dsp::kSpeakerOn);
  dsp.write_command(Dsp::kDirectOutput);
  dsp.write_command(0x20);
  EXPECT_FALSE(dsp.state().speaker_on);
  // Has to be checked before the reset below, which may put out a resting level of its own.
  EXPECT_TRUE(wiring.levels.empty());
  dsp.write_reset(1);
  dsp.write_reset(0);
  EXPECT_EQ(dsp.read_data(), Dsp::kResetAnswer);
  dsp.write_command(Dsp::kSpeakerOn);
  EXPECT_TRUE(dsp.state().speaker_on);
}

TEST_F(DspTest, CommandsAreIgnoredWhileTheResetLineIsHeld) {
  dsp.write_reset(1);
  dsp.write_command(Dsp::kSpeakerOn);
  dsp.write_command(Dsp::kDirectInput);
  EXPECT_FALSE(dsp.state().speaker_on);
  // A whole millisecond after the command, far beyond the 20 us a conversion takes, so one that
  // had started would show.
  at(2'000'000);
  EXPECT_FALSE(data_waiting());
  EXPECT_TRUE(wiring.sampled_at.empty());
}

TEST_F(DspTest, ResetDropsAHalfReceivedCommandAndAPendingInput) {
  // Started at 1 ms, this conversion would offer its byte at 1.020 ms. The output command after it
  // is still waiting for its sample when the reset comes.
  dsp.write_command(Dsp::kDirectInput);
  dsp.write_command(Dsp::kDirectOutput);
  dsp.write_reset(1);
  dsp.write_reset(0);
  EXPECT_EQ(dsp.read_data(), Dsp::kResetAnswer);
  at(2'000'000);
  EXPECT_FALSE(data_waiting()) << "the conversion was dropped";
  dsp.write_command(Dsp::kSpeakerOn);
  EXPECT_TRUE(dsp.state().speaker_on) << "taken as a command, not as a sample";
  // Neither the abandoned command nor the reset's resting level shows up in the count.
  EXPECT_EQ(dsp.state().output_count, 0u);
}

}  // namespace
}  // namespace machine
