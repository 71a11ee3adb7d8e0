#include <ostream>
#include <string>

#include "machine/mouse_driver.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/text.h"
#include "tests/screen/screen_fixture.h"

namespace {

// Hline(40, 10, 100, 3, ...) over a row of colour 8: x 40..99 are written.
// The 9-pixel end pieces (40..48, 91..99) take exactly colour 3; the middle
// bytes (x 48..95) OR it in, so the background pixels between become 11.
TEST_F(ScreenTest, HlineEndPiecesAreExactAndTheMiddleIsOred) {
  paint_rect(0, 9, 639, 11, 8);
  Hline(40, 10, 100, 3, 0xFF, 0);
  for (int x = 40; x <= 48; ++x) EXPECT_EQ(at(x, 10), 3) << x;
  for (int x = 49; x <= 90; ++x) EXPECT_EQ(at(x, 10), 11) << x;
  for (int x = 91; x <= 99; ++x) EXPECT_EQ(at(x, 10), 3) << x;
  EXPECT_EQ(at(39, 10), 8);
  EXPECT_EQ(at(100, 10), 8);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(at(x, 9), 8);
    ASSERT_EQ(at(x, 11), 8);
  }
  EXPECT_TRUE(write_state_is_plain());
}

// With endsmask set the map mask holds the colour for the end pieces too,
// so the whole span ORs the colour in.
TEST_F(ScreenTest, HlineWithEndsMaskOrsTheEndPiecesToo) {
  paint_rect(0, 10, 639, 10, 8);
  Hline(40, 10, 100, 3, 0xFF, 1);
  for (int x = 40; x <= 99; ++x) EXPECT_EQ(at(x, 10), 11) << x;
  EXPECT_EQ(at(39, 10), 8);
  EXPECT_EQ(at(100, 10), 8);
  EXPECT_TRUE(write_state_is_plain());
}

// The pattern is stored after the end pieces: in the middle bytes it wins,
// in bytes 0 and 8 only the end pieces count.
TEST_F(ScreenTest, HlinePatternGoesToTheMiddleBytesAfterTheEndPieces) {
  Hline(0, 0, 71, 2, 0xAA, 0);  // end pieces x 0..8 and 62..70, middle bytes 1..7
  const std::pair<int, uint8_t> expected[] = {
      {0, 2},  {1, 2},  {7, 2},            // byte 0: end piece only
      {8, 2},  {9, 0},  {16, 2}, {17, 0},  // middle: pattern 1010 1010 in plane 1
      {30, 2}, {31, 0}, {62, 2}, {63, 0},  // the right end piece under the pattern
      {64, 2}, {65, 2}, {70, 2}, {71, 0},  // byte 8: end piece only
  };
  for (const auto& [x, colour] : expected) EXPECT_EQ(at(x, 0), colour) << x;
}

struct BoxCase {
  friend std::ostream& operator<<(std::ostream& os, const BoxCase& c) { return os << c.name; }
  std::string name;
  uint8_t planes;
  uint8_t background;
  uint8_t cleared;  // colour inside the cleared bytes
};

class BoxTest : public ScreenTest, public ::testing::WithParamInterface<BoxCase> {};

// Box(155, 0, 449, 246) clears bytes 20..55 (x 160..447) of rows 0..245.
TEST_P(BoxTest, ClearsWholeBytesStrictlyInsideTheEnds) {
  const BoxCase& c = GetParam();
  paint_screen(c.background);
  Box(155, 0, 449, 246, c.planes);
  for (int y = 0; y <= 246; ++y) {
    for (int x = 150; x <= 455; ++x) {
      const bool inside = y <= 245 && x >= 160 && x <= 447;
      ASSERT_EQ(at(x, y), inside ? c.cleared : c.background) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Planes, BoxTest,
                         ::testing::Values(BoxCase{"AllPlanes", 15, 7, 0},
                                           BoxCase{"WideMask", 0xFF, 13, 0},
                                           BoxCase{"HighlightPlaneOnly", 4, 14, 10}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                           return info.param.name;
                         });

TEST_F(ScreenTest, BoxLeavesTheMapMaskAtItsPlanes) {
  Box(0, 0, 100, 10, 4);
  pc::vram_write(80 * 300, 0xFF);
  EXPECT_EQ(at(0, 300), 4);
}

// The "Optionen" button: MBOX(500, 422, 600, 457, 3, 5, 0) over a cleared
// area with the label written first in colour 15.
class MboxTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    teletype("Optionen", 65, 27, 15);  // x 520..583, y 432..447
    for (int y = 432; y <= 447; ++y) {
      for (int x = 520; x <= 583; ++x) label_[y - 432][x - 520] = at(x, y) == 15;
    }
    MBOX(500, 422, 600, 457, 3, 5, 0);
  }
  bool label_[16][64] = {};
};

TEST_F(MboxTest, KeepsTheLabelAndPaintsTheFace) {
  int glyph_pixels = 0;
  for (int y = 432; y <= 447; ++y) {
    for (int x = 520; x <= 583; ++x) {
      const bool glyph = label_[y - 432][x - 520];
      glyph_pixels += glyph;
      ASSERT_EQ(at(x, y), glyph ? 15 : 3) << x << "," << y;
    }
  }
  EXPECT_GT(glyph_pixels, 50);
  for (int y = 427; y <= 451; ++y) {
    EXPECT_EQ(at(505, y), 3) << y;
    EXPECT_EQ(at(594, y), 3) << y;
  }
}

struct BevelPoint {
  int x, y;
  uint8_t colour;
};

TEST_F(MboxTest, PaintsTheBevels) {
  const BevelPoint points[] = {
      {500, 440, 11}, {504, 440, 11}, {502, 425, 11},                 // left bevel
      {500, 456, 11}, {500, 457, 9},  {500, 422, 9},                  // left corners
      {550, 422, 9},  {550, 424, 9},  {550, 426, 9},                  // top bevel
      {550, 452, 9},  {550, 457, 9},  {599, 457, 9},                  // bottom bevel
      {595, 440, 1},  {599, 440, 1},  {600, 422, 1},                  // right bevel
      {600, 457, 1},  {600, 440, 1},  {550, 427, 3},  {550, 451, 3},  // face edges
      {499, 440, 0},  {601, 440, 0},  {550, 421, 0},  {550, 458, 0},  // outside
  };
  for (const auto& p : points) EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_TRUE(write_state_is_plain());
}

TEST_F(ScreenTest, MboxHidesTheCursorOnlyWhileDrawing) {
  machine::MouseDriver& mouse = machine().mouse();
  mouse.reset();
  mouse.show();
  ASSERT_TRUE(mouse.visible());
  MBOX(10, 10, 100, 60, 3, 3, 0);
  EXPECT_TRUE(mouse.visible());
  mouse.hide();
  MBOX(10, 10, 100, 60, 3, 3, 0);
  EXPECT_FALSE(mouse.visible());
  EXPECT_EQ(mouse.level(), -1);
}

}  // namespace
