// The pictures: the main screen's buttons lie exactly on the fields of the
// mouse map, the switches leave room for their indicator lines, the files
// load back as drawn, and the help pages read as clean text.
#include <filesystem>
#include <string>
#include <vector>

#include "screen/panel.h"
#include "screen/picture.h"
#include "tests/screen/view_fixture.h"
#include "tests/screen/view_pictures.h"
#include "tools/pictures/recipes.h"

namespace {

// The mouse map of the control panel: rows by y, and the x where each
// field of a row starts (a field ends where the next one starts).
struct MapRow {
  int top, bottom;
  std::vector<int> starts;
};
const std::vector<MapRow> kMap = {
    {259, 292, {0, 120, 240, 360}},      {293, 313, {0, 120, 240, 360}},
    {314, 332, {0, 120, 240, 298, 360}}, {333, 353, {0, 120, 240, 360}},
    {354, 376, {0, 120, 240, 360}},      {377, 395, {0, 120, 174, 240, 360}},
    {396, 414, {0, 120, 240, 360}},      {415, 432, {0, 120, 240, 360}},
    {433, 459, {120, 240, 360}},
};

class PictureTest : public ViewTest {
 protected:
  static void SetUpTestSuite() { folder_ = write_pictures(); }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  // A raised button from (left, top) to (right, bottom): bevel 11 on the
  // left, 1 on the right, 9 at top and bottom.
  void expect_button(int left, int top, int right, int bottom) {
    const int mid_x = (left + right) / 2, mid_y = (top + bottom) / 2;
    EXPECT_EQ(at(left, mid_y), 11) << "left edge of " << left << "," << top;
    EXPECT_EQ(at(right, mid_y), 1) << "right edge of " << left << "," << top;
    EXPECT_EQ(at(mid_x, top), 9) << "top edge of " << left << "," << top;
    EXPECT_EQ(at(mid_x, bottom), 9) << "bottom edge of " << left << "," << top;
  }

  static inline std::string folder_;
};

TEST_F(PictureTest, ButtonsLieOnTheFieldsOfTheMouseMap) {
  draw_main_screen();
  for (const MapRow& row : kMap) {
    for (size_t k = 0; k < row.starts.size(); ++k) {
      const int right = k + 1 < row.starts.size() ? row.starts[k + 1] - 1 : 479;
      expect_button(row.starts[k], row.top, right, row.bottom);
    }
  }
  for (int k = 0; k < 12; ++k) expect_button(38 * k, 461, 38 * k + 37, 479);
}

TEST_F(PictureTest, AreasTheEditorDrawsStayBlack) {
  draw_main_screen();
  for (int y = 0; y <= 258; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(at(x, y), 0) << x << "," << y;
  }
  for (int y = 256; y <= 460; ++y) {
    for (int x = 480; x < 640; ++x) ASSERT_EQ(at(x, y), 0) << x << "," << y;
  }
  for (int x = 0; x < 640; ++x) ASSERT_EQ(at(x, 460), 0) << x;
}

// The indicator lines light up on the switches' black faces: every pixel
// of both lines and the columns beside them are black in the picture (the
// labels stand right on the lines), and the lines show in colours 3 and 9
// once drawn.
TEST_F(PictureTest, SwitchesLeaveRoomForTheIndicatorLines) {
  draw_main_screen();
  const struct {
    int y, x1, x2;
  } lines[] = {{370, 10, 66},   {370, 72, 100},  {388, 380, 413},
               {388, 420, 450}, {428, 173, 190}, {428, 195, 215}};
  for (const auto& l : lines) {
    for (int y = l.y; y <= l.y + 1; ++y) {
      for (int x = l.x1 - 1; x <= l.x2 + 1; ++x) ASSERT_EQ(at(x, y), 0) << x << "," << y;
    }
  }
  SetEinheit(2);
  SetMix(1);
  SetRepeat(1);
  EXPECT_EQ(at(10, 370), 3);
  EXPECT_EQ(at(100, 371), 9);
  EXPECT_EQ(at(450, 389), 3);
  EXPECT_EQ(at(195, 428), 3);
  EXPECT_EQ(at(190, 429), 9);
}

TEST_F(PictureTest, FilesLoadBackAsDrawn) {
  CurrentFolder current(folder_);
  void (*const recipes[3])() = {draw_main_screen, draw_help_keys, draw_help_mouse};
  for (uint8_t n = 0; n < 3; ++n) {
    GraphMode(0x12);
    recipes[n]();
    std::vector<uint8_t> drawn;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) drawn.push_back(at(x, y));
    }
    GraphMode(0x12);
    ASSERT_EQ(xload(n), 1);
    std::vector<uint8_t> loaded;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) loaded.push_back(at(x, y));
    }
    EXPECT_TRUE(loaded == drawn) << "picture " << int(n);
  }
}

// Every text cell between the title bar and the bottom line holds one
// clean glyph (or nothing): no text runs over another or over an edge.
TEST_F(PictureTest, HelpPagesReadAsCleanText) {
  for (void (*page)() : {draw_help_keys, draw_help_mouse}) {
    GraphMode(0x12);
    page();
    const auto rows = host::screen_text(vga());
    for (int r = 2; r <= 28; ++r) {
      EXPECT_EQ(rows[static_cast<size_t>(r)].find('?'), std::string::npos)
          << rows[static_cast<size_t>(r)];
    }
  }
}

}  // namespace
