// The colour registers: loading and reading through 0x3C7..0x3C9, the default
// palette of a mode set, and which register shows which colour number.
#include <gtest/gtest.h>

#include "tests/machine/vga/vga_fixture.h"

namespace vga_test {
namespace {

using machine::Rgb6;
using DacTest = VgaTest;

TEST(DacMapping, ColourNumbersShowThroughTheirRegisters) {
  const uint8_t expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (uint8_t c = 0; c < 16; ++c) {
    EXPECT_EQ(machine::dac_register_for_colour(c), expected[c]) << int{c};
    // Only the low four bits count.
    EXPECT_EQ(machine::dac_register_for_colour(static_cast<uint8_t>(c | 0xF0)), expected[c]);
  }
}

TEST_F(DacTest, DefaultPaletteAfterModeSet) {
  const struct {
    uint8_t index;
    Rgb6 rgb;
  } registers[] = {
      {0, {0, 0, 0}},     {1, {0, 0, 42}},    {2, {0, 42, 0}},    {4, {42, 0, 0}},
      {7, {42, 42, 42}},  {20, {42, 21, 0}},  {56, {21, 21, 21}}, {57, {21, 21, 63}},
      {59, {21, 63, 63}}, {62, {63, 63, 21}}, {63, {63, 63, 63}}, {8, {0, 0, 21}},
      {64, {0, 0, 0}},    {200, {0, 0, 0}},   {255, {0, 0, 0}},
  };
  // Overwrite everything first: the mode set must bring the defaults back.
  bus.out(0x3C8, 0);
  for (int i = 0; i < 256 * 3; ++i) bus.out(0x3C9, 0x3F);
  vga.set_mode(0x12);
  for (const auto& r : registers) EXPECT_EQ(vga.dac(r.index), r.rgb) << "register " << int{r.index};

  const struct {
    uint8_t colour;
    Rgb6 rgb;
  } colours[] = {{0, {0, 0, 0}},      {6, {42, 21, 0}},   {7, {42, 42, 42}}, {8, {21, 21, 21}},
                 {10, {21, 63, 21}},  {12, {63, 21, 21}}, {14, {63, 63, 21}}, {15, {63, 63, 63}}};
  for (const auto& c : colours) EXPECT_EQ(vga.colour_rgb(c.colour), c.rgb) << "colour " << int{c.colour};
}

TEST_F(DacTest, IndexThenThreeComponentsSetsOneRegister) {
  bus.out(0x3C8, 57);
  bus.out(0x3C9, 10);
  bus.out(0x3C9, 20);
  bus.out(0x3C9, 30);
  EXPECT_EQ(vga.dac(57), (Rgb6{10, 20, 30}));
  EXPECT_EQ(vga.colour_rgb(9), (Rgb6{10, 20, 30}));
  EXPECT_EQ(vga.dac(56), (Rgb6{21, 21, 21}));
  EXPECT_EQ(vga.dac(58), (Rgb6{21, 63, 21}));
  EXPECT_EQ(bus.in(0x3C8), 58);  // moved on to the next register
}

TEST_F(DacTest, ComponentsKeepSixBitsAndIndexAdvancesAndWraps) {
  bus.out(0x3C8, 255);
  for (const uint8_t v : {0xFF, 0x40, 0x7F, 1, 2, 3}) bus.out(0x3C9, v);
  EXPECT_EQ(vga.dac(255), (Rgb6{63, 0, 63}));
  EXPECT_EQ(vga.dac(0), (Rgb6{1, 2, 3}));
}

TEST_F(DacTest, NewWriteIndexStartsAgainAtRed) {
  bus.out(0x3C8, 3);
  bus.out(0x3C9, 5);  // red of register 3 only
  bus.out(0x3C8, 1);
  for (const uint8_t v : {7, 8, 9}) bus.out(0x3C9, v);
  EXPECT_EQ(vga.dac(1), (Rgb6{7, 8, 9}));
  EXPECT_EQ(vga.dac(3), (Rgb6{5, 42, 42}));
}

TEST_F(DacTest, ReadIndexReadsComponentsInTurn) {
  bus.out(0x3C8, 11);
  for (const uint8_t v : {1, 2, 3, 4, 5, 6}) bus.out(0x3C9, v);
  EXPECT_EQ(bus.in(0x3C7), 0x00);  // writing
  bus.out(0x3C7, 11);
  EXPECT_EQ(bus.in(0x3C7), 0x03);  // reading
  for (const uint8_t v : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(bus.in(0x3C9), v);
  // Reading does not disturb the write index.
  EXPECT_EQ(bus.in(0x3C8), 13);
}

}  // namespace
}  // namespace vga_test
