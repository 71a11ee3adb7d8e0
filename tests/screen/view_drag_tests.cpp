// Dragging the selection: the left button starts a new selection at the
// pressed column, the right button grabs the nearer end; the highlight
// follows the mouse in plane 2 and the live values show in the panel.
#include <ostream>
#include <string>
#include <vector>

#include "screen/waveform.h"
#include "tests/screen/view_fixture.h"

namespace {

class DragTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    show_window(0, 6400);  // step 10
  }

  // Plays the mouse states one per read and runs the drag.
  void drag(uint16_t x, uint16_t button, std::vector<InputStep> moves) {
    for (const InputStep& s : moves) host_.steps.push_back(s);
    AendAusschnitt(x, 100, button);
  }

  // The screen text as the drag's mouse read number `read` (1-based) comes
  // in, that is after the drag has acted on the read before it.
  void capture_before_read(int read) {
    host_.after_step = [this, read](machine::Machine&) {
      if (host_.mouse_reads == read) captured_ = host::screen_text(vga());
    };
  }

  std::vector<std::string> captured_;
};

TEST_F(DragTest, LeftClickSelectsOneColumn) {
  drag(30, 1, {mouse_at(30, 1), mouse_at(30, 0), mouse_at(30, 0)});
  EXPECT_EQ(Auss0, 300u);
  EXPECT_EQ(Auss1, 310u);
  EXPECT_EQ(highlighted_columns(), std::vector<int>{30});
  EXPECT_EQ(text_at(20), "MAnf.:300");
  EXPECT_EQ(text_at(21), "MEnde:310");
}

TEST_F(DragTest, QuickClickStillRunsTheLoopTwice) {
  // The button is already up at the first read: the loop acts on two reads
  // and leaves at the third.
  drag(30, 1, {mouse_at(200, 0), mouse_at(30, 0)});
  EXPECT_EQ(host_.mouse_reads, 3);
  EXPECT_EQ(Auss0, 300u);
  EXPECT_EQ(Auss1, 310u);
}

TEST_F(DragTest, LeftDragMakesASelectionWithLiveValues) {
  Auss0 = 1000;
  Auss1 = 2000;
  capture_before_read(3);
  drag(30, 1, {mouse_at(40, 1), mouse_at(50, 1), mouse_at(80, 1), mouse_at(80, 0)});
  // While the mouse is at column 50 the panel shows the values for it.
  ASSERT_FALSE(captured_.empty());
  EXPECT_EQ(text_of(captured_, 20), "MAnf.:300");
  EXPECT_EQ(text_of(captured_, 21), "MEnde:500");
  EXPECT_EQ(text_of(captured_, 22), "delta:200");

  EXPECT_EQ(Auss0, 300u);
  EXPECT_EQ(Auss1, 800u);
  // The old highlight is gone; the new one covers the start's column and
  // stops before the end's column.
  EXPECT_EQ(highlighted_columns(), span(30, 79));
  EXPECT_EQ(text_at(22), "delta:500");
}

TEST_F(DragTest, HighlightShrinksWhenTheMouseGoesBack) {
  drag(30, 1, {mouse_at(90, 1), mouse_at(60, 1), mouse_at(60, 0)});
  EXPECT_EQ(highlighted_columns(), span(30, 59));
  EXPECT_EQ(Auss1, 600u);
}

TEST_F(DragTest, EndStaysRightOfTheStart) {
  drag(50, 1, {mouse_at(20, 1), mouse_at(5, 0)});
  EXPECT_EQ(Auss0, 500u);
  EXPECT_EQ(Auss1, 510u);
  EXPECT_EQ(highlighted_columns(), std::vector<int>{50});
}

TEST_F(DragTest, DragBeyondTheScreenEndsAtTheLastColumn) {
  drag(600, 1, {mouse_at(639, 1), mouse_at(639, 0)});
  EXPECT_EQ(Auss1, 6390u);
  EXPECT_EQ(highlighted_columns(), span(600, 638));
}

struct RightDragCase {
  friend std::ostream& operator<<(std::ostream& os, const RightDragCase& c) { return os << c.name; }
  const char* name;
  uint16_t press_x;
  uint16_t to_x;
  uint32_t auss0, auss1;  // after the drag, from the selection (300, 800)
  int first_lit, last_lit;
};

class RightDragTest : public DragTest, public ::testing::WithParamInterface<RightDragCase> {};

