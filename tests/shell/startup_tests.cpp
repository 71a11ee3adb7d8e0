/*
 * Runs the whole editor on a script of key, mouse, wait and capture commands, each time in a
 * folder from make_run_folder. The result is judged from outside: by the exit code, the printed
 * text, and the pictures and screen texts the script saved in that folder. Captures must stand
 * before the key that quits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/png_file.h"
#include "tests/shell/editor_run.h"

namespace {

using editor_test::make_run_folder;
using editor_test::run_editor;

// Exit code of a run whose script is used up while the editor has still not quit.
constexpr int kScriptExhausted = 125;
const char kClosingLine[] = "ZIRPEN V1.81 ordnungsgemäß verlassen.\n";

// The size test must come first: the subtraction is unsigned and would wrap for a shorter s, and
// compare would then throw.
bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Startup, ShowsTheFirstScreenAndQuitsWithCapitalQ) {
  const std::string dir = make_run_folder();
  const auto r = run_editor(dir, "shot start.png\ntext start.txt\nkey 0x51\n");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // rfind with position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(r.out.rfind("ZIRPEN V1.81", 0), 0u) << r.out;
  EXPECT_TRUE(ends_with(r.out, kClosingLine)) << r.out;

  const auto image = host::read_png(dir + "/start.png");
  ASSERT_TRUE(image);
  std::set<uint32_t> colours;
  // Every fourth pixel in both directions is enough to tell a drawn screen from a blank one.
  for (int y = 0; y < 480; y += 4)
    for (int x = 0; x < 640; x += 4) colours.insert(image->pixel(x, y));
  EXPECT_GT(colours.size(), 4u) << "the first screen looks blank";

  const auto lines = host::testing::read_text_lines(dir + "/start.txt");
  // Fatal on purpose, because rows 20, 21 and 26 are indexed below.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_NE(lines[20].find("MAnf.:10"), std::string::npos) << lines[20];
  EXPECT_NE(lines[21].find("MEnde:100"), std::string::npos) << lines[21];
  EXPECT_NE(lines[26].find("Herz:"), std::string::npos) << lines[26];
}

TEST(Startup, OnlyCapitalQAndTheQuitFieldEndTheProgram) {
  struct Case {
    const char* script;
    int exit_code;
  } cases[] = {
      {"key 0x71\n", kScriptExhausted},                         // q
      {"key 0x64 0x33 0x1b 0x148\nkey 0x51\n", 0},              // d 3 Esc Up, then Q
      {"mouse 10 420 1\nmouse 10 420 0\nkey 0x71\n", 0},        // quit field
      {"mouse 10 420 1\nwait 2000\n", kScriptExhausted},        // held: not yet
  };
  for (const Case& c : cases) {
    const auto r = run_editor(make_run_folder(), c.script);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.script << r.err;
    // The closing line must appear exactly when the exit code is 0. In the quit field case the
    // trailing q cannot be what ended the run, as the first case shows.
    EXPECT_EQ(ends_with(r.out, kClosingLine), c.exit_code == 0) << c.script;
  }
}

TEST(Startup, AHeldMouseButtonBlocksTheKeyboard) {
  // Held in a dead spot of the screen (right of the stored-selection bar):
  // the Q waits in the buffer and the script can never go on.
  auto held = run_editor(make_run_folder(), "mouse 600 470 1\nkey 0x51\n");
  EXPECT_EQ(held.exit_code, kScriptExhausted);
  EXPECT_FALSE(ends_with(held.out, kClosingLine));

  // Same spot and same key, but the button is let go before the Q, which now gets through.
  auto released =
      run_editor(make_run_folder(), "mouse 600 470 1\nwait 100\nmouse 600 470 0\nkey 0x51\n");
  EXPECT_EQ(released.exit_code, 0) << released.err;
}

TEST(Startup, MissingBackgroundPictureEndsInTextModeWithCode1) {
  const auto r = run_editor(make_run_folder(editor_test::kSmallIni, false), "key 0x51\n");
  EXPECT_EQ(r.exit_code, 1);
  // The configuration was read and the card reset before the picture is missed.
  EXPECT_NE(r.out.find("Lösche Edit-Buffer..."), std::string::npos) << r.out;
  // The error must be the last thing printed, so the closing line of a normal exit does not follow
  // it.
  EXPECT_TRUE(ends_with(r.out, "FEHLER: ZIRPEN.000 kann nicht geladen werden !\n")) << r.out;
}

TEST(Startup, PalettePresetsChangeTheFourPanelColours) {
  // Colour 3 (button faces) through DAC register 3 at a panel pixel.
  struct Case {
    const char* palette;
    uint32_t face;
  } cases[] = {{"Palette=2\n", 0x288EFF}, {"Palette=3\n", 0xFF510C}};
  // A run without a Palette line gives the picture that both presets are compared with.
  const std::string plain_dir = make_run_folder();
  ASSERT_EQ(run_editor(plain_dir, "shot p.png\nkey 0x51\n").exit_code, 0);
  const auto plain = host::read_png(plain_dir + "/p.png");
  ASSERT_TRUE(plain);
  for (const Case& c : cases) {
    const std::string dir = make_run_folder(std::string(editor_test::kSmallIni) + c.palette);
    ASSERT_EQ(run_editor(dir, "shot p.png\nkey 0x51\n").exit_code, 0);
    const auto image = host::read_png(dir + "/p.png");
    ASSERT_TRUE(image);
    int changed = 0;
    for (int y = 256; y < 480; ++y) {
      for (int x = 0; x < 480; ++x) {
        if (plain->pixel(x, y) != image->pixel(x, y)) {
          ++changed;
          // Among the changed pixels only those that were 0x00AAAA, the plain button face, have a
          // known new colour; the others are just counted.
          if (plain->pixel(x, y) == 0x00AAAA) {
            EXPECT_EQ(image->pixel(x, y), c.face);
          }
        }
      }
    }
    // Without this, a preset that changed nothing would pass, since the colour check above would
    // never run.
    EXPECT_GT(changed, 0) << c.palette;
  }
}

}  // namespace
