/*
 * Checks the Sound Blaster driver against a simulated PC, comparing its port globals and the
 * writes that reach the card. A test builds a machine with or without a card, lets SB_reset probe
 * for the base, then calls SB_add_base to turn the remaining offsets into full addresses before
 * other driver calls use them. Where the number or order of accesses matters, the test claims
 * ports on the bus and records them itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "machine/audio/audio_io.h"
#include "machine/port_bus.h"
#include "store/settings.h"
#include "sound/dsp_driver.h"
#include "tests/sound/sound_machine.h"

namespace {

using sound_test::SoundMachine;

// The driver's ports and the sound settings are globals that outlive a test, so both are reset
// before and after each one.
class SoundBlasterDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sound_blaster();
    reset_settings();
  }
  void TearDown() override {
    reset_sound_blaster();
    reset_settings();
  }
};

TEST_F(SoundBlasterDriver, ProbeFindsTheCardAtItsBase) {
  for (uint16_t base : {0x210, 0x220, 0x250, 0x260}) {
    SCOPED_TRACE(base);
    // The previous round left full addresses in the port globals; the probe has to start from bare
    // offsets again.
    reset_sound_blaster();
    SoundMachine pc_with_card(base);
    ASSERT_EQ(SB_reset(), 1u);
    EXPECT_EQ(SB_Port, base);
    EXPECT_EQ(SB_RESET_Port, base + 0x06u);
    EXPECT_EQ(SB_READ_DATA_Port, base + 0x0Au);
    // The rest stays at its offset until the caller completes the set.
    EXPECT_EQ(SB_WRITE_COMM_Port, 0x0Cu);
    // The card counts as found as soon as the probe succeeds, before SB_add_base has run.
    EXPECT_TRUE(SB_found());
    SB_add_base();
    EXPECT_EQ(SB_MIX_REG_Port, base + 0x04u);
    EXPECT_EQ(SB_MIX_DATA_Port, base + 0x05u);
    EXPECT_EQ(SB_WRITE_COMM_Port, base + 0x0Cu);
    EXPECT_EQ(SB_DATA_AVAI_Port, base + 0x0Eu);
  }
}

TEST_F(SoundBlasterDriver, ProbeWithoutCardTriesEveryBaseAndFails) {
  SoundMachine pc_without_card(std::nullopt);
  // Watch the reset and read-data ports of every candidate base.
  std::map<uint16_t, std::vector<uint8_t>> reset_writes;
  std::map<uint16_t, int> data_reads;
  // Declared after the two maps, so the claims are destroyed before the maps their handlers write
  // to.
  std::vector<machine::PortBus::Claim> claims;
  // Watches one base beyond each end of the probed range, 0x200 and 0x270, to show that neither is
  // reset.
  for (uint16_t base = 0x200; base <= 0x270; base += 0x10) {
    claims.push_back(pc_without_card.machine().bus().claim(
        static_cast<uint16_t>(base + 0x06), 1, nullptr,
        [&reset_writes, base](uint16_t, uint8_t v) { reset_writes[base].push_back(v); }));
    claims.push_back(pc_without_card.machine().bus().claim(
        static_cast<uint16_t>(base + 0x0A), 1,
        [&data_reads, base](uint16_t) {
          ++data_reads[base];
          return uint8_t{0xFF};
        },
        nullptr));
  }
  EXPECT_EQ(SB_reset(), 0u);
  // A failed probe leaves the base one step past the last candidate: 0x260 + 0x10.
  EXPECT_EQ(SB_Port, 0x270u);
  EXPECT_FALSE(SB_found());
  for (uint16_t base = 0x210; base <= 0x260; base += 0x10) {
    EXPECT_EQ(reset_writes[base], (std::vector<uint8_t>{1, 0})) << std::hex << base;
    EXPECT_EQ(data_reads[base], 15000) << std::hex << base;
  }
  EXPECT_EQ(reset_writes.count(0x200), 0u);
  EXPECT_EQ(reset_writes.count(0x270), 0u);
}

TEST_F(SoundBlasterDriver, ProbeStopsAtTheFirstBaseThatAnswers) {
  // A card at 0x240; a second one at 0x260 is never reached.
  SoundMachine pc_with_card(0x240);
  machine::SoundBlaster second(pc_with_card.machine().bus(), 0x260);
  int polls_at_0x230 = 0;
  // Port 0x23A is the read-data port of base 0x230, the last candidate before the card, so its
  // full count of polls shows the probe gave up there before moving on.
  auto watch = pc_with_card.machine().bus().claim(
      0x23A, 1,
      [&](uint16_t) {
        ++polls_at_0x230;
        return uint8_t{0xFF};
      },
      nullptr);
  ASSERT_EQ(SB_reset(), 1u);
  EXPECT_EQ(SB_Port, 0x240u);
  EXPECT_EQ(polls_at_0x230, 15000);
  // A DSP that has been reset holds an answer byte ready, so no waiting data means no reset
  // arrived.
  EXPECT_FALSE(second.dsp().state().data_waiting) << "0x260 was never reset";
}

TEST_F(SoundBlasterDriver, SecondProbeAfterOffsetsAreRestored) {
  SoundMachine pc_with_card(0x230);
  ASSERT_EQ(SB_reset(), 1u);
  SB_add_base();
  // Puts the offsets back, so that the second probe does not add the base to addresses that
  // already contain it.
  SB_set_offsets();
  ASSERT_EQ(SB_reset(), 1u);
  SB_add_base();
  EXPECT_EQ(SB_Port, 0x230u);
  EXPECT_EQ(SB_RESET_Port, 0x236u);
  EXPECT_EQ(SB_MIX_DATA_Port, 0x235u);
}

TEST_F(SoundBlasterDriver, SpeakerSwitchesTheCard) {
  SoundMachine pc_with_card(0x220);
  ASSERT_EQ(SB_reset(), 1u);
  SB_add_base();
  SB_speaker(1);
  EXPECT_TRUE(pc_with_card.card().dsp().state().speaker_on);
  SB_speaker(0);
  EXPECT_FALSE(pc_with_card.card().dsp().state().speaker_on);
  SB_speaker(0x80);  // any nonzero byte means on
  EXPECT_TRUE(pc_with_card.card().dsp().state().speaker_on);
}

TEST_F(SoundBlasterDriver, SpeakerReachesTheCardOnlyWithABlasterConfigured) {
  struct Case {
    int8_t in, out;
    bool reaches;
  };
  // Code 2 or 3 on either side is enough, whatever the other side holds; 0, 1, 4 and -1 do not
  // count.
  const Case cases[] = {{2, 0, true},  {0, 3, true},  {3, 1, true},  {1, 2, true},
                        {0, 0, false}, {1, 1, false}, {4, 4, false}, {-1, 0, false}};
  SoundMachine pc_with_card(0x220);
  ASSERT_EQ(SB_reset(), 1u);
  SB_add_base();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.in) << "/" << int(c.out));
    // SB_speaker ignores the settings, so this switches the speaker off for certain and a state
    // left by the previous case cannot pass for a result.
    SB_speaker(0);
    INsound = c.in;
    OUTsound = c.out;
    speaker(1);
    EXPECT_EQ(pc_with_card.card().dsp().state().speaker_on, c.reaches);
  }
}

TEST_F(SoundBlasterDriver, DirectOutputAndInput) {
  SoundMachine pc_with_card(0x220);
  ASSERT_EQ(SB_reset(), 1u);
  SB_add_base();
  SB_out(0x9C);
  EXPECT_EQ(pc_with_card.card().dsp().state().last_output, 0x9C);
  // The card's input, from the microphone at unity with the filter off.
  struct Level : machine::AudioInput {
    uint32_t rate_hz() const override { return 8000; }
    // The level that reads back as byte 0x21: (33 - 128) / 128 is about -0.74.
    float frame(uint64_t) override { return (0x21 - 128) / 128.0f; }
  } input;
  pc_with_card.machine().attach_audio(nullptr, &input);
  pc_with_card.card().mixer().set_reg(0x0A, 0x07);
  pc_with_card.card().mixer().set_reg(0x0C, 0x31);
  EXPECT_EQ(SB_in(), 0x21);
  EXPECT_EQ(pc_with_card.card().dsp().state().input_count, 1u);
}

// A card that never reports ready must not hang the editor: the waits give
// up and the byte is written anyway.
TEST_F(SoundBlasterDriver, StatusWaitsGiveUpOnABusyCard) {
  SoundMachine pc_without_card(std::nullopt);
  int status_reads = 0;
  std::vector<uint8_t> written;
  // Bit 7 set on the write port means busy, so the wait for a ready card can end only by its own
  // limit.
  auto busy = pc_without_card.machine().bus().claim(
      0x22C, 1,
      [&status_reads](uint16_t) {
        ++status_reads;
        return uint8_t{0x80};
      },
      [&written](uint16_t, uint8_t v) { written.push_back(v); });
  auto silent = pc_without_card.machine().bus().claim(
      0x22E, 1, [](uint16_t) { return uint8_t{0x00}; }, nullptr);
  // No probe can succeed here, so the two ports are set by hand as for base 0x220.
  SB_WRITE_COMM_Port = 0x22C;
  SB_DATA_AVAI_Port = 0x22E;
  SB_speaker(1);
  EXPECT_EQ(written, std::vector<uint8_t>{0xD1});
  EXPECT_GT(status_reads, 1000);
  (void)SB_in();
  // The input command 0x20 goes out although the card is still busy, and SB_in returns although no
  // data is ever reported.
  EXPECT_EQ(written, (std::vector<uint8_t>{0xD1, 0x20}));
}

}  // namespace
