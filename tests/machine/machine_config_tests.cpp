/*
 * Checks how MachineConfig::from_environment turns the ZIRPEN_ variables into settings. Each test
 * changes the real process environment, reads a fresh config and compares its fields, and the
 * fixture unsets the variables afterwards. Values that cannot be used fall back to the default,
 * and for the converter ports they also produce a line on stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "machine/machine.h"

namespace {

using machine::MachineConfig;

// Sets or unsets the variables for one test and clears them after.
class MachineConfigEnv : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so a variable that a test sets must also be in
  // this list, or its value reaches the tests that run later.
  ~MachineConfigEnv() override {
    for (const char* name : {"ZIRPEN_MOUSE", "ZIRPEN_VGA", "ZIRPEN_SB", "ZIRPEN_PORT_LOG",
                             "ZIRPEN_DA_PORT", "ZIRPEN_AD_PORT"}) {
      unsetenv(name);
    }
  }
  // The last argument makes setenv overwrite, which the loops need because they set the same name
  // again for each case.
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
  // "none" is matched without regard to case, and only that word removes a device; the next test
  // shows that an empty value does not.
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
  // Values are hexadecimal with or without 0x, and the whole text must parse: "2201" and "22g"
  // both fall back to 0x220 instead of being read as far as 220. 0x200 and 0x270 lie just outside
  // the accepted bases 0x210 to 0x260. nullopt means no card at all.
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

TEST_F(MachineConfigEnv, PortLogFileIsTakenAsGiven) {
  EXPECT_EQ(MachineConfig::from_environment().port_log_path, "");
  set("ZIRPEN_PORT_LOG", "logs/ports 1.txt");
  EXPECT_EQ(MachineConfig::from_environment().port_log_path, "logs/ports 1.txt");
}

TEST_F(MachineConfigEnv, ConverterPorts) {
  const MachineConfig defaults = MachineConfig::from_environment();
  EXPECT_EQ(defaults.da_port, 0x300);
  EXPECT_EQ(defaults.ad_port, 0x300);
  struct Case {
    const char* value;
    std::optional<uint16_t> port;
    bool complaint;
  };
  // The full 16-bit range is accepted, from 0 to ffff; 10000 needs a seventeenth bit and is
  // refused. An empty value counts as not set and brings no complaint, while a bare "0x" does.
  for (const Case& c : std::initializer_list<Case>{
           {"378", 0x378, false},  {"0x379", 0x379, false}, {"0X2e0", 0x2E0, false},
           {"0", 0x0, false},      {"ffff", 0xFFFF, false}, {"none", std::nullopt, false},
           {"", 0x300, false},     {"10000", 0x300, true},  {"0x", 0x300, true},
           {"3g0", 0x300, true},   {"-300", 0x300, true},
       }) {
    set("ZIRPEN_DA_PORT", c.value);
    set("ZIRPEN_AD_PORT", c.value);
    // The complaint is written while the environment is read, so the capture encloses just that
    // call.
    testing::internal::CaptureStderr();
    const MachineConfig config = MachineConfig::from_environment();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(config.da_port, c.port) << "ZIRPEN_DA_PORT=" << c.value;
    EXPECT_EQ(config.ad_port, c.port) << "ZIRPEN_AD_PORT=" << c.value;
    if (c.complaint) {
      // Both variables hold the same bad value, so two lines are expected, and the D/A line must
      // come first.
      EXPECT_EQ(err, std::string("zirpen: ZIRPEN_DA_PORT=") + c.value +
                         " is no port (hex, 0x optional, or none); using 0x300\n"
                         "zirpen: ZIRPEN_AD_PORT=" + c.value +
                         " is no port (hex, 0x optional, or none); using 0x300\n");
    } else {
      EXPECT_EQ(err, "") << c.value;
    }
  }
  set("ZIRPEN_DA_PORT", "0x378");
  set("ZIRPEN_AD_PORT", "none");
  // The two ports are independent: one can move while the other is switched off.
  const MachineConfig apart = MachineConfig::from_environment();
  EXPECT_EQ(apart.da_port, 0x378);
  EXPECT_EQ(apart.ad_port, std::nullopt);
}

}  // namespace
