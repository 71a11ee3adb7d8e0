/*
 * Calls the palette, mode, monitor and adapter functions and checks the result in the emulated
 * VGA's registers and planes. SetUp has already set mode 0x12, so each test starts from a cleared
 * screen and the default palette.
 */
#include "machine/vga/vga.h"
#include "screen/draw.h"
#include "screen/video.h"
#include "tests/screen/screen_fixture.h"

namespace {

TEST_F(ScreenTest, SetPalWritesTheDacRegister) {
  setPal(57, 10, 20, 30);
  const machine::Rgb6 c = vga().dac(57);
  EXPECT_EQ(c.r, 10);
  EXPECT_EQ(c.g, 20);
  EXPECT_EQ(c.b, 30);
  // Colour 9 shows through DAC register 57.
  EXPECT_EQ(vga().colour_rgb(9).g, 20);
}

TEST_F(ScreenTest, GraphModeClearsTheScreenAndLoadsTheDefaultPalette) {
  // Read before setPal changes register 1, so it can serve as the reference after the mode is set
  // again.
  const machine::Rgb6 default_1 = vga().dac(1);
  paint_screen(11);
  setPal(1, 63, 63, 0);
  GraphMode(0x12);
  EXPECT_EQ(vga().mode(), 0x12);
  EXPECT_TRUE(pixels_not(0).empty());
  EXPECT_EQ(vga().dac(1).r, default_1.r);
  EXPECT_EQ(vga().dac(1).b, default_1.b);
  GraphMode(2);
  EXPECT_EQ(vga().mode(), 2);
}

TEST_F(ScreenTest, MonitorSwitchesTheRefreshAndKeepsMemoryWritable) {
  Monitor_(0);
  EXPECT_FALSE(vga().refresh_on());
  draw(3, 3, 12);
  EXPECT_EQ(at(3, 3), 12);
  Monitor_(7);
  EXPECT_TRUE(vga().refresh_on());
}

TEST_F(ScreenTest, VgaIsReportedWhenPresent) { EXPECT_EQ(VGA(), 1); }

TEST_F(ScreenTest, VgaIsNotReportedWithoutOne) {
  machine::MachineConfig config;
  config.has_vga = false;
  // Replaces the machine that SetUp installed.
  start(config);
  EXPECT_EQ(VGA(), 0);
}

}  // namespace
