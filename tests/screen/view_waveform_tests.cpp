// Drawing the shown window: line mode below 4000 samples, bars from 4000 on,
// the highlight of the selection, and windows that reach past the buffer or
// are too short for one sample per column.
#include <set>
#include <vector>

#include "screen/draw.h"
#include "screen/waveform.h"
#include "tests/screen/view_fixture.h"

namespace {

using WaveformTest = ViewTest;

TEST_F(WaveformTest, LineModeJoinsColumnsAndStartsAtTheMiddle) {
  // Window of 3999 samples: step 6, line mode.
  std::fill(VOCp, VOCp + 4000, uint8_t{140});
  VOCp[6 * 10] = 60;  // column 10
  show_window(0, 3999);
  Auss0 = Auss1 = 50000;  // no highlight
  VOCdisp(0, 3999);

  // The first segment runs from (0, 127) to the first sample.
  EXPECT_EQ(rows_with(0, 10), span(127, 140));
  EXPECT_EQ(rows_with(5, 10), std::vector<int>{140});
  // Column 10 is joined to its neighbours: a line up to 60 and back.
  std::set<int> joined;
  for (int x = 9; x <= 11; ++x) {
    for (int row : rows_with(x, 10)) joined.insert(row);
  }
  EXPECT_EQ(std::vector<int>(joined.begin(), joined.end()), span(60, 140));
  EXPECT_EQ(rows_with(10, 10).front(), 60);
  EXPECT_EQ(rows_with(8, 10), std::vector<int>{140});
  EXPECT_EQ(rows_with(12, 10), std::vector<int>{140});
}

TEST_F(WaveformTest, BarModeDrawsBarsSymmetricAboutTheMiddle) {
  // Window of 6400 samples: step 10, one bar per column.
  const struct {
    uint8_t v;
    int first_row, last_row;
  } cases[] = {{0, 0, 253},     {100, 100, 153}, {126, 126, 127}, {127, 128, 128},
               {128, 127, 128}, {200, 55, 200},  {255, 0, 255}};
  for (size_t k = 0; k < std::size(cases); ++k) VOCp[10 * k] = cases[k].v;
  show_window(0, 6400);
  Auss0 = Auss1 = 90000;
  VOCdisp(0, 6400);
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(rows_with(static_cast<int>(k), 10), span(cases[k].first_row, cases[k].last_row))
        << "sample " << int(cases[k].v);
  }
}

TEST_F(WaveformTest, FourThousandSamplesIsTheFirstBarWindow) {
  std::fill(VOCp, VOCp + 5000, uint8_t{200});
  Auss0 = Auss1 = 90000;
  VOCdisp(0, 3999);
  EXPECT_EQ(rows_with(300, 10), std::vector<int>{200});
  VOCdisp(0, 4000);
  EXPECT_EQ(rows_with(300, 10), span(55, 200));
}

TEST_F(WaveformTest, SelectionColumnsAreHighlightedWaveformStaysColour10) {
  show_window(0, 6400);  // step 10
  Auss0 = 100;
  Auss1 = 200;
  VOCdisp(0, 6400);
  // Positions 100..200 inclusive: columns 10..20.
  EXPECT_EQ(highlighted_columns(), span(10, 20));
  EXPECT_EQ(at(15, 0), 4);
  EXPECT_EQ(at(15, 254), 4);
  EXPECT_EQ(at(15, 255), 0);
  // Silence is the single pixel of row 128, drawn over the highlight.
  EXPECT_EQ(at(15, 128), 10);
  EXPECT_EQ(at(9, 128), 10);
}

TEST_F(WaveformTest, RedrawClearsTheOldPictureAndShowsThePanel) {
  for (int x = 0; x < 640; x += 7) draw(static_cast<uint16_t>(x), 30, 12);
  show_window(0, 6400);
  Auss0 = Auss1 = 90000;
  VOCdisp(0, 6400);
  EXPECT_EQ(rows_with(0, 12), std::vector<int>{});
  EXPECT_EQ(text_at(18), "Anf. :0");
  EXPECT_EQ(text_at(19), "Ende :6400");
}

TEST_F(WaveformTest, ColumnsPastTheBufferShowSilence) {
  // A window that zooming carried past the end of the buffer.
  const uint32_t start = VOClength - 371;
  std::fill(VOCp + start, VOCp + VOClength, uint8_t{200});
  Auss0 = Auss1 = 0;
  VOCdisp(start, start + 642);
  EXPECT_EQ(rows_with(369, 10), std::vector<int>{200});
  // The last sample of the buffer is column 370; the line falls back to
  // silence in column 371 and stays there.
  EXPECT_EQ(rows_with(370, 10).back(), 200);
  EXPECT_EQ(rows_with(370, 10).size() + rows_with(371, 10).size(), 74u);
  EXPECT_EQ(rows_with(371, 10).front(), 127);
  EXPECT_EQ(rows_with(372, 10), std::vector<int>{127});
  EXPECT_EQ(rows_with(639, 10), std::vector<int>{127});
}

TEST_F(WaveformTest, ShortWindowShowsItsFirstSampleInEveryColumn) {
  VOCp[5] = 90;
  VOCp[6] = 30;
  Auss0 = 5;
  Auss1 = 5;
  VOCdisp(5, 100);  // step 0
  for (int x : {1, 320, 639}) EXPECT_EQ(rows_with(x, 10), std::vector<int>{90}) << x;
  // Every column stands for position 5, which is selected.
  EXPECT_EQ(highlighted_columns().size(), 640u);
}

}  // namespace
