#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "store/settings.h"
#include "sound/mixer_driver.h"
#include "sound/dsp_driver.h"
#include "tests/sound/sound_machine.h"

namespace {

using sound_test::SoundMachine;

class MixerAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sound_blaster();
    reset_settings();
    ASSERT_EQ(SB_reset(), 1u);
    SB_add_base();
  }
  void TearDown() override {
    reset_sound_blaster();
    reset_settings();
  }
  machine::Mixer& mixer() { return pc.card().mixer(); }

  SoundMachine pc{0x250};
};

TEST_F(MixerAccess, SingleRegisterReadAndWrite) {
  SetMixPort(0x2E, 0x5B);
  EXPECT_EQ(mixer().reg(0x2E), 0x5B);
  mixer().set_reg(0x0C, 0x3F);
  EXPECT_EQ(GetMixPort(0x0C), 0x3F);
}

TEST_F(MixerAccess, WriteDirectionWithStartValues) {
  // Nothing configured: the editor's start values go to the card.
  SetVOL(0);
  struct Case {
    uint8_t reg, value;
  };
  const Case cases[] = {{0x02, 0xFF},
                        {0x04, 0xFF},
                        {0x2E, 0xFF},
                        {0x08, 0xFF},
                        {0x0A, 0x04},
                        {0x0C, 0x11},
                        {0x0E, 0x11},
                        // The master slider's register is not part of the full write.
                        {0x32, 0x99}};
  for (const Case& c : cases) EXPECT_EQ(mixer().reg(c.reg), c.value) << std::hex << int(c.reg);
}

TEST_F(MixerAccess, WriteDirectionPacksLeftHighRightLow) {
  MasterVOLl = 1;
  MasterVOLr = 2;
  VOCVOLl = 3;
  VOCVOLr = 4;
  LineVOLl = 5;
  LineVOLr = 6;
  CDVOL = 7;
  MicVOL = 11;  // the mixer gets half, fraction dropped
  ADC = 0x3F;
  ADC1 = 0x1131;  // only the low byte is written
  SetVOL(0);
  EXPECT_EQ(mixer().reg(0x02), 0x12);
  EXPECT_EQ(mixer().reg(0x04), 0x34);
  EXPECT_EQ(mixer().reg(0x2E), 0x56);
  EXPECT_EQ(mixer().reg(0x08), 0x77);
  EXPECT_EQ(mixer().reg(0x0A), 0x05);
  EXPECT_EQ(mixer().reg(0x0C), 0x3F);
  EXPECT_EQ(mixer().reg(0x0E), 0x31);
}

TEST_F(MixerAccess, WriteDirectionOrder) {
  std::vector<uint8_t> indices;
  // Watch the index port: the registers are written in a fixed order.
  auto watch = pc.machine().bus().claim(0x254, 1, nullptr, [&](uint16_t, uint8_t v) {
    indices.push_back(v);
    mixer().write_index(v);
  });
  SetVOL(0);
  EXPECT_EQ(indices, (std::vector<uint8_t>{0x02, 0x04, 0x2E, 0x08, 0x0A, 0x0C, 0x0E}));
}

TEST_F(MixerAccess, ReadDirectionTakesTheCardsValues) {
  mixer().set_reg(0x02, 0xA3);  // left master from the high nibble here
  mixer().set_reg(0x32, 0x5C);  // right master from the low nibble here
  mixer().set_reg(0x04, 0x6E);
  mixer().set_reg(0x2E, 0x21);
  mixer().set_reg(0x08, 0x4B);  // CD from the low nibble only
  mixer().set_reg(0x0A, 0xFF);  // microphone: low nibble doubled, up to 30
  mixer().set_reg(0x0C, 0x3D);
  mixer().set_reg(0x0E, 0x31);
  SetVOL(1);
  EXPECT_EQ(MasterVOLl, 10);
  EXPECT_EQ(MasterVOLr, 12);
  EXPECT_EQ(VOCVOLl, 6);
  EXPECT_EQ(VOCVOLr, 14);
  EXPECT_EQ(LineVOLl, 2);
  EXPECT_EQ(LineVOLr, 1);
  EXPECT_EQ(CDVOL, 11);
  EXPECT_EQ(MicVOL, 30);
  EXPECT_EQ(ADC, 0x3Du);
  EXPECT_EQ(ADC1, 0x31u);
}

TEST_F(MixerAccess, ReadDirectionChangesNoRegister) {
  SetVOL(1);
  for (int r = 0; r < 256; ++r) {
    machine::Mixer fresh;
    EXPECT_EQ(mixer().reg(static_cast<uint8_t>(r)), fresh.reg(static_cast<uint8_t>(r))) << r;
  }
  EXPECT_EQ(MasterVOLl, 9);
  EXPECT_EQ(MicVOL, 8);
}

TEST_F(MixerAccess, WriteThenReadGivesTheSameGlobals) {
  MasterVOLl = 4;
  MasterVOLr = 13;
  MicVOL = 6;
  SetVOL(0);
  SetMixPort(0x32, 0x4D);  // what the master slider writes for the same levels
  MasterVOLl = MasterVOLr = MicVOL = 0;
  SetVOL(1);
  EXPECT_EQ(MasterVOLl, 4);
  EXPECT_EQ(MasterVOLr, 13);
  EXPECT_EQ(MicVOL, 6);
}

TEST(MixerWithoutCard, PortsStayUntouchedUntilAProbeSucceeds) {
  reset_sound_blaster();
  reset_settings();
  SoundMachine pc_without_card(std::nullopt);
  std::vector<uint16_t> touched;
  std::vector<machine::PortBus::Claim> claims;
  for (uint16_t p : {0x04, 0x05}) {
    claims.push_back(pc_without_card.machine().bus().claim(
        p, 1,
        [&touched](uint16_t port) {
          touched.push_back(port);
          return uint8_t{0};
        },
        [&touched](uint16_t port, uint8_t) { touched.push_back(port); }));
  }
  SetMixPort(0x04, 0x12);
  EXPECT_EQ(GetMixPort(0x04), 0xFF);
  SetVOL(0);
  EXPECT_EQ(SB_reset(), 0u);
  SetVOL(0);
  EXPECT_TRUE(touched.empty());
  reset_sound_blaster();
}

}  // namespace
