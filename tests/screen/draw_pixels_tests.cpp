/*
 * Checks the pixel and line routines against exact lists of pixels, then the faster draw0/draw1
 * sequence. Most tests draw on a black screen or a painted patch, read the pixels back and ask for
 * the plain write state at the end. That state matters because the routines program shared VGA
 * registers, and a setting left behind would change what the next drawing does.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "screen/draw.h"
#include "screen/vga_ports.h"
#include "tests/screen/screen_fixture.h"

namespace {

struct LineCase {
  friend std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }
  std::string name;
  uint16_t x1, y1, x2, y2;
  // Every pixel the line must light, ends included; the order does not matter, as both sides are
  // sorted.
  std::vector<Pixel> expected;
};

// Orders by row, then by column, so that a line drawn right to left or upwards compares equal to
// the same pixels listed the other way. Duplicates are kept.
std::vector<Pixel> sorted(std::vector<Pixel> v) {
  std::sort(v.begin(), v.end(), [](const Pixel& a, const Pixel& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  });
  return v;
}

class LineTest : public ScreenTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsExactlyTheWalkedPixels) {
  const LineCase& c = GetParam();
  line(c.x1, c.y1, c.x2, c.y2, 13);
  // Comparing the whole screen finds stray pixels as well as missing ones; the loop after it
  // checks the colour.
  EXPECT_EQ(sorted(pixels_not(0)), sorted(c.expected));
  for (const auto& [x, y] : c.expected) EXPECT_EQ(at(x, y), 13) << x << "," << y;
  EXPECT_TRUE(write_state_is_plain());
}

// The shorter axis moves to the nearest pixel. From (10, 10) to (8, 4) there are 6 steps in y and
// 2 in x, so x runs 10, 9.67, 9.33, 9, 8.67, 8.33, 8 and rounds to 10, 10, 9, 9, 9, 8, 8: seven
// pixels, one per row.
INSTANTIATE_TEST_SUITE_P(
    Walks, LineTest,
    ::testing::Values(
        LineCase{"Point", 5, 5, 5, 5, {{5, 5}}},
        LineCase{"ShallowRight", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"ShallowLeftUp", 3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        LineCase{"TwoStepsDown", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        LineCase{"SteepDown", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        LineCase{"SteepLeftUp",
                 10,
                 10,
                 8,
                 4,
                 {{10, 10}, {10, 9}, {9, 8}, {9, 7}, {9, 6}, {8, 5}, {8, 4}}},
        LineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"HorizontalAcrossBytes",
                 5,
                 20,
                 12,
                 20,
                 {{5, 20}, {6, 20}, {7, 20}, {8, 20}, {9, 20}, {10, 20}, {11, 20}, {12, 20}}},
        LineCase{
            "HorizontalLeft", 14, 20, 10, 20, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}}},
        LineCase{"VerticalUp", 7, 3, 7, 0, {{7, 0}, {7, 1}, {7, 2}, {7, 3}}},
        LineCase{"BottomRightCorner", 639, 479, 637, 479, {{637, 479}, {638, 479}, {639, 479}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(ScreenTest, LongLineHasOnePixelPerStepOfTheLongerExtent) {
  line(0, 0, 639, 255, 10);
  const auto lit = pixels_not(0);
  // 639 steps in x against 255 in y give 639 + 1 pixels. With exactly one in each column, the line
  // has neither gaps nor doubled columns.
  EXPECT_EQ(lit.size(), 640u);
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(std::count_if(lit.begin(), lit.end(), [x](const Pixel& p) { return p.first == x; }),
              1);
  }
  EXPECT_EQ(at(0, 0), 10);
  EXPECT_EQ(at(639, 255), 10);
}

TEST_F(ScreenTest, PixelWriteReplacesTheColourAndKeepsTheNeighbours) {
  paint_rect(0, 0, 15, 0, 10);
  // 5 (0101) over 10 (1010) flips all four planes, so both setting and clearing of bits are
  // tested. Pixels 8 to 10 share a byte, which makes the neighbours depend on the bit mask.
  draw(9, 0, 5);
  EXPECT_EQ(at(9, 0), 5);
  EXPECT_EQ(at(8, 0), 10);
  EXPECT_EQ(at(10, 0), 10);
  // Only the low four bits of a colour reach the pixel.
  draw(3, 0, 0xF6);
  EXPECT_EQ(at(3, 0), 6);
  EXPECT_TRUE(write_state_is_plain());
}

TEST_F(ScreenTest, PixelWriteChangesOnlyThePlanesOfTheMapMask) {
  paint(100, 100, 10);
  set_map_mask(4);
  draw(100, 100, 5);
  set_map_mask(0x0F);
  // (10 AND NOT 4) OR (5 AND 4)
  EXPECT_EQ(at(100, 100), 14);
}

struct VlineCase {
  friend std::ostream& operator<<(std::ostream& os, const VlineCase& c) {
    return os << "length " << c.length;
  }
  uint16_t length;
  // Pixels expected on the screen; differs from length only for length 0, which still draws one.
  int pixels;
};

class VlineTest : public ScreenTest, public ::testing::WithParamInterface<VlineCase> {};

TEST_P(VlineTest, WritesLengthPixelsDownwardsAndAtLeastOne) {
  const VlineCase& c = GetParam();
  Vline(17, 30, c.length, 12);
  std::vector<Pixel> expected;
  // Built downwards in a single column, so the list is already in the order sorted() gives.
  for (int i = 0; i < c.pixels; ++i) expected.emplace_back(17, 30 + i);
  EXPECT_EQ(sorted(pixels_not(0)), expected);
  for (const auto& [x, y] : expected) EXPECT_EQ(at(x, y), 12);
  EXPECT_TRUE(write_state_is_plain());
}

INSTANTIATE_TEST_SUITE_P(Lengths, VlineTest,
                         ::testing::Values(VlineCase{0, 1}, VlineCase{1, 1}, VlineCase{2, 2},
                                           VlineCase{100, 100}),
                         [](const ::testing::TestParamInfo<VlineCase>& info) {
                           return "Length" + std::to_string(info.param.length);
                         });

TEST_F(ScreenTest, Vline1CoversTheWaveformAreaHeight) {
  paint_rect(0, 0, 639, 479, 2);
  Vline1(333, 9);
  for (int y = 0; y <= 254; ++y) ASSERT_EQ(at(333, y), 9) << y;
  // The line ends at row 254, one row short of the 256 rows that GraphLoesch(0) clears.
  EXPECT_EQ(at(333, 255), 2);
  EXPECT_EQ(at(332, 100), 2);
  EXPECT_EQ(at(334, 100), 2);
  EXPECT_TRUE(write_state_is_plain());
}

// The trace loops of the sound drivers: draw0 opens, draw1 writes with only
// set/reset and bit mask programmed, draw(639, 479, 0) closes.
TEST_F(ScreenTest, FastDrawingBracketWritesPixelsAndClosesToThePlainState) {
  paint(639, 479, 7);
  paint_rect(8, 10, 15, 10, 6);
  // Opening the bracket also writes a pixel of its own, here the bottom right corner, which goes
  // from 7 to 15. The closing draw() on the same spot turns it to 0.
  draw0(639, 479, 15);
  EXPECT_EQ(at(639, 479), 15);
  draw1(10, 10, 14);
  draw1(11, 10, 3);
  draw1(200, 50, 1);
  EXPECT_EQ(at(10, 10), 14);
  EXPECT_EQ(at(11, 10), 3);
  // Pixel 12 lies in the same byte as the two dots just written and must keep its 6.
  EXPECT_EQ(at(12, 10), 6);
  EXPECT_EQ(at(200, 50), 1);
  draw(639, 479, 0);
  EXPECT_EQ(at(639, 479), 0);
  EXPECT_TRUE(write_state_is_plain());
}

TEST_F(ScreenTest, TraceColourWordsProgramSetResetInsideTheBracket) {
  draw0(639, 479, 15);
  // A word written to the index port sets the register number with its low byte and the value with
  // its high byte, so one access changes the colour.
  pc::outw(0x3CE, Cha2color);
  // 0x80 selects the leftmost pixel of the byte. The read that follows loads the latches, from
  // which the other seven pixels are written back.
  gc_set(kGcBitMask, 0x80);
  (void)pc::vram_read(80 * 20);
  // Offset 80 * 20 is x 0 of row 20. The 0 written here does not decide the colour: the pixel
  // becomes 14 from the set/reset register.
  pc::vram_write(80 * 20, 0);
  draw(639, 479, 0);
  EXPECT_EQ(at(0, 20), 14);
  EXPECT_EQ(at(1, 20), 0);
}

TEST_F(ScreenTest, DrawLeavesThePlainWriteStateAfterBracketRegisters) {
  // Closing does not depend on the corner pixel or on a draw1 in between; a draw() elsewhere
  // restores the state too.
  draw0(5, 5, 9);
  draw(6, 6, 4);
  EXPECT_TRUE(write_state_is_plain());
}

}  // namespace
