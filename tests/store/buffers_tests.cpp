#include <gtest/gtest.h>

#include <cstdint>

#include "store/buffers.h"

namespace {

class Buffers : public ::testing::Test {
 protected:
  void SetUp() override { reset_buffers(); }
  void TearDown() override { reset_buffers(); }
};

TEST_F(Buffers, StartValues) {
  EXPECT_EQ(VOCp, nullptr);
  EXPECT_EQ(BUFp, nullptr);
  EXPECT_EQ(VOClength, 0u);
  EXPECT_EQ(VOClast, 0u);
  EXPECT_EQ(BUFlength, 0u);
  EXPECT_EQ(BUFletzte, 0u);
  EXPECT_EQ(Auss0, 10u);
  EXPECT_EQ(Auss1, 100u);
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(PlaySpeed, 12000u);
  EXPECT_EQ(defPlaySpeed, 12000u);
  for (const auto& slot : Auss) {
    EXPECT_EQ(slot[0], 0u);
    EXPECT_EQ(slot[1], 10u);
  }
}

TEST_F(Buffers, InitSelectionStateTakesTheCapacityAsWindowEnd) {
  // Start-up reads the size first, then sets the view, then allocates.
  VOClength = 123456;
  ZoomNr = 7;
  Zoom[0][0] = 99;
  Auss0 = 5;
  Auss1 = 6;
  Auss[11][0] = 400;
  Auss[11][1] = 800;
  init_selection_state();
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(Zoom[0][0], 0u);
  EXPECT_EQ(Zoom[1][0], 123456u);
  EXPECT_EQ(Auss0, 10u);
  EXPECT_EQ(Auss1, 100u);
  EXPECT_EQ(Auss[11][0], 0u);
  EXPECT_EQ(Auss[11][1], 10u);
}

TEST_F(Buffers, AllocationGivesBothBuffersTheirSizes) {
  ASSERT_TRUE(allocate_buffers(5000, 300));
  ASSERT_NE(VOCp, nullptr);
  ASSERT_NE(BUFp, nullptr);
  EXPECT_EQ(VOClength, 5000u);
  EXPECT_EQ(BUFlength, 300u);
  // Both buffers are usable over their whole length (checked by the sanitizers).
  VOCp[0] = VOCp[4999] = 1;
  BUFp[0] = BUFp[299] = 2;
}

struct RangeCase {
  uint8_t selector;
  uint32_t start;
  uint32_t end;
};

TEST_F(Buffers, RangeDirectlyAfterStart) {
  // The selection is not clamped to the empty recording.
  const RangeCase cases[] = {{1, 10, 100}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},      {0, 0, 0},
                             {5, 5, 5},    {6, 6, 6}, {7, 7, 7}, {255, 255, 255}};
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(int(c.selector));
    EXPECT_EQ(range(c.selector, 0), c.start);
    EXPECT_EQ(range(c.selector, 1), c.end);
  }
}

TEST_F(Buffers, RangeFollowsSelectionRecordingAndWindow) {
  VOClength = 100000;
  init_selection_state();
  VOClast = 60000;
  Auss0 = 70000;  // behind the recording: returned as it is
  Auss1 = 80000;
  Zoom[0][2] = 1000;
  Zoom[1][2] = 3000;
  ZoomNr = 2;
  const RangeCase cases[] = {
      {1, 70000, 80000}, {2, 0, 60000}, {3, 1000, 3000}, {4, 1000, 3000}, {6, 6, 6}};
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(int(c.selector));
    EXPECT_EQ(range(c.selector, 0), c.start);
    EXPECT_EQ(range(c.selector, 1), c.end);
  }
  // Every nonzero `which` asks for the end.
  EXPECT_EQ(range(1, 2), 80000u);
  EXPECT_EQ(range(3, 255), 3000u);
  // Back at level 0 after the view was reset to the recording.
  ZoomNr = 0;
  Zoom[1][0] = VOClast;
  EXPECT_EQ(range(3, 0), 0u);
  EXPECT_EQ(range(4, 1), 60000u);
}

TEST_F(Buffers, ResetReturnsEverythingToStart) {
  ASSERT_TRUE(allocate_buffers(64, 32));
  VOClast = 10;
  BUFletzte = 3;
  PlaySpeed = 44100;
  ZoomNr = 4;
  Zoom[1][4] = 9;
  reset_buffers();
  EXPECT_EQ(VOCp, nullptr);
  EXPECT_EQ(BUFp, nullptr);
  EXPECT_EQ(VOClast, 0u);
  EXPECT_EQ(BUFletzte, 0u);
  EXPECT_EQ(PlaySpeed, 12000u);
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(Zoom[1][4], 0u);
}

}  // namespace
