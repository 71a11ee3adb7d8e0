/*
 * Checks how the emulated VGA's planes and DAC become RGB pixels, and how such images are stored
 * as PNG files. The screen tests draw through the card, or write its planes directly, and compare
 * single pixels of the resulting image. A second, faster conversion from copied planes must agree
 * with the first one everywhere. The file tests write into a temporary folder of their own and
 * also cover files that can't be read or written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "host/screen_image.h"
#include "machine/port_bus.h"
#include "machine/vga/vga.h"

namespace host {
namespace {

TEST(DacTo8Bit, ScalesSixBitsRounded) {
  struct Case {
    uint8_t in, out;
  };
  // v * 255 / 63: 1 -> 4.05, 31 -> 125.48, 32 -> 129.52, 42 -> 170.
  const Case cases[] = {{0, 0}, {1, 4}, {21, 85}, {31, 125}, {32, 130}, {42, 170}, {63, 255}};
  // The input is printed as an int because a uint8_t would appear as a character.
  for (const Case& c : cases) EXPECT_EQ(dac_to_8bit(c.in), c.out) << int{c.in};
}

class ScreenImage : public ::testing::Test {
 protected:
  void SetUp() override {
    vga.set_mode(0x12);
    vga.set_refresh(true);
  }
  // Character 219 is the solid block, so all 8 by 16 pixels of the cell take the colour.
  void fill_cell(uint8_t column, uint8_t row, uint8_t colour) {
    vga.set_cursor(column, row);
    vga.write_repeat(219, colour, 1);
  }
  // The bus must be declared before the card: members are built in this order, and vga is
  // constructed with a reference to it.
  machine::PortBus bus;
  machine::Vga vga{bus};
};

TEST_F(ScreenImage, ColoursShowThroughTheDac) {
  fill_cell(0, 0, 9);
  fill_cell(1, 0, 1);
  // DAC register 1 (colour 1) set through the ports as the program does it.
  bus.out(0x3C8, 1);
  bus.out(0x3C9, 63);
  bus.out(0x3C9, 0);
  bus.out(0x3C9, 32);
  RgbImage image = screen_image(vga);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  EXPECT_EQ(image.pixel(0, 0), 0x5555FFu);   // default colour 9: 21, 21, 63
  EXPECT_EQ(image.pixel(8, 15), 0xFF0082u);  // 63, 0, 32
  EXPECT_EQ(image.pixel(16, 0), 0x000000u);
}

TEST_F(ScreenImage, BlackWhileRefreshIsOff) {
  fill_cell(0, 0, 15);
  vga.set_refresh(false);
  RgbImage image = screen_image(vga);
  EXPECT_EQ(image.pixel(0, 0), 0u);
  // Switching refresh off hides the picture but leaves the planes alone, so the white cell is back
  // without being drawn again.
  vga.set_refresh(true);
  EXPECT_EQ(screen_image(vga).pixel(0, 0), 0xFFFFFFu);
}

TEST_F(ScreenImage, FastScanOutMatchesThePixelByPixelOne) {
  // Every plane byte different, so any mix-up of planes, bits or rows shows.
  uint32_t seed = 12345;
  std::vector<uint8_t> copy(4 * kVisiblePlaneBytes);
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < kVisiblePlaneBytes; ++i) {
      // The unsigned product wraps at 32 bits, which is defined. Bits 16 to 23 are used because
      // the low bits of such a generator repeat after a short period.
      seed = seed * 1103515245 + 12345;
      vga.plane(p)[i] = static_cast<uint8_t>(seed >> 16);
      // The fast conversion expects the four planes one after another in a single block, plane p
      // starting at p * kVisiblePlaneBytes.
      copy[p * kVisiblePlaneBytes + i] = vga.plane(p)[i];
    }
  }
  RgbImage slow = screen_image(vga);
  std::vector<uint32_t> fast(640 * 480);
  planes_to_pixels(copy.data(), screen_palette(vga), fast.data());
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(fast[y * 640 + x], slow.pixel(x, y)) << x << "," << y;
    }
  }
}

class PngFile : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder = testing::make_temp_folder("png");
};

TEST_F(PngFile, WrittenImageReadsBackExactly) {
  // Three by two pixels at three bytes each make 18 bytes. The odd width and the differing values
  // would reveal swapped channels or a wrong row length.
  RgbImage image{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 250, 251, 252, 0, 0, 0, 255, 128, 0}};
  ASSERT_TRUE(write_png(folder + "/a.png", image));
  auto back = read_png(folder + "/a.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, image);
}

TEST_F(PngFile, MissingOrForeignFilesAndUnwritablePaths) {
  EXPECT_FALSE(read_png(folder + "/missing.png"));
  {
    std::FILE* f = std::fopen((folder + "/not.png").c_str(), "wb");
    std::fputs("not a picture at all", f);
    std::fclose(f);
  }
  EXPECT_FALSE(read_png(folder + "/not.png"));
  // A file that starts like a PNG but breaks off.
  RgbImage image{2, 2, std::vector<uint8_t>(12, 7)};
  ASSERT_TRUE(write_png(folder + "/whole.png", image));
  // Forty bytes keep the PNG signature (8) and the header chunk (25) whole and cut into the chunk
  // after them, so the reader has to notice the break past a valid start.
  std::filesystem::resize_file(folder + "/whole.png", 40);
  EXPECT_FALSE(read_png(folder + "/whole.png"));
  EXPECT_FALSE(write_png(folder + "/no/such/folder.png", image));
}

}  // namespace
}  // namespace host
