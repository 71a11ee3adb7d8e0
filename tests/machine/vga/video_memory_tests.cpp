// Planar video memory seen through the CPU window: latches, write modes,
// set/reset, bit mask, map mask and read modes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/machine/vga/vga_fixture.h"

namespace vga_test {
namespace {

using VideoMemoryTest = VgaTest;

struct PixelCase {
  int x, y;
  uint8_t colour;
};

TEST_F(VideoMemoryTest, ProgramPixelWriteChangesOnlyThatPixelAndRestoresWriteState) {
  const PixelCase cases[] = {{0, 0, 15}, {639, 479, 14}, {7, 100, 0},  {8, 100, 9},
                             {317, 256, 6}, {480, 3, 12}, {123, 45, 10}};
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pixel " << c.x << "," << c.y);
    fill_pattern();
    std::vector<uint8_t> expected = screen();
    expected[c.y * 640 + c.x] = c.colour;
    draw_pixel(c.x, c.y, c.colour);
    EXPECT_EQ(screen(), expected);
    EXPECT_EQ(vga.gc_register(0), 0);
    EXPECT_EQ(vga.gc_register(1), 0);
    EXPECT_EQ(vga.gc_register(5), 0);
    EXPECT_EQ(vga.gc_register(8), 0xFF);
    EXPECT_EQ(vga.map_mask(), 0x0F);
  }
}

TEST_F(VideoMemoryTest, PixelWriteIgnoresTheByteWritten) {
  for (const uint8_t written : {0x00, 0xFF, 0x81}) {
    fill_pattern();
    std::vector<uint8_t> expected = screen();
    expected[60 * 640 + 50] = 5;
    draw_pixel(50, 60, 5, written);
    EXPECT_EQ(screen(), expected) << "written " << int{written};
  }
}

TEST_F(VideoMemoryTest, PixelWriteUnderMapMaskChangesOnlyMaskedPlanes) {
  // new = (old AND NOT M) OR (colour AND M)
  struct Case {
    uint8_t old_colour, mask, colour, expected;
  };
  const Case cases[] = {{0x0E, 0x04, 0x00, 0x0A}, {0x0A, 0x04, 0x0F, 0x0E},
                        {0x05, 0x03, 0x0A, 0x06}, {0x09, 0x00, 0x06, 0x09}};
  for (const Case& c : cases) {
    draw_pixel(20, 20, c.old_colour);
    set_map_mask(c.mask);
    draw_pixel(20, 20, c.colour);
    set_map_mask(0x0F);
    EXPECT_EQ(vga.colour_at(20, 20), c.expected) << "old " << int{c.old_colour};
  }
}

TEST_F(VideoMemoryTest, WriteTakesUnmaskedBitsFromTheLatchesOfTheLastRead) {
  // Latches loaded from offset 0 end up in the unmasked bits of offset 1.
  for (int p = 0; p < 4; ++p) vga.plane(p)[0] = static_cast<uint8_t>(0x11 << (p % 2));
  vga.read(0);
  bus.outw(0x3CE, 0x0F08);  // bit mask: low four pixels from the write
  vga.write(1, 0xFF);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(vga.plane(p)[1], static_cast<uint8_t>(((0x11 << (p % 2)) & 0xF0) | 0x0F)) << p;
  }
}

