// The main screen on a headless machine, driven by a script: the picture,
// the waveform and the panel as start-up draws them, then a selection made
// with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/picture.h"
#include "screen/video.h"
#include "screen/waveform.h"
#include "store/settings.h"
#include "store/buffers.h"
#include "tests/screen/view_pictures.h"

namespace {

// The main screen built in start-up order over a recording of a rising
// ramp, then a small loop that hands presses in the waveform area to the
// selection drag until the key q.
void main_screen_program() {
  reset_settings();
  reset_panel();
  if (!allocate_buffers(64000, 8000)) return;
  for (uint32_t p = 0; p < VOClength; ++p) VOCp[p] = static_cast<uint8_t>(p / 250);
  VOClast = VOClength;
  init_selection_state();
  GraphMode(0x12);
  if (xload(0) == 0) return;
  PARAdisp();
  VOCdisp(Zoom[0][ZoomNr], Zoom[1][ZoomNr]);
  mouse_init();
  SetMix(2);
  SetTon(2);
  SetEinheit(2);
  SetRepeat(2);
  for (;;) {
    uint16_t x = 0, y = 0, buttons = 0;
    if (mouse_now(&x, &y, &buttons) != 0) {
      if (y <= 258) AendAusschnitt(x, y, buttons);
    } else if (pc::key_waiting() && pc::key_read() == 'q') {
      return;
    }
  }
}

TEST(StartScreen, WaveformPanelAndAMouseSelection) {
  const std::string folder = write_pictures({0});
  const auto result = host::testing::run_function(main_screen_program,
                                                  "text start.txt\n"
                                                  "shot start.png\n"
                                                  "mouse 300 100 1\n"
                                                  "mouse 400 120 1\n"
                                                  "mouse 400 120 0\n"
                                                  "wait 10\n"
                                                  "text after.txt\n"
                                                  "type q\n",
                                                  folder);
  ASSERT_EQ(result.exit_code, 0) << result.err;

  const auto start = host::testing::read_text_lines(folder + "/start.txt");
  ASSERT_EQ(start.size(), 30u);
  const auto from = [](const std::string& row) { return row.size() > 61 ? row.substr(61) : ""; };
  EXPECT_EQ(from(start[18]), "Anf. :0");
  EXPECT_EQ(from(start[19]), "Ende :64000");
  EXPECT_EQ(from(start[20]), "MAnf.:10");
  EXPECT_EQ(from(start[21]), "MEnde:100");
  EXPECT_EQ(from(start[24]), "VOC:  64000");
  EXPECT_EQ(from(start[26]), "Herz:    12000");

  const auto shot = host::read_png(folder + "/start.png");
  ASSERT_TRUE(shot.has_value());
  // Column 0 shows sample 0: a bar over rows 0 to 253 in colour 10.
  const uint32_t green = shot->pixel(0, 100);
  EXPECT_EQ(shot->pixel(0, 253), green);
  EXPECT_NE(shot->pixel(0, 254), green);
  // Bars rise with the ramp: column 639 reaches higher than column 100.
  const auto top_of = [&](int x) {
    for (int y = 0; y < 256; ++y) {
      if (shot->pixel(x, y) == green) return y;
    }
    return 256;
  };
  EXPECT_LT(top_of(639), top_of(100));
  // The unit, view and repeat switches light their first option.
  EXPECT_NE(shot->pixel(30, 370), shot->pixel(80, 370));

  // A drag from column 300 to 400 at 100 samples per column.
  const auto after = host::testing::read_text_lines(folder + "/after.txt");
  ASSERT_EQ(after.size(), 30u);
  EXPECT_EQ(from(after[20]), "MAnf.:30000");
  EXPECT_EQ(from(after[21]), "MEnde:40000");
  EXPECT_EQ(from(after[22]), "delta:10000");
  std::filesystem::remove_all(folder);
}

}  // namespace
