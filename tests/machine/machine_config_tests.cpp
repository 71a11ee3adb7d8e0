#include <gtest/gtest.h>

#include <cstdlib>

#include "machine/machine.h"

namespace {

using machine::MachineConfig;

// Sets or unsets the three variables for one test and clears them after.
class MachineConfigEnv : public ::testing::Test {
 protected:
  ~MachineConfigEnv() override {
    for (const char* name : {"ZIRPEN_MOUSE", "ZIRPEN_VGA", "ZIRPEN_SB"}) unsetenv(name);
  }
  static void set(const char* name, const char* value) { setenv(name, value, 1); }
};

TEST_F(MachineConfigEnv, NothingSetGivesFullMachine) {
  const MachineConfig c = MachineConfig::from_environment();
  EXPECT_TRUE(c.has_mouse);
  EXPECT_TRUE(c.has_vga);
  EXPECT_EQ(c.sb_base, 0x220);
}

TEST_F(MachineConfigEnv, NoneRemovesMouseAndVga) {
  set("ZIRPEN_MOUSE", "none");
  set("ZIRPEN_VGA", "NONE");
  const MachineConfig c = MachineConfig::from_environment();
  EXPECT_FALSE(c.has_mouse);
  EXPECT_FALSE(c.has_vga);
}

TEST_F(MachineConfigEnv, OtherValuesKeepMouseAndVga) {
  set("ZIRPEN_MOUSE", "yes");
  set("ZIRPEN_VGA", "");
  const MachineConfig c = MachineConfig::from_environment();
  EXPECT_TRUE(c.has_mouse);
  EXPECT_TRUE(c.has_vga);
}

TEST_F(MachineConfigEnv, SoundCardBase) {
  struct Case {
    const char* value;
    std::optional<uint16_t> base;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"220", 0x220},  {"0x220", 0x220}, {"210", 0x210}, {"0X260", 0x260},
           {"0x24a", 0x220},  // not a jumper setting: default kept
           {"250", 0x250},  {"none", std::nullopt}, {"None", std::nullopt},
           {"200", 0x220},  {"270", 0x220},   {"2201", 0x220}, {"0x", 0x220},
           {"", 0x220},     {"22g", 0x220},   {"-220", 0x220},
       }) {
    set("ZIRPEN_SB", c.value);
    EXPECT_EQ(MachineConfig::from_environment().sb_base, c.base) << "ZIRPEN_SB=" << c.value;
  }
}

}  // namespace
