// The machine as a whole: device wiring, the video BIOS answers that depend
// on the configuration, the host's turns and the program's exit.
#include "machine/machine.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "machine/interrupt_mask.h"
#include "machine/pc.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "machine/vga/vga.h"

namespace {

using machine::MachineConfig;
using machine_test::FakeHost;

class MachineTest : public ::testing::Test {
 protected:
  // Each test builds its own machine as a local, since the configurations differ. Those locals are
  // gone before the fixture's host is destroyed, so a machine never outlives its host.
  ~MachineTest() override { pc::install(nullptr); }
  FakeHost host;
};

TEST_F(MachineTest, InterruptMaskIsStoredAndReadBack) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  EXPECT_EQ(pc::in(0x21), machine::InterruptMask::kPowerOnValue);
  pc::out(0x21, 0xFD);  // everything masked but the keyboard
  EXPECT_EQ(pc::in(0x21), 0xFD);
  EXPECT_EQ(m.interrupt_mask().value(), 0xFD);
}

// In the VGA BIOS the display codes 7 and 8 stand for a VGA with a monochrome and a colour
// display, so a machine without VGA must answer neither. Installing the second machine replaces
// the first, although both still exist.
TEST_F(MachineTest, DisplayCombinationTellsWhetherThereIsVga) {
  machine::Machine with(host, MachineConfig{});
  pc::install(&with);
  EXPECT_EQ(pc::bios_display_combination(), 8);

  MachineConfig config;
  config.has_vga = false;
  machine::Machine without(host, config);
  pc::install(&without);
  const uint8_t code = pc::bios_display_combination();
  EXPECT_NE(code, 7);
  EXPECT_NE(code, 8);
}

TEST_F(MachineTest, SoundCardSitsAtConfiguredBaseOrIsAbsent) {
  MachineConfig config;
  config.sb_base = 0x240;
  {
    machine::Machine m(host, config);
    ASSERT_NE(m.sound_blaster(), nullptr);
    EXPECT_EQ(m.sound_blaster()->base(), 0x240);
  }
  config.sb_base.reset();
  machine::Machine m(host, config);
  EXPECT_EQ(m.sound_blaster(), nullptr);
  // Read through the machine's own bus because this machine is not installed. With no card,
  // neither the default base nor the one configured before is claimed, and unclaimed ports read
  // 0xFF.
  EXPECT_EQ(m.bus().in(0x22A), 0xFF);
  EXPECT_EQ(m.bus().in(0x24A), 0xFF);
}

TEST_F(MachineTest, VideoBiosCallsReachTheVga) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  pc::bios_set_mode(0x12);
  EXPECT_EQ(m.vga().mode(), 0x12);
  pc::bios_display_refresh(false);
  EXPECT_FALSE(m.vga().refresh_on());
  pc::bios_display_refresh(true);
  EXPECT_TRUE(m.vga().refresh_on());
  pc::bios_set_cursor(61, 25);
  EXPECT_EQ(m.vga().cursor_column(), 61);
  EXPECT_EQ(m.vga().cursor_row(), 25);
  // Character 219 is the solid block, so it fills its whole 8 by 16 cell with the colour. Three
  // copies cover columns 61 to 63 of row 25; the checks take the first pixel (488, 400) and the
  // last (511, 415).
  pc::bios_write_repeat(219, 12, 3);
  EXPECT_EQ(m.vga().colour_at(61 * 8, 25 * 16), 12);
  EXPECT_EQ(m.vga().colour_at(63 * 8 + 7, 25 * 16 + 15), 12);
  EXPECT_EQ(m.vga().cursor_column(), 61) << "repeat output leaves the cursor";
  // Teletype output, unlike the repeat call, moves the cursor on. It draws over the cell at column
  // 61, which changes from colour 12 to 10.
  pc::bios_teletype(219, 10);
  EXPECT_EQ(m.vga().colour_at(61 * 8, 25 * 16), 10);
  EXPECT_EQ(m.vga().cursor_column(), 62);
}

