/*
 * Checks the bytes of the BIOS data area, first on a bare BiosData and then through the pc::
 * calls, which act on the machine the fixture installs. Flag setters and raw reads share the same
 * bytes, so each is checked through the other.
 */
#include "machine/bios_data.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace {

using machine::BiosData;
using machine::InputPoll;

TEST(BiosData, FlagBitsChangeOnlyTheirOwnBit) {
  BiosData data;
  // Bit 4 is clear in 0x23, so scroll lock on gives 0x23 | 0x10 = 0x33, and off must bring back
  // exactly 0x23.
  data.write(BiosData::kKeyboardFlags1, 0x23);
  data.set_scroll_lock(true);
  EXPECT_EQ(data.read(0x17), 0x33);
  EXPECT_TRUE(data.scroll_lock());
  data.set_scroll_lock(false);
  EXPECT_EQ(data.read(0x17), 0x23);

  data.write(BiosData::kKeyboardFlags2, 0x80);
  data.set_left_ctrl(true);
  EXPECT_EQ(data.read(0x18), 0x81);
  EXPECT_TRUE(data.left_ctrl());
  data.set_left_ctrl(false);
  EXPECT_EQ(data.read(0x18), 0x80);
  EXPECT_FALSE(data.left_ctrl());
}

TEST(BiosData, OffsetsBeyondAreaReadZeroAndIgnoreWrites) {
  BiosData data;
  // 0xFF is the last offset that holds a byte.
  data.write(0xFF, 0x5A);
  EXPECT_EQ(data.read(0xFF), 0x5A);
  data.write(0x100, 0x77);
  data.set_bits(0xFFFF, 0xFF, true);
  EXPECT_EQ(data.read(0x100), 0);
  EXPECT_EQ(data.read(0xFFFF), 0);
}

class PcBiosData : public ::testing::Test {
 protected:
  PcBiosData() { pc::install(&m); }
  ~PcBiosData() override { pc::install(nullptr); }
  machine_test::FakeHost host;
  machine::Machine m{host, machine::MachineConfig{}};
};

TEST_F(PcBiosData, ReadLetsHostUpdateFlagsFirst) {
  // The flag is set only inside this hook, so seeing it in the same read proves the poll comes
  // before the byte is fetched.
  host.on_poll = [](machine::Machine& mm, InputPoll kind) {
    if (kind == InputPoll::kKeyboardFlags) mm.bios_data().set_left_ctrl(true);
  };
  EXPECT_EQ(pc::bios_data(0x18) & 0x01, 0x01);
  EXPECT_EQ(host.polls, std::vector<InputPoll>{InputPoll::kKeyboardFlags});
}

TEST_F(PcBiosData, ProgramWritesAreReadBack) {
  pc::set_bios_data(0x17, 0x10);
  EXPECT_EQ(pc::bios_data(0x17), 0x10);
  EXPECT_TRUE(m.bios_data().scroll_lock());
}

}  // namespace
