// The twelve stored selections and the zoom history.
#include <string>
#include <vector>

#include "screen/draw.h"
#include "screen/waveform.h"
#include "tests/screen/view_fixture.h"

namespace {

using SlotTest = ViewTest;

TEST_F(SlotTest, RightButtonStoresLeftButtonRecalls) {
  show_window(0, 6400);
  Auss0 = 300;
  Auss1 = 800;
  SetAuss(3, 2);
  EXPECT_EQ(Auss[3][0], 300u);
  EXPECT_EQ(Auss[3][1], 800u);
  EXPECT_EQ(highlighted_columns(), span(30, 80));

  Auss0 = 10;
  Auss1 = 20;
  SetAuss(3, 1);
  EXPECT_EQ(Auss0, 300u);
  EXPECT_EQ(Auss1, 800u);
  EXPECT_EQ(highlighted_columns(), span(30, 80));
  EXPECT_EQ(text_at(20), "MAnf.:300");
  // Recalling leaves the window and the other slots alone.
  EXPECT_EQ(Zoom[1][ZoomNr], 6400u);
  for (int k = 0; k < kAussSlots; ++k) {
    if (k == 3) continue;
    EXPECT_EQ(Auss[k][0], 0u);
    EXPECT_EQ(Auss[k][1], 10u);
  }
}

TEST_F(SlotTest, EverySlotKeepsItsOwnSelection) {
  for (uint8_t k = 0; k < kAussSlots; ++k) {
    Auss0 = 1000u * k;
    Auss1 = 1000u * k + 7;
    SetAuss(k, 2);
  }
  for (uint8_t k = 0; k < kAussSlots; ++k) {
    SetAuss(k, 1);
    EXPECT_EQ(Auss0, 1000u * k);
    EXPECT_EQ(Auss1, 1000u * k + 7);
  }
}

TEST_F(SlotTest, OtherButtonsChangeAndDrawNothingButWaitForRelease) {
  Auss0 = 300;
  Auss1 = 800;
  for (uint16_t button : {3, 4, 5, 6, 7}) {
    draw(5, 5, 12);
    host_.steps = {mouse_at(10, button, 470), mouse_at(10, button, 470), mouse_at(10, 0, 470)};
    host_.mouse_reads = 0;
    SetAuss(2, button);
    EXPECT_EQ(host_.mouse_reads, 3) << "button " << button;
    EXPECT_EQ(at(5, 5), 12);
    EXPECT_EQ(Auss0, 300u);
    EXPECT_EQ(Auss[2][0], 0u);
    EXPECT_EQ(Auss[2][1], 10u);
  }
}

// Both buttons or the middle one play the slot's stretch of the edit
// buffer through the command table.
TEST_F(SlotTest, BothButtonsOrTheMiddleOnePlayTheSlot) {
  static std::vector<std::pair<uint8_t*, uint8_t*>> played;
  played.clear();
  SlotAbspielen = [](uint8_t* first, uint8_t* end) { played.push_back({first, end}); };
  Auss[5][0] = 1200;
  Auss[5][1] = 4800;
  for (uint16_t button : {3, 4, 5, 6, 7, 1, 2}) {
    host_.steps = {mouse_at(10, 0, 470)};
    SetAuss(5, button);
  }
  SlotAbspielen = nullptr;
  const std::pair<uint8_t*, uint8_t*> slot{VOCp + 1200, VOCp + 4800};
  EXPECT_EQ(played, (std::vector<std::pair<uint8_t*, uint8_t*>>{slot, slot}));
}

using ZoomTest = ViewTest;

struct ZoomCase {
  uint32_t auss0, auss1;
  uint32_t start, end;  // the new window and selection
};

TEST_F(ZoomTest, ZoomInMakesTheWidenedSelectionTheWindow) {
  const ZoomCase cases[] = {
      {10, 100, 0, 376},         // widened by 276, the start falls below 0
      {1000, 2000, 1000, 2000},  // long enough: unchanged
      {5000, 5100, 4729, 5371},  // widened to 642
      {5000, 5001, 4680, 5321},  // widened to 641
      {5000, 5640, 5000, 5640},  // 640 samples: unchanged
      {5000, 5639, 5000 - 1, 5639 + 1},
      {4294960000u, 4294960100u, 0, 640},  // both ends beyond 100000000
      {4294967000u, 4294967200u, 0, 125},  // the end wraps past 0
  };
  for (const ZoomCase& c : cases) {
    ZoomNr = 0;
    Auss0 = c.auss0;
    Auss1 = c.auss1;
    ZoomIn();
    EXPECT_EQ(ZoomNr, 1);
    EXPECT_EQ(Zoom[0][1], c.start) << c.auss0 << ".." << c.auss1;
    EXPECT_EQ(Zoom[1][1], c.end) << c.auss0 << ".." << c.auss1;
    EXPECT_EQ(Auss0, c.start);
    EXPECT_EQ(Auss1, c.end);
  }
}

// An edit buffer of 200 MiB: positions beyond 100000000 are real places in
// it, and zooming in on them works as it does at the start of a small one.
class LargeBufferZoomTest : public ZoomTest {
 protected:
  static constexpr uint32_t kLargeEditSize = 209715200;

