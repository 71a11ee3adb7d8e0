/*
 * Checks which pixels and bytes the clearing routines set to zero and which they leave alone. Each
 * test fills the screen with a known colour, calls one routine, then compares pixels inside and
 * outside the area. GraphLoesch is tried with the map mask narrowed and with its different
 * arguments, the two right-hand areas with a mask they have to override.
 */
#include <functional>
#include <ostream>
#include <string>

#include "screen/draw.h"
#include "screen/vga_ports.h"
#include "tests/screen/screen_fixture.h"

namespace {

// The selection highlight is bit 2 of the pixel colour: clearing the
// waveform area under map mask 4 removes it and keeps everything else.
TEST_F(ScreenTest, GraphLoeschUnderMapMask4RemovesOnlyTheHighlight) {
  for (int y = 0; y < 480; ++y) {
    // Byte-wide stripes of 10, 14 and 4. Without bit 2 they become 10, 10 and 0, so the stripes
    // cover a colour without the highlight, one with it and the highlight alone.
    for (int x = 0; x < 640; ++x) paint(x, y, (x / 8) % 3 == 0 ? 10 : (x / 8) % 3 == 1 ? 14 : 4);
  }
  set_map_mask(4);
  GraphLoesch(0);
  set_map_mask(0x0F);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint8_t before = (x / 8) % 3 == 0 ? 10 : (x / 8) % 3 == 1 ? 14 : 4;
      ASSERT_EQ(at(x, y), y <= 255 ? (before & ~4) : before) << x << "," << y;
    }
  }
}

struct GraphLoeschCase {
  friend std::ostream& operator<<(std::ostream& os, const GraphLoeschCase& c) {
    // The cast prints a number; a uint8_t would go out as a character.
    return os << "which " << int(c.which);
  }
  uint8_t which;
  int last_cleared_row;
};

class GraphLoeschTest : public ScreenTest, public ::testing::WithParamInterface<GraphLoeschCase> {};

TEST_P(GraphLoeschTest, ClearsRowsFromTheTopInAllPlanes) {
  const GraphLoeschCase& c = GetParam();
  paint_screen(7);
  // Off-screen memory after the visible rows: which = 1 clears up to byte
  // 43999 of each plane and never past it.
  for (int p = 0; p < 4; ++p) {
    for (int i = kScreenBytes; i < machine::Vga::kPlaneBytes; ++i) vga().plane(p)[i] = 0x5A;
  }
  GraphLoesch(c.which);
  for (int y = 0; y < 480; ++y) {
    // A step of 7 is shorter than a byte's 8 pixels, so every byte of the row is sampled, and in
    // time every bit position.
    for (int x = 0; x < 640; x += 7) {
      ASSERT_EQ(at(x, y), y <= c.last_cleared_row ? 0 : 7) << x << "," << y;
    }
  }
  // For which = 1 the cleared part runs on past the visible 480 * 80 = 38400 bytes; for the others
  // the off-screen bytes must all still hold 0x5A.
  const int cleared_end = c.which == 1 ? 44000 : kScreenBytes;
  for (int p = 0; p < 4; ++p) {
    for (int i = kScreenBytes; i < machine::Vga::kPlaneBytes; ++i) {
      ASSERT_EQ(vga().plane(p)[i], i < cleared_end ? 0 : 0x5A) << "plane " << p << " byte " << i;
    }
  }
  EXPECT_TRUE(write_state_is_plain());
}

INSTANTIATE_TEST_SUITE_P(Which, GraphLoeschTest,
                         ::testing::Values(GraphLoeschCase{0, 255}, GraphLoeschCase{1, 479},
                                           GraphLoeschCase{2, 255}, GraphLoeschCase{255, 255}),
                         [](const ::testing::TestParamInfo<GraphLoeschCase>& info) {
                           return "Which" + std::to_string(info.param.which);
                         });

struct AreaCase {
  friend std::ostream& operator<<(std::ostream& os, const AreaCase& c) { return os << c.name; }
  std::string name;
  std::function<void()> clear;
  int first_row, last_row;
};

class AreaTest : public ScreenTest, public ::testing::WithParamInterface<AreaCase> {};

// Both areas are x 480..639; they clear all planes whatever the map mask.
TEST_P(AreaTest, ClearsItsRectangleOnly) {
  const AreaCase& c = GetParam();
  paint_screen(13);
  // Colour 13 has no bit in plane 1, the one plane this mask leaves open. A routine that obeyed
  // the mask would change nothing and fail the check below.
  set_map_mask(2);
  c.clear();
  for (int y = 0; y < 480; ++y) {
    // Starting at 470 puts ten columns left of the area under test, enough to catch a clear that
    // begins a byte early.
    for (int x = 470; x < 640; ++x) {
      const bool inside = x >= 480 && y >= c.first_row && y <= c.last_row;
      ASSERT_EQ(at(x, y), inside ? 0 : 13) << x << "," << y;
    }
  }
  EXPECT_EQ(at(0, 300), 13);
  EXPECT_TRUE(write_state_is_plain());
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaTest,
                         ::testing::Values(AreaCase{"Loeschoszi", Loeschoszi, 256, 460},
                                           AreaCase{"LoeschFileAnz", LoeschFileAnz, 0, 461}),
                         [](const ::testing::TestParamInfo<AreaCase>& info) {
                           return info.param.name;
                         });

}  // namespace
