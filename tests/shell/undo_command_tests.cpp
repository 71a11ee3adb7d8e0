// Undo and redo of every kind of change, with the real commands reached
// through the command table as the key and mouse maps reach them.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shell/undo_commands.h"
#include "sound/dsp_driver.h"
#include "tests/shell/undo_run.h"

namespace {

using undo_test::kHoldKey;
using undo_test::print_state;
using undo_test::UndoRun;

// The right mouse button answers the slow-down's question with yes.
const std::string kSlowYes =
    std::string("mouse 10 10 0\nmouse 10 10 2\nmouse 10 10 0\n") + kHoldKey;

struct Kind {
  const char* name;
  void (*change)();
  std::string script;         // answers to prompts and questions
  void (*prepare)() = [] {};  // state set before the change (no change itself)
};

// Every command that changes the recording, with arguments as the keys and
// the panel pass them (selection (100, 600), recording of 3000 samples in a
// buffer of 4000, clipboard of 200).
const std::vector<Kind>& kinds() {
  static const std::vector<Kind> k = {
      {"cut", [] { commands.Ausschneiden(2); }, ""},
      {"insert", [] { commands.Einsetzen(1); }, ""},
      {"mix", [] { commands.Einsetzen(2); }, ""},
      {"replace", [] { commands.Ersetzen(1); }, ""},
      {"replace behind the recording, which grows", [] { commands.Ersetzen(1); }, "",
       [] { Auss0 = 3500; }},
      {"erase selection", [] { commands.Loeschen(Auss0, Auss1); }, ""},
      {"erase whole recording", [] { commands.Loeschen(0, VOClast); }, ""},
      {"louder", [] { commands.AendLaut(100, 600, 1); }, ""},
      {"quieter", [] { commands.AendLaut(0, VOClast, 2); }, ""},
      {"fade out", [] { commands.Ausblenden(100, 600, 1); }, ""},
      {"fade in", [] { commands.Einblenden(100, 600, 1); }, ""},
      {"maximum volume", [] { commands.MaxLaut(100, 600); }, ""},
      {"reverse (also the sample at the end)", [] { commands.Rueckw(100, 600, 1); }, ""},
      {"reverse up to the buffer's end", [] { commands.Rueckw(3000, 4000, 1); }, ""},
      {"sign conversion", [] { commands.PC_Amiga(100, 600); }, ""},
      {"high-pass", [] { commands.Hochpass(0, 3000); }, "type 2\n"},
      {"treble", [] { commands.EnhHigh(100, 600); }, "type 9\n"},
      {"low-pass", [] { commands.Tiefpass(100, 600); }, "key 32\n"},
      {"noise gate", [] { commands.Rauschfilter(0, 3000); }, "type 3\n"},
      {"echo", [] { commands.Echo(100, 600, 0, 0); }, "type 1\ntype 2\n"},
      {"echo without a pass: only the length", [] { commands.Echo(100, 600, 0, 0); },
       "type 1\ntype 0\n"},
      {"reverb", [] { commands.Hall(100, 600); }, ""},
      {"robot voice", [] { commands.Robotize(100, 600); }, "type 1\ntype 1\n"},
      {"slow down", [] { commands.slow(100, 600, 2); }, kSlowYes},
      {"slow down to the end of the recording", [] { commands.slow(Auss0, VOClast, 2); }, kSlowYes,
       [] { VOClast = 900; }},
      {"speed up", [] { commands.fast(100, 600, 2); }, ""},
      {"speed up behind the recording blanks before the range",
       [] { commands.fast(3500, 4000, 2); }, "", [] { VOClast = 2000; }},
      {"load into the recording", [] { commands.Laden(1); }, "key Enter\n"},
      {"load as a new recording", [] { commands.Laden(2); }, "key Enter\n"},
      {"load as a new recording from the panel's both buttons", [] { commands.Laden(3); },
       "key Enter\n"},
  };
  return k;
}

TEST_F(UndoRun, EveryKindOfChangeIsUndoneAndRedone) {
  for (const Kind& k : kinds()) {
    SetUp();
    make(4000, 3000);
    // A quiet stretch for the noise gate, and a file to load (other rate).
    std::fill(VOCp + 1000, VOCp + 1500, 128);
    std::ofstream(folder_ + "/laden.raw", std::ios::binary) << std::string(700, '\x33');
    std::strcpy(DIRMaske, "*.raw");
    PlaySpeed = 16000;
    static void (*change)() = nullptr;
    change = k.change;
    k.prepare();
    const auto lines = run(
        [] {
          print_state();
          change();
          print_state();
          commands.Rueckgaengig();
          print_state();
          commands.Wiederholen();
          print_state();
        },
        k.script);
    ASSERT_EQ(lines.size(), 4u) << k.name;
    EXPECT_NE(lines[1], lines[0]) << k.name << ": the change must change something";
    EXPECT_EQ(lines[2], lines[0]) << k.name << ": undo";
    EXPECT_EQ(lines[3], lines[1]) << k.name << ": redo";
  }
}

// Recording from the card's input (silence on the headless machine, which
// the wave in the buffer is not) into a recording of 50 samples. Every range
// stores something, also an empty one (the one sample at its start), and
// Ctrl-Z takes all of it back, whether the recording grew or not.
TEST_F(UndoRun, RecordingIsUndoneAndRedone) {
  struct Case {
    const char* name;
    uint32_t start, end;
    const char* last_after;  // start of the state line after the recording
  } cases[] = {
      {"into the selection, which the recording grows to", 100, 600, "600 "},
      {"an empty selection behind the recording: one sample, one longer", 100, 100, "101 "},
      {"an end before the start inside the recording: one sample, same length", 20, 10, "50 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    make(4000, 50);
    INsound = 3;
    BigOszi = 2;
    const auto lines = run(
        [c] {
          SB_reset();
          SB_add_base();
          print_state();
          commands.Digital(c.start, c.end);
          print_state();
          commands.Rueckgaengig();
          print_state();
          commands.Wiederholen();
          print_state();
        },
        "");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1], lines[0]) << "the recording must change something";
    EXPECT_EQ(lines[1].substr(0, std::strlen(c.last_after)), c.last_after);
    EXPECT_EQ(lines[2], lines[0]) << "undo";
    EXPECT_EQ(lines[3], lines[1]) << "redo";
  }
}

