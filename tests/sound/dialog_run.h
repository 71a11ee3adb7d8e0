// Runs one sound settings dialog on a scripted headless machine and hands
// back what it left: the settings and port globals, the mixer's input and
// output registers, where the mouse could go afterwards, and the pictures the
// script took while the dialog was open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/video.h"
#include "store/settings.h"
#include "sound/mixer_driver.h"
#include "sound/dsp_driver.h"
#include "store/buffers.h"
#include "tests/shell/editor_script.h"
#include "tests/sound/dialog_marks.h"

namespace dialog_test {

// The dialog the child runs; set before each run.
inline void (*g_dialog)() = nullptr;

inline bool blaster(int8_t code) { return code == 2 || code == 3; }

// The settings and the six port globals as one line.
inline std::string settings_line() {
  char line[160];
  std::snprintf(line, sizeof line,
                "in %d out %d adc %02x adc1 %02x found %d base %03x reset %03x read %03x "
                "write %03x avail %03x mixreg %03x mixdata %03x",
                INsound, OUTsound, ADC & 0xFF, ADC1 & 0xFF, SB_found() ? 1 : 0, SB_Port,
                SB_RESET_Port, SB_READ_DATA_Port, SB_WRITE_COMM_Port, SB_DATA_AVAI_Port,
                SB_MIX_REG_Port, SB_MIX_DATA_Port);
  return line;
}

// In the child: the graphics screen and the mouse, the card found as start-up
// finds it when a Sound Blaster is configured, then the dialog. Afterwards
// it prints the settings, what the mixer holds in registers 0x0C and 0x0E
// (probing a card that was not probed yet, so a write that should not have
// reached it shows), and the mouse position after the script has moved it to
// the bottom-right corner of the screen.
inline void dialog_program() {
  GraphMode(0x12);
  mouse_init();
  if ((blaster(INsound) || blaster(OUTsound)) && SB_reset() == 1) SB_add_base();
  g_dialog();
  std::printf("%s\n", settings_line().c_str());
  if (!SB_found()) {
    SB_set_offsets();
    if (SB_reset() == 1) SB_add_base();
  }
  if (SB_found()) {
    std::printf("mixer %02x %02x\n", GetMixPort(0x0C), GetMixPort(0x0E));
  } else {
    std::printf("mixer none\n");
  }
  // The first look counts the release as seen; the second takes the move.
  uint16_t x = 0, y = 0, buttons = 0;
  mouse_now(&x, &y, &buttons);
  mouse_now(&x, &y, &buttons);
  std::printf("mouse %u %u\n", x, y);
}

// Script pieces: a left click (press and release), the OK button, and the
// mouse sent to the far corner once the dialog has closed.
using editor_test::click;
inline const std::string kOk = "mouse 200 210 1\nwait 20\nmouse 200 210 0\n";
inline const std::string kToCorner = "mouse 639 479 0\n";

// The settings a run starts from; the rest are the editor's start values.
struct Start {
  int8_t in = 3, out = 3;
  uint32_t adc = 0x11, adc1 = 0x11;
  uint32_t ad_port = 0x300, da_port = 0x310;
};

struct Result {
  std::string out;                 // all the child printed
  std::vector<std::string> lines;  // its last three lines: settings, mixer, mouse
  std::string marks_before, marks_after;
};

class DialogRun : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = host::testing::make_temp_folder("sound-dialog"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    reset_buffers();
    reset_settings();
    reset_sound_blaster();
  }

  // Opens the dialog with the start settings, takes a picture, runs the
  // clicks, takes another picture, clicks OK and moves the mouse away.
  Result run(void (*dialog)(), const Start& start, const std::string& clicks,
             const std::string& card = "0x220") {
    reset_buffers();
    reset_settings();
    reset_sound_blaster();
    reset_panel();
    allocate_buffers(4000, 100);
    init_selection_state();
    INsound = start.in;
    OUTsound = start.out;
    ADC = start.adc;
    ADC1 = start.adc1;
    ADPort = start.ad_port;
    DAPort = start.da_port;
    g_dialog = dialog;
    const std::string script = "wait 20\nshot before.png\n" + clicks + "wait 20\nshot after.png\n" +
                               kOk + kToCorner;
    const auto r = host::testing::run_function(dialog_program, script, folder_,
                                               {{"ZIRPEN_SB", card}});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Result result;
    result.out = r.out;
    size_t from = 0;
    while (from < r.out.size()) {
      const size_t end = r.out.find('\n', from);
      result.lines.push_back(r.out.substr(from, end - from));
      if (end == std::string::npos) break;
      from = end + 1;
    }
    if (result.lines.size() > 3) result.lines.erase(result.lines.begin(), result.lines.end() - 3);
    result.lines.resize(3);
    const auto before = host::read_png(folder_ + "/before.png");
    const auto after = host::read_png(folder_ + "/after.png");
    if (before) result.marks_before = marks(*before);
    if (after) result.marks_after = marks(*after);
    return result;
  }

  std::string folder_;
};

}  // namespace dialog_test