  void SetUp() override {
    ZoomTest::SetUp();
    reset_buffers();
    ASSERT_TRUE(allocate_buffers(kLargeEditSize, kClipSize));
    std::fill(VOCp, VOCp + VOClength, uint8_t{127});
    init_selection_state();
  }
};

TEST_F(LargeBufferZoomTest, SelectionsBeyondOneHundredMillionKeepTheirPlace) {
  const ZoomCase cases[] = {
      {150000000, 150000090, 149999724, 150000366},  // widened by 276
      {150000000, 151000000, 150000000, 151000000},  // long enough: unchanged
      {100000001, 100000002, 99999681, 100000322},   // widened to 641 across 100000000
      {209715100, 209715200, 209714829, 209715471},  // the end passes the buffer's end
      {4294960000u, 4294960100u, 0, 640},            // negative already, as in a small buffer
  };
  for (const ZoomCase& c : cases) {
    ZoomNr = 0;
    Auss0 = c.auss0;
    Auss1 = c.auss1;
    ZoomIn();
    EXPECT_EQ(Zoom[0][1], c.start) << c.auss0 << ".." << c.auss1;
    EXPECT_EQ(Zoom[1][1], c.end) << c.auss0 << ".." << c.auss1;
    EXPECT_EQ(Auss0, c.start);
    EXPECT_EQ(Auss1, c.end);
  }
  // The window drawn is the widened selection.
  ZoomNr = 0;
  Auss0 = 150000000;
  Auss1 = 150000090;
  ZoomIn();
  EXPECT_EQ(text_at(18), "Anf. :149999724");
  EXPECT_EQ(text_at(19), "Ende :150000366");
  EXPECT_EQ(highlighted_columns().size(), 640u);
}

TEST_F(ZoomTest, ZoomInDrawsTheNewWindow) {
  Auss0 = 10;
  Auss1 = 100;
  ZoomIn();
  EXPECT_EQ(text_at(18), "Anf. :0");
  EXPECT_EQ(text_at(19), "Ende :376");
  // Line mode, and the whole window is selected.
  EXPECT_EQ(highlighted_columns().size(), 640u);
}

TEST_F(ZoomTest, LimitsChangeAndDrawNothing) {
  draw(5, 5, 12);
  ZoomOut();
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(at(5, 5), 12);

  ZoomNr = 50;
  Auss0 = 10;
  Auss1 = 100;
  ZoomIn();
  EXPECT_EQ(ZoomNr, 50);
  EXPECT_EQ(Auss0, 10u);
  EXPECT_EQ(Auss1, 100u);
  EXPECT_EQ(at(5, 5), 12);
}

TEST_F(ZoomTest, HistoryOfFiftyOneWindows) {
  Auss0 = 0;
  Auss1 = 64000;
  for (int level = 1; level <= 50; ++level) {
    Auss0 += 1000;
    ZoomIn();
    ASSERT_EQ(ZoomNr, level);
  }
  EXPECT_EQ(Zoom[0][50], 50000u);
  for (int level = 49; level >= 0; --level) {
    ZoomOut();
    ASSERT_EQ(ZoomNr, level);
    EXPECT_EQ(Zoom[0][level], 1000u * level);
  }
  EXPECT_EQ(Zoom[1][0], VOClength);
  EXPECT_EQ(text_at(19), "Ende :100000");
  // The selection stays where the last zoom-in left it.
  EXPECT_EQ(Auss0, 50000u);
}

TEST_F(ZoomTest, ZoomOutShowsThePreviousWindowAndZoomInOverwritesLaterOnes) {
  Auss0 = 2000;
  Auss1 = 8000;
  ZoomIn();
  Auss0 = 3000;
  Auss1 = 4000;
  ZoomIn();
  ZoomOut();
  EXPECT_EQ(ZoomNr, 1);
  EXPECT_EQ(text_at(18), "Anf. :2000");
  EXPECT_EQ(text_at(19), "Ende :8000");
  Auss0 = 5000;
  Auss1 = 7000;
  ZoomIn();
  EXPECT_EQ(Zoom[0][2], 5000u);
  EXPECT_EQ(Zoom[1][2], 7000u);
}

}  // namespace