TEST_F(VideoMemoryTest, ByteWritesThroughTheMapMask) {
  struct Case {
    uint8_t old_colour, mask, value;
    std::array<uint8_t, 8> expected;  // colours of the 8 pixels of the byte
  };
  const Case cases[] = {
      // 0xFF with mask = colour ORs the colour in
      {0x0A, 0x05, 0xFF, {15, 15, 15, 15, 15, 15, 15, 15}},
      {0x00, 0x0C, 0xFF, {12, 12, 12, 12, 12, 12, 12, 12}},
      // 0 with mask 4 removes bit 2 only
      {0x0E, 0x04, 0x00, {10, 10, 10, 10, 10, 10, 10, 10}},
      {0x0A, 0x04, 0x00, {10, 10, 10, 10, 10, 10, 10, 10}},
      // 0 with all planes clears
      {0x07, 0x0F, 0x00, {0, 0, 0, 0, 0, 0, 0, 0}},
      // a pattern in all planes
      {0x03, 0x0F, 0xA5, {15, 0, 15, 0, 0, 15, 0, 15}},
      // a pattern in plane 3 only
      {0x03, 0x08, 0xF0, {11, 11, 11, 11, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "old " << int{c.old_colour} << " mask "
                                      << int{c.mask} << " value " << int{c.value});
    set_map_mask(0x0F);
    for (int x = 0; x < 16; ++x) draw_pixel(16 + x, 30, c.old_colour);
    set_map_mask(c.mask);
    vga.write(30 * 80 + 2, c.value);
    set_map_mask(0x0F);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(vga.colour_at(16 + i, 30), c.expected[i]) << i;
    // The next byte is not touched.
    EXPECT_EQ(vga.colour_at(24, 30), c.old_colour);
  }
}

TEST_F(VideoMemoryTest, ReadModeZeroReturnsTheSelectedPlaneAndLoadsAllLatches) {
  const uint16_t offset = 1234;
  for (int p = 0; p < 4; ++p) vga.plane(p)[offset] = static_cast<uint8_t>(0x10 + p);
  for (uint8_t p = 0; p < 4; ++p) {
    bus.outw(0x3CE, static_cast<uint16_t>(p << 8 | 0x04));
    EXPECT_EQ(vga.read(offset), 0x10 + p);
  }
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga.latch(p), 0x10 + p);
}

TEST_F(VideoMemoryTest, ReadModeOneMarksPixelsOfTheCompareColour) {
  for (int x = 0; x < 8; ++x) draw_pixel(x, 0, static_cast<uint8_t>(x));
  bus.outw(0x3CE, 0x0805);  // read mode 1
  bus.outw(0x3CE, 0x0502);  // compare colour 5
  EXPECT_EQ(vga.read(0), 0x04);  // only pixel 5 (bit 0x80 >> 5)
  bus.outw(0x3CE, 0x0107);  // compare plane 0 only: odd colours
  EXPECT_EQ(vga.read(0), 0x55);
}

TEST_F(VideoMemoryTest, OtherWriteModes) {
  // Source byte at offset 0 with colours 0..7, destination at offset 1.
  for (int x = 0; x < 8; ++x) draw_pixel(x, 0, static_cast<uint8_t>(x));
  // Mode 1 copies the latches whatever the bit mask and the byte written.
  vga.read(0);
  bus.outw(0x3CE, 0x0105);
  bus.outw(0x3CE, 0x0F08);
  vga.write(1, 0x00);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(vga.colour_at(8 + x, 0), x) << "mode 1, pixel " << x;

  // Mode 2: the byte written is a colour, the bit mask picks the pixels.
  vga.read(1);
  bus.outw(0x3CE, 0x0205);
  bus.outw(0x3CE, 0xC008);
  vga.write(1, 0x0C);
  const uint8_t mode2[8] = {12, 12, 2, 3, 4, 5, 6, 7};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(vga.colour_at(8 + x, 0), mode2[x]) << "mode 2, pixel " << x;

  // Mode 3: set/reset colour where the bit mask and the byte written agree.
  vga.read(1);
  bus.outw(0x3CE, 0x0305);
  bus.outw(0x3CE, 0x0900);
  bus.outw(0x3CE, 0x0F08);
  vga.write(1, 0x3C);
  const uint8_t mode3[8] = {12, 12, 2, 3, 9, 9, 6, 7};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(vga.colour_at(8 + x, 0), mode3[x]) << "mode 3, pixel " << x;
}

TEST_F(VideoMemoryTest, WholePlaneWindowIsAddressable) {
  // Area clears store past the visible 38400 bytes of each plane.
  vga.write(0xFFFF, 0xA5);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga.plane(p)[0xFFFF], 0xA5);
  EXPECT_EQ(vga.read(0xFFFF), 0xA5);
}

TEST_F(VideoMemoryTest, ScanLineAgreesWithColourAt) {
  fill_pattern();
  std::array<uint8_t, 640> row{};
  for (int y : {0, 255, 479}) {
    vga.scan_line(y, row);
    for (int x = 0; x < 640; ++x) ASSERT_EQ(row[x], vga.colour_at(x, y)) << x << "," << y;
  }
  EXPECT_EQ(vga.colour_at(-1, 0), 0);
  EXPECT_EQ(vga.colour_at(640, 0), 0);
  EXPECT_EQ(vga.colour_at(0, 480), 0);
}

}  // namespace
}  // namespace vga_test
