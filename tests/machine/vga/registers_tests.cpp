// Register files behind the sequencer and graphics controller ports, the mode
// set and the port claims.
#include <gtest/gtest.h>

#include <memory>

#include "tests/machine/vga/vga_fixture.h"

namespace vga_test {
namespace {

using RegistersTest = VgaTest;

TEST_F(RegistersTest, SequencerIndexAndDataReadBack) {
  // Two byte writes do in sequence what one word write does below: the first selects register 2
  // and the second stores its value, so the index must go out before the data.
  bus.out(0x3C4, 0x02);
  bus.out(0x3C5, 0x06);
  EXPECT_EQ(bus.in(0x3C4), 0x02);
  EXPECT_EQ(bus.in(0x3C5), 0x06);
  EXPECT_EQ(vga.map_mask(), 0x06);
  // Only the low four bits name planes.
  bus.outw(0x3C4, 0xF302);
  // The low byte 0x02 is the index and the high byte 0xF3 the value; 0xF3 & 0x0F leaves 0x03.
  EXPECT_EQ(vga.map_mask(), 0x03);
  // Indexes past the sequencer's registers read 0xFF and ignore writes.
  bus.outw(0x3C4, 0x1207);
  EXPECT_EQ(bus.in(0x3C5), 0xFF);
  EXPECT_EQ(vga.map_mask(), 0x03);
}

TEST_F(RegistersTest, GraphicsControllerWordOutputSetsIndexAndValue) {
  const struct {
    uint16_t word;
    uint8_t index, value;
  } cases[] = {{0x0A00, 0, 0x0A}, {0x0F01, 1, 0x0F}, {0x1303, 3, 0x13}, {0x0204, 4, 0x02},
               {0x4005, 5, 0x40}, {0x0E07, 7, 0x0E}, {0x2008, 8, 0x20}};
  for (const auto& c : cases) {
    bus.outw(0x3CE, c.word);
    EXPECT_EQ(bus.in(0x3CE), c.index);
    EXPECT_EQ(bus.in(0x3CF), c.value) << "index " << int{c.index};
    EXPECT_EQ(vga.gc_register(c.index), c.value);
  }
  bus.outw(0x3CE, 0x5509);  // no such register
  EXPECT_EQ(bus.in(0x3CF), 0xFF);
}

TEST_F(RegistersTest, ModeSetRestoresWriteStateClearsScreenAndHomesCursor) {
  // Each pair is an index and a value that differs from what the mode set must leave: register 8
  // returns to 0xFF, the others to 0.
  const uint8_t dirty_gc[][2] = {{0, 0x0C}, {1, 0x0F}, {3, 0x18}, {4, 3}, {5, 0x0B}, {8, 0x01}};
  for (const uint8_t mode : {uint8_t{0x12}, uint8_t{0x02}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << int{mode});
    fill_pattern();
    // The read loads the latches with the pattern bytes at offset 5, which are 0xB9, 0x14, 0x6F
    // and 0xCA, so latches found at zero later were cleared by the mode set.
    vga.read(5);
    for (const auto& r : dirty_gc) bus.outw(0x3CE, static_cast<uint16_t>(r[1] << 8 | r[0]));
    set_map_mask(0x04);
    vga.set_cursor(40, 12);
    vga.set_refresh(false);

    vga.set_mode(mode);
    EXPECT_EQ(vga.mode(), mode);
    EXPECT_EQ(vga.map_mask(), 0x0F);
    for (const auto& r : dirty_gc) {
      EXPECT_EQ(vga.gc_register(r[0]), r[0] == 8 ? 0xFF : 0) << "register " << int{r[0]};
    }
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(vga.latch(p), 0);
      for (int i = 0; i < machine::Vga::kPlaneBytes; ++i) ASSERT_EQ(vga.plane(p)[i], 0);
    }
    EXPECT_EQ(vga.cursor_column(), 0);
    EXPECT_EQ(vga.cursor_row(), 0);
    EXPECT_TRUE(vga.refresh_on());
  }
}

TEST_F(RegistersTest, RefreshIsAFlagThatLeavesMemoryWritable) {
  vga.set_refresh(false);
  EXPECT_FALSE(vga.refresh_on());
  draw_pixel(3, 3, 9);
  EXPECT_EQ(vga.colour_at(3, 3), 9);
  vga.set_refresh(true);
  EXPECT_TRUE(vga.refresh_on());
}

TEST(VgaLifetime, StartsInTextModeAndReleasesItsPortsWhenDestroyed) {
  machine::PortBus bus;
  // Held by pointer so that the test can end the VGA's life while the bus it is attached to still
  // exists.
  auto vga = std::make_unique<machine::Vga>(bus);
  EXPECT_EQ(vga->mode(), 2);
  EXPECT_EQ(vga->map_mask(), 0x0F);
  bus.outw(0x3C4, 0x0502);
  // Reading 0x05 back shows that the port answers while the VGA lives, so 0xFF after reset() is a
  // real change.
  EXPECT_EQ(bus.in(0x3C5), 0x05);
  vga.reset();
  for (const uint16_t port : {0x3C4, 0x3C5, 0x3C7, 0x3C8, 0x3C9, 0x3CE, 0x3CF}) {
    EXPECT_EQ(bus.in(port), 0xFF) << std::hex << port;
  }
}

}  // namespace
}  // namespace vga_test
