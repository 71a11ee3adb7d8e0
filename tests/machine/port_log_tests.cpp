// The port log: which accesses it writes, the form of its lines, and the time
// they carry.
#include "machine/port_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace {

using machine::MachineConfig;
using machine_test::ChargingHost;

class PortLogTest : public ::testing::Test {
 protected:
  PortLogTest() {
    config.port_log_path = ::testing::TempDir() + "zirpen-port-log-" +
                           std::to_string(getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  ~PortLogTest() override {
    pc::install(nullptr);
    std::remove(config.port_log_path.c_str());
  }

  // The machine is built in place so that a test can end it and read the log.
  machine::Machine& start(machine::Host& host) {
    m.emplace(host, config);
    pc::install(&*m);
    return *m;
  }
  // Ends the machine, which completes the file, and returns the file's lines.
  std::vector<std::string> finish() {
    m.reset();
    std::vector<std::string> lines;
    std::ifstream in(config.port_log_path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  MachineConfig config;
  std::optional<machine::Machine> m;
};

TEST_F(PortLogTest, SoundPortsAndTimerProgrammingGiveOneLineEach) {
  struct Access {
    uint64_t clock_ns;
    bool write;
    uint16_t port;
    uint8_t value;      // written; for a read, the line holds what was read
    const char* ticks;  // the line's time, or null: the access is not logged
  };
  const Access accesses[] = {
      // Timer programming; the latch command of every timer read is left out,
      // for channel 0 and the others alike, and so are the timer's reads.
      {0, true, 0x43, 0x34, "0"},
      {838, true, 0x40, 0x36, "0"},  // 838 ns is not yet one tick
      {839, true, 0x40, 0x00, "1"},
      {1'000, true, 0x43, 0x00, nullptr},
      {1'000, true, 0x43, 0x40, nullptr},
      {1'000, true, 0x43, 0x80, nullptr},
      {1'000, false, 0x40, 0, nullptr},
      {1'000, true, 0x42, 0x12, "1"},
      {1'000, true, 0x43, 0xB6, "1"},
      // The interrupt mask: writes only.
      {2'000, true, 0x21, 0xFD, "2"},
      {2'000, false, 0x21, 0, nullptr},
      // The card at 0x220: every write to base + 0x04 .. 0x0E, reads of the
      // read-data port only.
      {999'999'999, true, 0x226, 0x01, "1193181"},
      {1'000'000'000, true, 0x226, 0x00, "1193182"},
      {1'000'000'000, false, 0x22E, 0, nullptr},
      {1'000'000'000, false, 0x22A, 0, "1193182"},
      {1'000'000'000, false, 0x22C, 0, nullptr},
      {1'500'000'000, true, 0x22C, 0xD1, "1789773"},
      {1'500'000'000, true, 0x224, 0x22, "1789773"},
      {1'500'000'000, true, 0x225, 0xFF, "1789773"},
      {1'500'000'000, true, 0x228, 0x01, "1789773"},
      {1'500'000'000, true, 0x22E, 0x00, "1789773"},
      {1'500'000'000, true, 0x220, 0x01, nullptr},
      {1'500'000'000, true, 0x223, 0x01, nullptr},
      {1'500'000'000, true, 0x22F, 0x01, nullptr},
      // The converters at 0x300: writes to the D/A, reads of the A/D.
      {60'000'000'000, true, 0x300, 0x80, "71590920"},
      {60'000'000'000, false, 0x300, 0, "71590920"},
      {60'000'000'000, false, 0x301, 0, nullptr},
      // Other devices stay out of the log.
      {60'000'000'000, true, 0x3C8, 0x01, nullptr},
      {60'000'000'000, false, 0x3DA, 0, nullptr},
      {60'000'000'000, true, 0x201, 0x00, nullptr},
  };
  machine_test::FakeHost host;
  start(host);
  std::vector<std::string> expected;
  for (const Access& a : accesses) {
    host.clock_ns = a.clock_ns;
    uint8_t value = a.value;
    if (a.write) {
      pc::out(a.port, a.value);
    } else {
      value = pc::in(a.port);
    }
    if (!a.ticks) continue;
    char line[64];
    std::snprintf(line, sizeof line, "%s %c 0x%x 0x%x", a.ticks, a.write ? 'w' : 'r', a.port,
                  value);
    expected.push_back(line);
  }
  EXPECT_EQ(finish(), expected);
}

TEST_F(PortLogTest, LinesAreLowerCaseHexWithoutPadding) {
  machine_test::FakeHost host;
  start(host);
  host.clock_ns = 123'456'789;
  pc::out(0x22C, 0x0A);
  pc::out(0x22C, 0xF0);
  pc::out(0x21, 0x00);
  EXPECT_EQ(finish(), (std::vector<std::string>{
                          "147306 w 0x22c 0xa",
                          "147306 w 0x22c 0xf0",
                          "147306 w 0x21 0x0",
                      }));
}

TEST_F(PortLogTest, PortsFollowTheConfiguredDevices) {
  config.sb_base = 0x240;
  config.da_port = 0x378;
  config.ad_port = 0x379;
  machine_test::FakeHost host;
  start(host);
  pc::out(0x22C, 0x10);  // no card here now
  pc::in(0x22A);
  pc::out(0x24C, 0x10);
  const uint8_t read_data = pc::in(0x24A);
  pc::out(0x300, 0x80);
  pc::in(0x300);
  pc::out(0x378, 0x81);
  pc::in(0x378);  // the D/A port is only written
  pc::out(0x379, 0x82);  // the A/D port is only read
  const uint8_t sample = pc::in(0x379);
  char read_line[32], sample_line[32];
  std::snprintf(read_line, sizeof read_line, "0 r 0x24a 0x%x", read_data);
  std::snprintf(sample_line, sizeof sample_line, "0 r 0x379 0x%x", sample);
  EXPECT_EQ(finish(), (std::vector<std::string>{"0 w 0x24c 0x10", read_line, "0 w 0x378 0x81",
                                                sample_line}));
}

TEST_F(PortLogTest, WithoutCardOrConvertersOnlyTheTimerAndMaskAreLogged) {
  config.sb_base.reset();
  config.da_port.reset();
  config.ad_port.reset();
  machine_test::FakeHost host;
  start(host);
  for (uint16_t port : {0x224, 0x226, 0x22A, 0x22C, 0x300}) {
    pc::out(port, 0x10);
    pc::in(port);
  }
  pc::out(0x21, 0xB8);
  pc::out(0x43, 0x34);
  EXPECT_EQ(finish(), (std::vector<std::string>{"0 w 0x21 0xb8", "0 w 0x43 0x34"}));
}

TEST_F(PortLogTest, EachLineCarriesTheTimeAfterItsAccessWasCharged) {
  ChargingHost host;
  start(host);
  // 1 us per access: the 1000th write happens at 1 ms = 1193 ticks.
  for (int i = 0; i < 1000; ++i) pc::out(0x22C, 0x10);
  pc::in(0x40);  // not logged, but it costs its microsecond
  pc::out(0x22C, 0x80);
  const std::vector<std::string> lines = finish();
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines.front(), "1 w 0x22c 0x10");
  EXPECT_EQ(lines[999], "1193 w 0x22c 0x10");
  EXPECT_EQ(lines.back(), "1195 w 0x22c 0x80");  // 1.002 ms
}

TEST_F(PortLogTest, NoPathOrAnUnwritableOneLeavesTheMachineWithoutLog) {
  machine_test::FakeHost host;
  config.port_log_path = "";
  start(host);
  pc::out(0x22C, 0x10);
  m.reset();

  config.port_log_path = ::testing::TempDir() + "no-such-folder/port.log";
  ::testing::internal::CaptureStderr();
  start(host);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "zirpen: cannot write port log " + config.port_log_path + "\n");
  pc::out(0x22C, 0xD1);
  EXPECT_TRUE(finish().empty());
}

}  // namespace