TEST_F(UndoRun, SeveralChangesAreUndoneAndRedoneInOrder) {
  make(4000, 3000);
  const auto lines = run(
      [] {
        print_state();
        commands.Ausschneiden(2);
        print_state();
        commands.AendLaut(0, VOClast, 1);
        print_state();
        commands.Einsetzen(1);
        print_state();
        commands.Rueckw(0, VOClast, 1);
        print_state();
        for (int i = 0; i < 4; ++i) {
          commands.Rueckgaengig();
          print_state();
        }
        for (int i = 0; i < 4; ++i) {
          commands.Wiederholen();
          print_state();
        }
      },
      "");
  ASSERT_EQ(lines.size(), 13u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[5 + i], lines[3 - i]) << "undo " << i + 1;
    EXPECT_EQ(lines[9 + i], lines[1 + i]) << "redo " << i + 1;
  }
}

// The status line after the closing redraw, in the normal panel and with the
// mixer sliders shown (row 25).
TEST_F(UndoRun, StatusTextsAfterUndoAndRedo) {
  struct Case {
    const char* name;
    void (*steps)();
    const char* text;
  } cases[] = {
      {"undone",
       [] {
         commands.AendLaut(100, 600, 1);
         commands.Rueckgaengig();
       },
       "R\u00fcckg\u00e4ngig gemacht"},
      {"redone",
       [] {
         commands.AendLaut(100, 600, 1);
         commands.Rueckgaengig();
         commands.Wiederholen();
       },
       "Wiederhergestellt"},
      {"nothing to undo", [] { commands.Rueckgaengig(); }, "Nichts r\u00fcckg\u00e4ngig"},
      {"nothing to redo",
       [] {
         commands.AendLaut(100, 600, 1);
         commands.Wiederholen();
       },
       "Nichts wiederholbar"},
  };
  for (const Case& c : cases) {
    for (uint8_t mix : {0, 1}) {
      SetUp();
      make(4000, 3000);
      Mix = mix;
      run(c.steps, "text t.txt\n");
      EXPECT_EQ(status("t.txt", mix ? 25 : 17), c.text) << c.name << " mix " << int{mix};
    }
  }
}

