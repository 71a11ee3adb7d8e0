// The main screen used as a person uses it, through the real editor on the
// headless host: selections, stored selections, zoom, the sample-rate keys
// and buttons, the switches and the help, read back from the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/png_file.h"
#include "tests/shell/editor_run.h"

namespace {

using editor_test::drag;
using editor_test::kSmallIni;
using editor_test::make_run_folder;
using editor_test::panel;
using editor_test::run_editor;

// Runs a script (Q is added) and returns the text grid it saved as t.txt.
std::vector<std::string> screen_after(const std::string& ini, const std::string& script,
                                      std::string* folder = nullptr) {
  // Each call starts its own editor in a new folder, so nothing carries over from one script to
  // the next.
  const std::string dir = make_run_folder(ini);
  if (folder) *folder = dir;
  // The added steps are joined on directly, so a script that isn't empty must end with a line
  // break. The wait lets the last input take effect before the grid is saved.
  const auto r = run_editor(dir, script + "wait 50\ntext t.txt\nkey 0x51\n");
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // After a failed run the caller's checks still go on; panel() gives "" for a row the grid lacks.
  EXPECT_EQ(r.exit_code, 0) << script << r.err;
  return host::testing::read_text_lines(dir + "/t.txt");
}

// The shown window is the whole buffer of 600000 samples: 937 per column.
TEST(MainScreen, DraggingSetsTheSelectionShownInThePanel) {
  // Column 100 is sample 100 * 937 = 93700 and column 200 is 187400. The middle of that selection
  // is column 150: a right drag from 180 takes the end to 300 * 937 = 281100, one from 130 takes
  // the start to 50 * 937 = 46850. Dragging the start from 120 to 300 would pass the end, so it
  // stops there and the delta is 0.
  struct Case {
    const char* name;
    std::string script;
    const char *start, *end, *delta;
  } cases[] = {
      {"left drag", drag(100, 200), "MAnf.:93700", "MEnde:187400", "delta:93700"},
      {"right drag right of the middle moves the end", drag(100, 200) + drag(180, 300, 2),
       "MAnf.:93700", "MEnde:281100", "delta:187400"},
      {"the start stops at the fixed end", drag(100, 200) + drag(120, 300, 2), "MAnf.:187400",
       "MEnde:187400", "delta:0"},
      {"right drag left of the middle moves the start", drag(100, 200) + drag(130, 50, 2),
       "MAnf.:46850", "MEnde:187400", "delta:140550"},
  };
  for (const Case& c : cases) {
    const auto lines = screen_after(kSmallIni, c.script);
    EXPECT_EQ(panel(lines, 20), c.start) << c.name;
    EXPECT_EQ(panel(lines, 21), c.end) << c.name;
    EXPECT_EQ(panel(lines, 22), c.delta) << c.name;
  }
}

TEST(MainScreen, StoredSelectionsAreKeptAndRecalled) {
  // Store (93700, 187400) in slot 3 with the right button, make another
  // selection, recall slot 3 with the left button; slot 4 still holds (0, 10).
  const std::string store = drag(100, 200) + "mouse 130 470 2\nwait 20\nmouse 130 470 0\nwait 20\n";
  // The second drag is needed: without it the panel would show 93700 already, and a recall that
  // did nothing would pass.
  const auto recalled =
      screen_after(kSmallIni, store + drag(300, 400) + "mouse 130 470 1\nwait 20\nmouse 130 470 0\n");
  EXPECT_EQ(panel(recalled, 20), "MAnf.:93700");
  EXPECT_EQ(panel(recalled, 21), "MEnde:187400");
  // Here the current selection is still the stored one, so 0 and 10 can only come from slot 4.
  // This also shows that storing in slot 3 left its neighbour alone.
  const auto untouched =
      screen_after(kSmallIni, store + "mouse 160 470 1\nwait 20\nmouse 160 470 0\n");
  EXPECT_EQ(panel(untouched, 20), "MAnf.:0");
  EXPECT_EQ(panel(untouched, 21), "MEnde:10");
}

// Rows 18 and 19 hold the shown window, rows 20 and 21 the selection. Both must end at 376, so
// zooming in widens the selection along with the window.
TEST(MainScreen, ZoomInWidensAShortSelectionAndZoomOutReturns) {
  const auto in = screen_after(kSmallIni, "key 0x79\n");
  EXPECT_EQ(panel(in, 18), "Anf.:0");
  EXPECT_EQ(panel(in, 19), "Ende:376");
  EXPECT_EQ(panel(in, 20), "MAnf.:0");
  EXPECT_EQ(panel(in, 21), "MEnde:376");
  // The case of the letter matters: 0x78 (x) goes back to the window before the zoom, while 0x58
  // (X) further down shows the recording.
  const auto out = screen_after(kSmallIni, "key 0x79\nwait 20\nkey 0x78\n");
  EXPECT_EQ(panel(out, 19), "Ende:600000");
  // The panel's zoom field does the same with the left button.
  const auto field = screen_after(kSmallIni, "mouse 250 270 1\nwait 20\nmouse 250 270 0\n");
  EXPECT_EQ(panel(field, 19), "Ende:376");
  // X shows the (empty) recording.
  const auto whole = screen_after(kSmallIni, "key 0x79\nwait 20\nkey 0x58\n");
  EXPECT_EQ(panel(whole, 19), "Ende:0");
}

TEST(MainScreen, SampleRateKeysAndButtonsKeepTheirLimits) {
  // The 16 is the length of "SampleRate=22050", so the whole entry is exchanged and the new rate
  // may have any number of digits. If kSmallIni loses that entry, find() returns npos and
  // replace() throws.
  auto with_rate = [](const char* rate) {
    return std::string(kSmallIni).replace(std::string(kSmallIni).find("SampleRate=22050"), 16,
                                          std::string("SampleRate=") + rate);
  };
  // Keys and buttons share the lower limit of 2000 but not the upper one: keys go up to 100000,
  // buttons to 40000. A rate the keys have raised to 100000 therefore drops to 40000 at the next
  // press of the raising button. The Ctrl keys step by 1000: 12000, 13000, 12000, 11000.
  struct Case {
    const char* rate;
    const char* script;
    const char* shown;
  } cases[] = {
      {"2050", "key Right\n", "Herz:2000"},
      {"2000", "key Right\n", "Herz:2000"},
      {"99950", "key Left\n", "Herz:100000"},
      {"99950", "key Left\nwait 20\nmouse 130 380 1\nwait 20\nmouse 130 380 0\n", "Herz:40000"},
      {"39500", "mouse 130 380 2\nwait 20\nmouse 130 380 0\n", "Herz:40000"},
      {"2500", "mouse 200 380 2\nwait 20\nmouse 200 380 0\n", "Herz:2000"},
      {"12000", "key Ctrl-Left\nwait 20\nkey Ctrl-Right\nwait 20\nkey Ctrl-Right\n", "Herz:11000"},
      {"33333", "key Home\n", "Herz:12000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel(screen_after(with_rate(c.rate), c.script), 26), c.shown)
        << c.rate << ": " << c.script;
  }
}

TEST(MainScreen, SwitchesMoveTheirIndicatorLines) {
  constexpr uint32_t kChosen = 0x00AAAA;  // colour 3
  constexpr uint32_t kOther = 0x5555FF;   // colour 9
  // One point on each of the two indicator lines of a switch, both at height y. Checking both also
  // catches a line that is lit while its partner stays lit.
  struct Case {
    const char* script;
    int y, chosen_x, other_x;
  } cases[] = {
      {"key 0x42\n", 370, 30, 80},                                  // B: samples
      {"key 0x62\n", 370, 80, 30},                                  // b: time
      {"mouse 30 360 1\nwait 20\nmouse 30 360 0\n", 370, 80, 30},   // field, left: time
      {"key F5\n", 428, 200, 180},                                  // repeat on
      {"key F5\nwait 20\nkey F5\n", 428, 180, 200},                 // and off again
      {"mouse 420 385 1\nwait 20\nmouse 420 385 0\n", 388, 430, 400},  // mixer view
  };
  for (const Case& c : cases) {
    // A new editor for each case, so each script starts from the same switch positions; the second
    // F5 case has to press the key twice to turn repeat on and off again.
    const std::string dir = make_run_folder();
    // Saves a picture instead of the text grid, since the indicators are told apart by colour
    // alone.
    const auto r = run_editor(dir, std::string(c.script) + "wait 50\nshot s.png\nkey 0x51\n");
    ASSERT_EQ(r.exit_code, 0) << c.script << r.err;
    const auto image = host::read_png(dir + "/s.png");
    // Must come before the pixel checks, which dereference the image.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(c.chosen_x, c.y), kChosen) << c.script;
    EXPECT_EQ(image->pixel(c.other_x, c.y), kOther) << c.script;
  }
}

TEST(MainScreen, HelpShowsTwoPagesAndRestoresTheScreen) {
  const std::string dir = make_run_folder();
  // F1 opens the first page, the space key turns to the second and the mouse press leaves the
  // help. The button is released before the last picture, and a click that also acted on the main
  // screen would show up as a difference.
  const auto r = run_editor(dir,
                            "wait 50\nshot before.png\nkey F1\nwait 50\ntext page1.txt\n"
                            "key 0x20\nwait 50\ntext page2.txt\nmouse 300 300 1\nwait 50\n"
                            "mouse 300 300 0\nwait 50\nshot after.png\nkey 0x51\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto page1 = host::testing::read_text_lines(dir + "/page1.txt");
  const auto page2 = host::testing::read_text_lines(dir + "/page2.txt");
  // Rows 3 and 4 are read below, so a grid that is too short has to end the test here.
  ASSERT_GT(page1.size(), 5u);
  ASSERT_GT(page2.size(), 5u);
  EXPECT_NE(page1[3].find("wirkt auf die Markierung"), std::string::npos) << page1[3];
  EXPECT_NE(page2[4].find("Markierung abspielen"), std::string::npos) << page2[4];
  const auto before = host::read_png(dir + "/before.png");
  const auto after = host::read_png(dir + "/after.png");
  ASSERT_TRUE(before && after);
  // Compares the whole pictures, so anything the help leaves behind anywhere on the screen fails.
  EXPECT_TRUE(*before == *after) << "the main screen differs after the help";
}

}  // namespace
