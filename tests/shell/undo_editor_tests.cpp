// Undo in the real editor, run headless: a recording is loaded, saved,
// erased with L, taken back with Ctrl-Z and saved again.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/shell/editor_run.h"

namespace {

using editor_test::make_run_folder;
using editor_test::run_editor;

const char kIni[] =
    "EditSize=600000\n"
    "BufferSize=100000\n"
    "SampleRate=22050\n"
    "FileMask=*.raw\n"
    "Oszi=klein\n"
    "INSoundCard=SoundBlasterPro\n"
    "OUTSoundCard=SoundBlasterPro\n";

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shift-F9 with the name typed over the mask, which holds the name saved
// before (all names are equally long, so nothing of the old one is left).
std::string save_as(const std::string& name) {
  return "key Shift-F9\ntype " + name + "\nkey Enter\nwait 50\n";
}

// A sine of 5000 samples loaded as a new recording with Shift-F10, saved
// before anything else happens.
std::string load_and_save(const std::string& dir) {
  std::string wave;
  for (int i = 0; i < 5000; ++i)
    wave += static_cast<char>(128 + static_cast<int>(100 * std::sin(i / 7.0)));
  std::ofstream(dir + "/quelle.raw", std::ios::binary) << wave;
  return "key Shift-F10\nkey Enter\nwait 50\n" + save_as("stand0.voc");
}

TEST(UndoEditor, EraseTheWholeRecordingThenCtrlZRestoresIt) {
  const std::string dir = make_run_folder(kIni);
  const std::string script = load_and_save(dir) + "type L\nwait 20\n" + save_as("stand1.voc") +
                             "key 0x1A\nwait 20\ntext t.txt\n" + save_as("stand2.voc") +
                             "key 0x19\nwait 20\n" + save_as("stand3.voc") + "type Q\n";
  const auto r = run_editor(dir, script);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string before = file_bytes(dir + "/stand0.voc");
  ASSERT_GT(before.size(), 5000u);
  const std::string erased = file_bytes(dir + "/stand1.voc");
  EXPECT_EQ(erased.size(), before.size());
  EXPECT_TRUE(erased != before) << "the erase changed the recording";
  EXPECT_TRUE(file_bytes(dir + "/stand2.voc") == before) << "Ctrl-Z restored it";
  EXPECT_TRUE(file_bytes(dir + "/stand3.voc") == erased) << "Ctrl-Y erased it again";
  const auto text = host::testing::read_text_lines(dir + "/t.txt");
  ASSERT_GT(text.size(), 17u);
  EXPECT_NE(text[17].find("R\u00fcckg\u00e4ngig gemacht"), std::string::npos) << text[17];
}

// Inside a digit prompt Ctrl-Z is an answer like any other key from 26 to
// 57 (the count 26 - 48 = -22: an echo without a pass, which still makes
// the recording longer by the delay); that change the next Ctrl-Z takes back.
TEST(UndoEditor, CtrlZInsideAPromptAnswersIt) {
  const std::string dir = make_run_folder(kIni);
  // Echo on the whole recording: delay 1 (300), then Ctrl-Z as the count.
  const std::string script = load_and_save(dir) + "type !\ntype 1\nkey 0x1A\nwait 20\n" +
                             save_as("stand1.voc") + "key 0x1A\nwait 20\n" + save_as("stand2.voc") +
                             "type Q\n";
  const auto r = run_editor(dir, script);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string before = file_bytes(dir + "/stand0.voc");
  // No pass ran, yet the recording grew by the delay.
  EXPECT_EQ(file_bytes(dir + "/stand1.voc").size(), before.size() + 300);
  EXPECT_TRUE(file_bytes(dir + "/stand2.voc") == before);
}

}  // namespace
