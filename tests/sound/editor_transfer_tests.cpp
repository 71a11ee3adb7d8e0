// Playback, recording and the oscilloscope through the real editor: the
// keys, the panel fields and the stored-selection bar that start them, the
// status texts while they run, and the screen and recording afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/png_file.h"
#include "tests/sound/editor_transfer_run.h"

namespace {

using editor_test::drag;
using host::testing::read_text_lines;
using transfer_test::EditorSetup;
using transfer_test::kCardCommand;
using transfer_test::kCardReadData;
using transfer_test::kLoadTake;
using transfer_test::LogLine;
using transfer_test::make_editor_folder;
using transfer_test::port_log_of;
using transfer_test::run_editor;
using transfer_test::text_at;

constexpr uint32_t kTakeSize = 6400;  // 10 samples a column when the take is shown

std::vector<uint8_t> take() {
  std::vector<uint8_t> t(kTakeSize);
  for (uint32_t i = 0; i < kTakeSize; ++i) t[i] = static_cast<uint8_t>(i * 37 + 11);
  return t;
}

std::string click(int x, int y, int buttons) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons) +
         "\nmouse " + std::to_string(x) + " " + std::to_string(y) + " 0\nwait 20\n";
}

// After a key the editor passes over the next mouse press once; a click on
// the panel's empty field takes that turn.
const std::string kAfterKey = click(60, 450, 1);

// The take loaded, 1000..2000 selected, stored in slot 0 and copied to the
// clipboard (F6), then 3000..3500 selected.
std::string prepared() {
  return std::string(kLoadTake) + kAfterKey + drag(100, 200) + click(10, 470, 2) +
         "key F6\nwait 50\n" + kAfterKey + drag(300, 350);
}

const char kStopAfter200ms[] = "at 200\nctrl down\nat 20\nctrl up\nwait 20\n";

TEST(EditorTransfers, KeysPanelAndSlotsStartTheirTransfers) {
  enum class Kind { kPlay, kRecord, kOszi, kOsziStopped };
  struct Case {
    const char* name;
    std::string script;
    Kind kind;
    uint32_t first, count;  // played or recorded stretch of the take / buffer
  } cases[] = {
      {"Enter: the selection", "key Enter\n", Kind::kPlay, 3000, 500},
      {"Space: the recording", "key Space\n", Kind::kPlay, 0, kTakeSize},
      {"Backspace: the clipboard", "key 0x08\n", Kind::kPlay, 1000, 1000},
      {"panel play, left: the selection", click(180, 343, 1), Kind::kPlay, 3000, 500},
      {"panel play, right: the recording", click(180, 343, 2), Kind::kPlay, 0, kTakeSize},
      {"panel play, both: the shown window", click(180, 343, 3), Kind::kPlay, 0, kTakeSize},
      {"panel clipboard play", click(180, 365, 1), Kind::kPlay, 1000, 1000},
      {"slot, both buttons", click(10, 470, 3), Kind::kPlay, 1000, 1000},
      {"slot, middle button", click(10, 470, 4), Kind::kPlay, 1000, 1000},
      {"Tab: into the selection", "key Tab\n", Kind::kRecord, 3000, 500},
      {"Shift-Tab: the whole buffer", "key 0x10F\n", Kind::kRecord, 0, 20000},
      {"panel record, left: the selection", click(60, 343, 1), Kind::kRecord, 3000, 500},
      {"panel record, right: from 0 to the end", click(60, 343, 2), Kind::kRecord, 0, 20000},
      {"o", std::string("key 0x6F\n") + kStopAfter200ms, Kind::kOszi, 0, 0},
      {"O", std::string("key 0x4F\n") + kStopAfter200ms, Kind::kOszi, 0, 0},
      // Left Ctrl is held before the press: the oscilloscope shows its
      // screen steps and the speaker switch and takes no sample. (The host
      // takes no step after a press until the mouse is read again, which the
      // running oscilloscope never does.)
      {"panel oscilloscope", "ctrl down\n" + click(60, 323, 2) + "ctrl up\n", Kind::kOsziStopped,
       0, 0},
  };
  const std::vector<uint8_t> t = take();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorSetup setup;
    setup.take = t;
    const std::string dir = make_editor_folder(setup);
    const auto r = run_editor(dir, prepared() + c.script + "wait 50\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<LogLine> log = port_log_of(dir);
    const auto transfers = transfer_test::transfers_in(log);
    switch (c.kind) {
      case Kind::kPlay: {
        ASSERT_EQ(transfers.size(), 1u);
        const auto s = transfer_test::played_samples(log, transfers[0], kCardCommand, true);
        ASSERT_EQ(s.size(), c.count);
        for (uint32_t i = 0; i < c.count; ++i) ASSERT_EQ(s[i].value, t[c.first + i]) << i;
        break;
      }
      case Kind::kRecord: {
        ASSERT_EQ(transfers.size(), 1u);
        const auto s = transfer_test::recorded_samples(log, transfers[0], kCardCommand,
                                                       kCardReadData, true);
        EXPECT_EQ(s.size(), c.count);
        break;
      }
      case Kind::kOszi: {
        // Direct input without the sample clock.
        EXPECT_TRUE(transfers.empty());
        size_t commands = 0;
        for (const LogLine& l : log) commands += transfer_test::is_write(l, kCardCommand, 0x20);
        EXPECT_GT(commands, 638u);
        break;
      }
      case Kind::kOsziStopped: {
        // Speaker off and on again around it, no sample, no sample clock.
        EXPECT_TRUE(transfers.empty());
        std::vector<uint8_t> commands;
        for (const LogLine& l : log) {
          if (transfer_test::is_write(l, kCardCommand) && l.value != 0xD1) commands.push_back(l.value);
        }
        EXPECT_EQ(commands, std::vector<uint8_t>{0xD3});
        break;
      }
    }
  }
}