TEST_P(RightDragTest, GrabsTheNearerEnd) {
  const RightDragCase& c = GetParam();
  Auss0 = 300;
  Auss1 = 800;
  drag(c.press_x, 2, {mouse_at(c.press_x, 2), mouse_at(c.to_x, 2), mouse_at(c.to_x, 0)});
  EXPECT_EQ(Auss0, c.auss0);
  EXPECT_EQ(Auss1, c.auss1);
  EXPECT_EQ(highlighted_columns(), span(c.first_lit, c.last_lit));
}

INSTANTIATE_TEST_SUITE_P(Ends, RightDragTest,
                         ::testing::Values(
                             // Right of the middle (550): the end moves, the start stays.
                             RightDragCase{"EndOutwards", 70, 90, 300, 900, 30, 89},
                             RightDragCase{"EndInwards", 60, 40, 300, 400, 30, 39},
                             RightDragCase{"EndNeverReachesTheStart", 60, 10, 300, 310, 30, 30},
                             // At or left of the middle: the start moves, the end stays.
                             RightDragCase{"StartAtTheMiddle", 55, 20, 200, 800, 21, 80},
                             RightDragCase{"StartInwards", 40, 60, 600, 800, 61, 80},
                             RightDragCase{"StartStopsAtTheEnd", 40, 120, 800, 800, 81, 80}),
                         [](const ::testing::TestParamInfo<RightDragCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DragTest, MovingTheStartShowsStartAndLength) {
  Auss0 = 300;
  Auss1 = 800;
  capture_before_read(3);
  drag(40, 2, {mouse_at(40, 2), mouse_at(10, 2), mouse_at(10, 0)});
  ASSERT_FALSE(captured_.empty());
  EXPECT_EQ(text_of(captured_, 20), "MAnf.:100");
  EXPECT_EQ(text_of(captured_, 22), "delta:700");
  EXPECT_EQ(Auss0, 100u);
}

TEST_F(DragTest, LiveValuesInMinutesAndSeconds) {
  Sek = 1;
  PlaySpeed = 100;  // 10 columns are one second
  capture_before_read(3);
  drag(0, 1, {mouse_at(0, 1), mouse_at(610, 1), mouse_at(610, 0)});
  ASSERT_FALSE(captured_.empty());
  EXPECT_EQ(text_of(captured_, 21), "MEnde:01:01");
  EXPECT_EQ(text_of(captured_, 22), "delta:01:01");
}

TEST_F(DragTest, NoLiveValuesOverTheMixer) {
  Mix = 1;
  capture_before_read(3);
  drag(30, 1, {mouse_at(30, 1), mouse_at(50, 1), mouse_at(50, 0)});
  ASSERT_FALSE(captured_.empty());
  EXPECT_EQ(text_of(captured_, 21, 61).find("500"), std::string::npos);
  EXPECT_EQ(Auss1, 500u);
}

TEST_F(DragTest, StoredEndIsAtMostTheBufferLength) {
  show_window(0, VOClength + 6400);  // step 166
  drag(600, 1, {mouse_at(620, 1), mouse_at(620, 0)});
  EXPECT_EQ(Auss0, 600u * 166);
  EXPECT_EQ(Auss1, VOClength);
}

TEST_F(DragTest, FixedEndBeforeTheWindowLeavesTheMovingEndFree) {
  show_window(1000, 7400);  // step 10
  Auss0 = 100;              // before the window: column -1
  Auss1 = 1500;             // column 50
  drag(100, 2, {mouse_at(100, 2), mouse_at(5, 2), mouse_at(5, 0)});
  EXPECT_EQ(Auss0, 100u);
  EXPECT_EQ(Auss1, 1050u);
  EXPECT_EQ(highlighted_columns(), span(0, 4));
}

TEST_F(DragTest, ShortWindowNeverDividesByZero) {
  show_window(0, 300);  // step 0
  Auss0 = 10;
  Auss1 = 100;
  drag(10, 2, {mouse_at(10, 2), mouse_at(300, 2), mouse_at(300, 0)});
  // Every column stands for position 0; the start moved there.
  EXPECT_EQ(Auss0, 0u);
  EXPECT_EQ(Auss1, 100u);

  Auss0 = 10;
  Auss1 = 100;
  drag(400, 2, {mouse_at(400, 2), mouse_at(500, 2), mouse_at(500, 0)});
  EXPECT_EQ(Auss1, 100u);
  EXPECT_EQ(Auss0, 0u);
}

}  // namespace