TEST_F(UndoRun, TextsFitTheStatusLine) {
  for (const char* text : {kUndoneText, kRedoneText, kNothingToUndoText, kNothingToRedoText,
                           kUndoOffText, kTooLargeText}) {
    EXPECT_LE(std::strlen(text), 19u) << text;
  }
}

// UndoSize=1 with changes of 400 KiB: the history keeps the last two.
TEST_F(UndoRun, SmallBudgetDropsTheOldestSteps) {
  make(1600 * 1024, 1500 * 1024);
  set_undo_size_mib(1);
  const auto lines = run(
      [] {
        print_state();
        for (uint32_t k = 0; k < 3; ++k) {
          commands.PC_Amiga(k * 409600, (k + 1) * 409600);
          print_state();
        }
        for (int i = 0; i < 3; ++i) {
          commands.Rueckgaengig();
          print_state();
        }
      },
      "text t.txt\n");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[4], lines[2]);
  EXPECT_EQ(lines[5], lines[1]);
  EXPECT_EQ(lines[6], lines[1]) << "the first change is no longer kept";
  EXPECT_EQ(status("t.txt"), "Nichts r\u00fcckg\u00e4ngig");
}

// A change larger than the budget stays done, clears the history and says
// so once its own redraw is over.
TEST_F(UndoRun, AChangeLargerThanTheBudgetClearsTheHistory) {
  make(1600 * 1024, 1500 * 1024);
  set_undo_size_mib(1);
  const auto lines = run(
      [] {
        commands.AendLaut(0, 1000, 1);
        print_state();
        commands.AendLaut(0, VOClast, 1);
        print_state();
        std::fflush(stdout);
        pc::key_waiting();  // the script reads the status line here
        commands.Rueckgaengig();
        print_state();
      },
      "text voll.txt\nwait 10\ntext leer.txt\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1], lines[0]);
  EXPECT_EQ(lines[2], lines[1]) << "nothing left to undo, not even the small change";
  EXPECT_EQ(status("voll.txt"), "Zu gro\u00df f\u00fcr Undo !");
  EXPECT_EQ(status("leer.txt"), "Nichts r\u00fcckg\u00e4ngig");
}

TEST_F(UndoRun, UndoSizeZeroSwitchesUndoOff) {
  make(4000, 3000);
  set_undo_size_mib(0);
  const auto lines = run(
      [] {
        commands.AendLaut(100, 600, 1);
        print_state();
        commands.Rueckgaengig();
        print_state();
        std::printf("%zu\n", undo_steps());
      },
      "text t.txt\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], lines[0]);
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(status("t.txt"), "Undo abgeschaltet");
}

// Copying into the clipboard, zooming and cancelled commands are no
// changes: they leave the redo history alone.
TEST_F(UndoRun, CommandsThatChangeNothingKeepTheRedoHistory) {
  make(4000, 3000);
  const auto lines = run(
      [] {
        commands.AendLaut(100, 600, 1);
        print_state();
        commands.Rueckgaengig();
        Auss1 = 300;
        commands.Ausschneiden(1);     // copy
        commands.Hochpass(100, 600);  // ESC at the prompt
        Auss1 = 3900;
        commands.Einsetzen(1);  // no room behind the selection
        commands.Wiederholen();
        print_state();
      },
      "key Esc\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], lines[0]);
}

}  // namespace
