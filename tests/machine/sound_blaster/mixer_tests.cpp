#include <gtest/gtest.h>

#include "machine/sound_blaster/mixer.h"

namespace machine {
namespace {

TEST(Mixer, PowerOnValues) {
  const Mixer mixer;
  struct Case {
    uint8_t reg;
    uint8_t value;
  };
  const Case cases[] = {{0x02, 0x99}, {0x32, 0x99}, {0x04, 0x99}, {0x2E, 0x99}, {0x08, 0x99},
                        {0x0A, 0x04}, {0x0C, 0x11}, {0x0E, 0x11}, {0x01, 0x00}, {0xFF, 0x00}};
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

}  // namespace
}  // namespace machine
