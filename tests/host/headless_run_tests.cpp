// Whole runs of small programs on the headless host, each in a child process:
// the order in which steps meet the program, the ends of a run, screenshots
// and screen text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "machine/pc.h"

namespace host {
namespace {

using testing::read_text_lines;
using testing::run_function;

void text_at(uint8_t column, uint8_t row) { pc::bios_set_cursor(column, row); }

// Shows the mouse on row 0 and appends every key read to row 1.
void echo_program() {
  // Drawing the mouse line comes before the key check in each round, and both happen in one loop,
  // so the screen shows a change of input soon after the program has read it. The one way out is
  // 'Q' (0x51), which the script has to send last.
  pc::bios_set_mode(0x12);
  pc::bios_display_refresh(true);
  int keys = 0;
  for (;;) {
    const pc::MouseRegs mouse = pc::mouse_call({3, 0, 0, 0});
    text_at(0, 0);
    // The three blanks wipe what a longer reading left behind: "99 200 1" after "100 200 1" would
    // otherwise end in "11".
    pc::console_printf("%d %d %d   ", mouse.cx, mouse.dx, mouse.bx);
    if (pc::key_waiting()) {
      const int key = pc::key_read();
      if (key == 'Q') pc::exit(0);
      // The key count is the column, so A, B and C land in cells 0, 1 and 2 of row 1. The test's
      // pixel check relies on C being in cell 2.
      text_at(static_cast<uint8_t>(keys++), 1);
      pc::bios_teletype(static_cast<uint8_t>(key), 14);
    }
  }
}

void reads_keys_forever() {
  pc::console_write("waiting\n");
  // This loop has no exit of its own, so the run ends by the host's decision while a key read is
  // blocked.
  for (;;) pc::key_read();
}

void polls_mouse_forever() {
  // A mouse poll does not block, so the host can't end this run at a waiting read and has to go by
  // the machine time used up.
  for (;;) pc::mouse_call({3, 0, 0, 0});
}

void exits_with_seven() {
  pc::console_write("bye\n");
  pc::exit(7);
}

void prints_and_returns() {
  // The literal is split because a hex escape takes every hex digit that follows: "\xE1e" would be
  // read as one number. The bytes are code page 437 for ü and ß, and the test expects them as
  // UTF-8 on the output.
  pc::console_write(
      "Gr\x81\xE1"
      "e\n");
}

// The count is a template parameter because run_function is handed a plain function without
// arguments.
template <int kPolls>
void polls_then_returns() {
  for (int i = 0; i < kPolls; ++i) pc::key_waiting();
}

// Colour 1 in DAC register 1 set to (63, 0, 32), on the cell at (0, 0); a
// key switches refresh off.
void palette_program() {
  pc::bios_set_mode(0x12);
  pc::bios_display_refresh(true);
  // The register index goes to 0x3C8 once, then red, green and blue go to 0x3C9 in that order. The
  // DAC takes a colour as three writes, so none may be left out or swapped.
  pc::out(0x3C8, 1);
  pc::out(0x3C9, 63);
  pc::out(0x3C9, 0);
  pc::out(0x3C9, 32);
  pc::bios_set_cursor(0, 0);
  pc::bios_write_repeat(219, 1, 1);
  // The two key reads hold the picture still for the script: "shot on.png" is taken at this one,
  // key 1 lets the program switch refresh off, and "shot off.png" is taken at the next.
  pc::key_read();
  pc::bios_display_refresh(false);
  pc::key_read();
}

// Each test gets a fresh folder for its script and pictures, made when the fixture is built and
// removed with its contents afterwards.
class HeadlessRun : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string dir = testing::make_temp_folder("headless");
};

TEST_F(HeadlessRun, StepsMeetTheProgramOnlyAfterItReadTheirInput) {
  auto r = run_function(echo_program,
                        "key 65\n"
                        "text t1.txt\n"
                        "mouse 100 200 1\n"
                        "text t2.txt\n"
                        "type BC\n"
                        "shot s3.png\n"
                        "text t3.txt\n"
                        "key 0x51\n",
                        dir);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto t1 = read_text_lines(path("t1.txt"));
  auto t2 = read_text_lines(path("t2.txt"));
  auto t3 = read_text_lines(path("t3.txt"));
  ASSERT_EQ(t1.size(), 30u);
  ASSERT_EQ(t2.size(), 30u);
  ASSERT_EQ(t3.size(), 30u);
  // The mouse step comes after t1 in the script, so this is still the starting position, the
  // middle of a 640 by 480 screen.
  EXPECT_EQ(t1[0], "320 240 0");
  EXPECT_EQ(t1[1], "A");
  EXPECT_EQ(t2[0], "100 200 1");
  // "type BC" is two keys, and both must be on the screen before the following steps run.
  EXPECT_EQ(t3[1], "ABC");
  // The shot shows the last key drawn: cell (2, 1) holds a glyph in colour 14.
  auto shot = read_png(path("s3.png"));
  ASSERT_TRUE(shot);
  int yellow = 0;
  // Cells are 8 by 16 pixels, so cell (2, 1) covers x 16 to 23 and y 16 to 31. Colour 14 comes out
  // of the default DAC as 0xFFFF55.
  for (int y = 16; y < 32; ++y)
    for (int x = 16; x < 24; ++x) yellow += shot->pixel(x, y) == 0xFFFF55u;
  EXPECT_GT(yellow, 10);
}

TEST_F(HeadlessRun, ExitCodesAndConsoleOutput) {
  auto seven = run_function(exits_with_seven, "", dir);
  EXPECT_EQ(seven.exit_code, 7);
  EXPECT_EQ(seven.out, "bye\n");
  EXPECT_EQ(seven.err, "");
  // A program function that returns without calling pc::exit counts as exit code 0.
  auto zero = run_function(prints_and_returns, "", dir);
  EXPECT_EQ(zero.exit_code, 0);
  EXPECT_EQ(zero.out, "Grüße\n");
}

TEST_F(HeadlessRun, UsedUpScriptEndsABlockedKeyRead) {
  // The script holds five keys: 1, 2, a, b and c. The sixth read finds neither a key nor a step
  // left, which ends the run.
  auto r = run_function(reads_keys_forever, "key 1 2\ntype abc\n", dir);
  EXPECT_EQ(r.exit_code, 125);
  EXPECT_EQ(r.err, "headless: script exhausted\n");
  EXPECT_EQ(r.out, "waiting\n");
}

TEST_F(HeadlessRun, UsedUpScriptEndsSixtySecondsOfPolling) {
  auto endless = run_function(polls_mouse_forever, "mouse 1 1\n", dir);
  EXPECT_EQ(endless.exit_code, 125);
  EXPECT_EQ(endless.err, "headless: script exhausted\n");
  // 10 us per poll: just under 60 s of polling ends normally, 60 s does not.
  EXPECT_EQ(run_function(polls_then_returns<5'999'999>, "", dir).exit_code, 0);
  EXPECT_EQ(run_function(polls_then_returns<6'000'000>, "", dir).exit_code, 125);
}

TEST_F(HeadlessRun, KeysNeverReadStopTheScript) {
  auto r = run_function(polls_mouse_forever, "# header\nkey 65\nshot never.png\n", dir);
  EXPECT_EQ(r.exit_code, 125);
  EXPECT_EQ(r.err, "headless: script stuck at line 2\n");
  EXPECT_FALSE(std::filesystem::exists(path("never.png")));
}

TEST_F(HeadlessRun, ScriptProblemsEndTheRunWith124) {
  auto bad = run_function(prints_and_returns, "key 1\njump 3\n", dir);
  EXPECT_EQ(bad.exit_code, 124);
  EXPECT_EQ(bad.err, "headless: bad script line 2: unknown step 'jump'\n");
  EXPECT_EQ(bad.out, "");  // the program never ran

  auto missing = run_function(prints_and_returns, "", dir, {{"ZIRPEN_SCRIPT", dir + "/none.txt"}});
  EXPECT_EQ(missing.exit_code, 124);
  EXPECT_EQ(missing.err, "headless: cannot read script " + dir + "/none.txt\n");

  // A path that can't be written shows up when its step runs, here at the first key read, and ends
  // the run with the same code as a bad script.
  auto unwritable = run_function(reads_keys_forever, "shot no/such.png\n", dir);
  EXPECT_EQ(unwritable.exit_code, 124);
  EXPECT_EQ(unwritable.err, "headless: cannot write no/such.png\n");
}

TEST_F(HeadlessRun, NoScriptActsAsAnEmptyOne) {
  auto r = run_function(reads_keys_forever, "", dir, {{"ZIRPEN_SCRIPT", ""}});
  EXPECT_EQ(r.exit_code, 125);
  EXPECT_EQ(r.err, "headless: script exhausted\n");
}

TEST_F(HeadlessRun, ShotsShowColoursThroughTheDacAndBlackWithRefreshOff) {
  auto r = run_function(palette_program, "shot on.png\nkey 1\nshot off.png\nkey 2\n", dir);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto on = read_png(path("on.png"));
  auto off = read_png(path("off.png"));
  ASSERT_TRUE(on && off);
  EXPECT_EQ(on->width, 640);
  EXPECT_EQ(on->height, 480);
  // Red 63 scales to 255 (FF), green stays 0, and blue 32 gives 129.52, rounded to 130 (82).
  EXPECT_EQ(on->pixel(0, 0), 0xFF0082u);
  EXPECT_EQ(on->pixel(7, 15), 0xFF0082u);
  EXPECT_EQ(on->pixel(8, 0), 0u);
  EXPECT_EQ(off->pixel(0, 0), 0u);
}

}  // namespace
}  // namespace host
