/*
 * Checks the mouse routines by working from both ends: the tests move the simulated driver and
 * read the result through mouse_now, or call the routines and look at the driver's state. The
 * tests with a driver present call mouse_init first, since it sets the known start of a visible
 * cursor and the full range. Only then do hide counts and limits have a defined meaning.
 */
#include <ostream>
#include <string>
#include <vector>

#include "machine/mouse_driver.h"
#include "screen/mouse.h"
#include "tests/screen/screen_fixture.h"

namespace {

class MouseTest : public ScreenTest {
 protected:
  // Asks the fixture's machine anew on each call, so no reference is kept across a start() with
  // another configuration.
  machine::MouseDriver& driver() { return machine().mouse(); }
};

TEST_F(MouseTest, InitResetsAndShowsTheCursor) {
  driver().set_horizontal_range(100, 200);
  driver().move_to(150, 10);
  driver().hide();
  // A second hide puts the cursor two levels down; a single show would not bring it back, so init
  // has to reset the count.
  driver().hide();
  EXPECT_NE(mouse_init(), 0);
  EXPECT_TRUE(driver().visible());
  EXPECT_EQ(driver().x(), 320);
  EXPECT_EQ(driver().y(), 240);
  EXPECT_EQ(driver().min_x(), 0);
  EXPECT_EQ(driver().max_x(), 639);
}

TEST_F(MouseTest, InitWithoutDriverReturns0) {
  machine::MachineConfig config;
  config.has_mouse = false;
  // The machine is started again without a mouse, and init must report that with 0 instead of
  // showing a cursor.
  start(config);
  EXPECT_EQ(mouse_init(), 0);
  EXPECT_FALSE(driver().visible());
}

struct LevelCase {
  friend std::ostream& operator<<(std::ostream& os, const LevelCase& c) { return os << c.name; }
  std::string name;
  std::vector<uint8_t> calls;  // arguments of mouse_ in order
  bool visible;
};

class MouseLevelTest : public MouseTest, public ::testing::WithParamInterface<LevelCase> {};

// Hides are counted and shows are not stored up beyond visible. After 0, 0, 1 one hide is still
// open and the cursor stays off; after 1, 1, 0 the extra shows count for nothing and a single hide
// is enough.
TEST_P(MouseLevelTest, HidesNestAndShowsNeverOvershoot) {
  mouse_init();
  for (uint8_t on : GetParam().calls) mouse_(on);
  EXPECT_EQ(driver().visible(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MouseLevelTest,
                         ::testing::Values(LevelCase{"HideShow", {0, 1}, true},
                                           LevelCase{"TwoHidesOneShow", {0, 0, 1}, false},
                                           LevelCase{"TwoHidesTwoShows", {0, 0, 1, 1}, true},
                                           LevelCase{"ShowShowHide", {1, 1, 0}, false},
                                           LevelCase{"AnyNonZeroShows", {0, 0x80, 0}, false},
                                           LevelCase{"AnyNonZeroShowsBack", {0, 0x80}, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return info.param.name;
                         });

class MouseButtonsTest : public MouseTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(MouseButtonsTest, NowReportsPositionAndReturnsTheMask) {
  const uint16_t mask = GetParam();
  mouse_init();
  driver().move_to(123, 456);
  driver().set_buttons(mask);
  // Starting from 0xFFFF shows that the mask is really stored, also in the case where it is 0.
  uint16_t x = 0, y = 0, buttons = 0xFFFF;
  EXPECT_EQ(mouse_now(&x, &y, &buttons), mask);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 456);
  EXPECT_EQ(buttons, mask);
}

// 1 left, 2 right, 3 left and right, 4 middle.
INSTANTIATE_TEST_SUITE_P(Masks, MouseButtonsTest, ::testing::Values(0, 1, 2, 3, 4, 7),
                         [](const ::testing::TestParamInfo<uint16_t>& info) {
                           return "Mask" + std::to_string(info.param);
                         });

TEST_F(MouseTest, SetMouseCoorConfinesUntilTheWholeScreenIsGivenBack) {
  mouse_init();
  set_mouse_coor(161, 6, 443, 240);
  const int moves[][2] = {{0, 0}, {639, 479}, {300, 0}, {0, 300}, {200, 100}};
  // Each axis is limited by itself: (300, 0) keeps its x and only y rises to 6, while (0, 300)
  // becomes (161, 240). A point inside, such as (200, 100), is unchanged.
  const int expected[][2] = {{161, 6}, {443, 240}, {300, 6}, {161, 240}, {200, 100}};
  for (size_t i = 0; i < std::size(moves); ++i) {
    driver().move_to(moves[i][0], moves[i][1]);
    uint16_t x = 0, y = 0, buttons = 0;
    mouse_now(&x, &y, &buttons);
    EXPECT_EQ(x, expected[i][0]) << i;
    EXPECT_EQ(y, expected[i][1]) << i;
  }
  set_mouse_coor(0, 0, 639, 479);
  driver().move_to(0, 479);
  // The start values differ from the expected 0 and 479, so untouched variables would fail. Both
  // results lie outside the former limits.
  uint16_t x = 1, y = 0, buttons = 0;
  mouse_now(&x, &y, &buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 479);
}

}  // namespace