TEST_F(MachineTest, VideoMemoryWordStoreIsFourByteWritesLowFirst) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  pc::bios_set_mode(0x12);
  pc::out(0x3C4, 0x02);  // map mask: plane 0 only
  pc::out(0x3C5, 0x01);
  pc::vram_write32(100, 0x44332211);
  // The lowest byte goes to the lowest address: 0x11 at 100, 0x22 at 101, 0x33 at 102 and 0x44 at
  // 103. Plane 1 stays 0 because the map mask lets only plane 0 through.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m.vga().plane(0)[100 + k], 0x11 * (k + 1));
  EXPECT_EQ(m.vga().plane(1)[100], 0);
  EXPECT_EQ(pc::vram_read(102), 0x33);
}

// A host that tells video memory charges apart from the others.
class VideoCountingHost : public machine_test::ChargingHost {
 public:
  // Leaves clock_ns alone, so a video charge that also went through advance() would show up in the
  // clock.
  void advance_video(machine::Machine&, uint64_t ns) override { video_ns += ns; }
  uint64_t video_ns = 0;
};

// Video memory costs machine time as on a 16-bit card's bus (0.5 us a
// cycle): a host that implements only advance() sees every charge there; a
// host that tells video apart gets the video charges through advance_video()
// alone, and the rest through advance().
TEST_F(MachineTest, EachAccessChargesItsMachineTime) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture a machine; they reach whichever one
    // is installed, and the same access can run against both hosts.
    void (*access)();
    uint64_t ns;
    bool video;
  } cases[] = {
      {"video byte read", [] { (void)pc::vram_read(10); }, 500, true},
      {"video byte write", [] { pc::vram_write(10, 1); }, 500, true},
      {"video 32-bit store", [] { pc::vram_write32(8, 1); }, 1'000, true},
      {"port read", [] { (void)pc::in(0x3DA); }, 1'000, false},
      {"port word write", [] { pc::outw(0x3CE, 0xFF08); }, 1'000, false},
      {"keyboard flags", [] { (void)pc::bios_data(0x17); }, 10'000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh hosts and machines for each case keep the clocks at zero, so the totals are the cost
    // of a single access.
    machine_test::ChargingHost plain;
    machine::Machine plain_machine(plain, MachineConfig{});
    pc::install(&plain_machine);
    c.access();
    EXPECT_EQ(plain.clock_ns, c.ns);

    VideoCountingHost telling;
    machine::Machine telling_machine(telling, MachineConfig{});
    pc::install(&telling_machine);
    c.access();
    EXPECT_EQ(telling.video_ns, c.video ? c.ns : 0);
    EXPECT_EQ(telling.clock_ns, c.video ? 0 : c.ns);
  }
}

TEST_F(MachineTest, BusyLoopsOfPortsAndVideoMemoryGiveHostTurns) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  for (int i = 0; i < 1000; ++i) pc::in(0x3DA);
  // The exact number of turns is left open. The count is kept so that the second loop must earn
  // turns from video memory alone.
  const int after_ports = host.touches;
  EXPECT_GT(after_ports, 0);
  for (int i = 0; i < 1000; ++i) pc::vram_write(0, 0);
  EXPECT_GT(host.touches, after_ports);
}

TEST_F(MachineTest, ExitEndsThroughHostWithCode) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  try {
    // The fake host throws from exit_process, and the exception has to travel through pc::exit to
    // this handler.
    pc::exit(7);
    FAIL() << "exit returned";
  } catch (const machine_test::ExitCalled& e) {
    EXPECT_EQ(e.code, 7);
  }
}

TEST_F(MachineTest, DestroyedMachineIsNoLongerInstalled) {
  {
    machine::Machine m(host, MachineConfig{});
    pc::install(&m);
    EXPECT_EQ(pc::installed(), &m);
  }
  // The machine must take itself out when it is destroyed, since no pc::install(nullptr) was made
  // here; otherwise later pc calls would use a dead object.
  EXPECT_EQ(pc::installed(), nullptr);
}

}  // namespace