// What stands on the screen while a transfer runs, and that a playback and
// the oscilloscope leave the screen as they found it.
TEST(EditorTransfers, StatusTextsWhileRunningAndTheScreenAfterwards) {
  struct Case {
    const char* name;
    std::string oszi, extra_ini, before, command;
    size_t row;         // where the status text stands while it runs
    const char* text;   // nullptr: the second trace runs over the text rows
    bool same_screen;   // the screen afterwards is the one before
  } cases[] = {
      {"playback, big trace", "gross", "", "", "key Space\n", 17, "", true},
      {"playback, small trace", "klein", "", "", "key Space\n", 26, "Playing...", true},
      {"playback, no trace", "aus", "", "", "key Space\n", 17, "Playing...", true},
      {"playback, no trace, mixer shown", "aus", "", click(420, 385, 1), "key Space\n", 25,
       "Playing...", true},
      // The whole screen is cleared for the second trace; the background
      // and the switch indicators (time units here) come back.
      {"playback, big trace with the second trace", "gross", "Stereo=yes\nTimeDisplay=yes\n", "",
       "key Space\n", 0, nullptr, true},
      {"recording, big trace", "gross", "", drag(100, 200), "key Tab\n", 17, "Achtung,Aufnahme!",
       false},
      {"recording, small trace", "klein", "", drag(100, 200), "key Tab\n", 25,
       "Achtung,Aufnahme!", false},
      {"recording, no trace", "aus", "", drag(100, 200), "key Tab\n", 25, "Achtung,Aufnahme!",
       false},
      {"oscilloscope", "gross", "", "", "key 0x6F\n", 17, "Oszi aktiv !", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorSetup setup;
    setup.take = take();
    setup.oszi = c.oszi;
    setup.extra = c.extra_ini;
    const std::string dir = make_editor_folder(setup);
    const auto r = run_editor(dir, std::string(kLoadTake) + kAfterKey + c.before +
                                       "shot before.png\n" + c.command +
                                       "at 100\ntext during.txt\nshot during.png\n"
                                       "ctrl down\nat 20\nctrl up\nat 1000\nshot after.png\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto during = read_text_lines(dir + "/during.txt");
    if (c.text) {
      EXPECT_EQ(text_at(during, c.row).substr(0, 19), std::string(c.text));
    }
    const auto before = host::read_png(dir + "/before.png");
    const auto after = host::read_png(dir + "/after.png");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(*before == *after, c.same_screen);
  }
}

// The recording length after a recording, read from the panel once the
// whole recording is shown (X): the end of the shown window.
TEST(EditorTransfers, RecordingLengthAfterTabAndShiftTab) {
  struct Case {
    const char* name;
    std::string oszi, command;
    uint32_t exact, multiple_of;  // the expected length, or a multiple of a sweep
  } cases[] = {
      // The take is 2000 samples; 1000..3000 is selected. Left Ctrl is held
      // for 100 ms, longer than a sweep (638 samples at 12000/s: 53 ms), so
      // a sweep start sees it wherever the sweeps lie.
      {"Tab into 1000..3000", "gross", "key Tab\nat 500\n", 3000, 0},
      {"Shift-Tab, big trace, left Ctrl", "gross",
       "key 0x10F\nat 300\nctrl down\nat 100\nctrl up\n", 0, 638},
      {"Shift-Tab, small trace, left Ctrl", "klein",
       "key 0x10F\nat 300\nctrl down\nat 100\nctrl up\n", 0, 159},
      {"Shift-Tab, no trace, left Ctrl", "aus",
       "key 0x10F\nat 300\nctrl down\nat 100\nctrl up\n", 0, 159},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorSetup setup;
    setup.take = std::vector<uint8_t>(2000, 100);
    setup.edit_size = 6400;
    setup.oszi = c.oszi;
    const std::string dir = make_editor_folder(setup);
    // Ctrl-X shows the whole buffer, 10 samples a column.
    const auto r = run_editor(dir, std::string(kLoadTake) + "key 0x18\nwait 50\n" + kAfterKey +
                                       drag(100, 300) + c.command +
                                       "key 0x58\nwait 50\ntext t.txt\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string end = text_at(read_text_lines(dir + "/t.txt"), 19);
    ASSERT_EQ(end.substr(0, 6), "Ende :");
    const uint32_t length = static_cast<uint32_t>(std::stoul(end.substr(6)));
    if (c.exact) {
      EXPECT_EQ(length, c.exact);
    } else {
      EXPECT_GT(length, 2000u);
      EXPECT_EQ(length % c.multiple_of, 0u) << length;
    }
  }
}

// Space in repeat mode with Scroll Lock switched on and off in the first
// pass and left Ctrl held in the third, at chosen machine times.
TEST(EditorTransfers, RepeatedPlaybackWithMarksAndStop) {
  EditorSetup setup;
  setup.take = take();
  setup.extra = "Repeat=yes\n";
  const std::string dir = make_editor_folder(setup);
  // One pass: 54.5 ms to the first sample, then 6400 samples at 12000/s.
  const auto r = run_editor(dir, std::string(kLoadTake) +
                                     "key Space\nat 200\nscroll on\nat 200\nscroll off\n"
                                     "at 1000\nctrl down\nat 100\nctrl up\nwait 50\ntext t.txt\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<LogLine> log = port_log_of(dir);
  const auto transfers = transfer_test::transfers_in(log);
  ASSERT_EQ(transfers.size(), 3u);
  std::vector<size_t> passes;
  for (const auto& t : transfers) {
    passes.push_back(transfer_test::played_samples(log, t, kCardCommand, true).size());
  }
  EXPECT_EQ(passes[0], kTakeSize);
  EXPECT_EQ(passes[1], kTakeSize);
  EXPECT_EQ(passes[2] % 638, 0u);
  EXPECT_LT(passes[2], kTakeSize);

  const auto lines = read_text_lines(dir + "/t.txt");
  const std::string start = text_at(lines, 20), end = text_at(lines, 21);
  ASSERT_EQ(start.substr(0, 6), "MAnf.:");
  ASSERT_EQ(end.substr(0, 6), "MEnde:");
  const uint32_t a = static_cast<uint32_t>(std::stoul(start.substr(6)));
  const uint32_t b = static_cast<uint32_t>(std::stoul(end.substr(6)));
  EXPECT_EQ(a % 638, 0u) << a;
  EXPECT_EQ(b % 638, 0u) << b;
  // 200 ms apart: about 2400 samples, to a sweep.
  EXPECT_GE(b - a, 2400u - 638u);
  EXPECT_LE(b - a, 2400u + 638u);
}

}  // namespace
