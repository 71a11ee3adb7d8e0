// The two sound dialogs in the real editor on the headless host: opened from
// the panel, what they show, the screen they leave, and the card's register
// writes of each choice in the port log.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "host/png_file.h"
#include "tests/shell/editor_run.h"
#include "tests/sound/dialog_marks.h"

namespace {

using editor_test::click;
using editor_test::kSmallIni;
using editor_test::make_run_folder;
using editor_test::run_editor;

// The panel's sound-settings field; the mixer view's field, then a release
// low in the mixer columns, which opens the filter dialog.
const std::string kOpenDevices = click(180, 405);
const std::string kOpenFilters = click(420, 385) + click(600, 430);
const std::string kOk = click(200, 210);

std::string ini_with_devices(const std::string& in, const std::string& out) {
  std::string ini = kSmallIni;
  ini.replace(ini.find("INSoundCard=SoundBlasterPro"), 27, "INSoundCard=" + in);
  ini.replace(ini.find("OUTSoundCard=SoundBlasterPro"), 28, "OUTSoundCard=" + out);
  return ini;
}

// What a text row shows from a column on (the rows are UTF-8: the box's
// edges can read as block characters of several bytes).
std::string at(const std::vector<std::string>& lines, size_t row, size_t column) {
  if (row >= lines.size()) return "";
  const std::string& line = lines[row];
  size_t i = 0;
  for (size_t cells = 0; cells < column && i < line.size(); ++cells) {
    do ++i;
    while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80);
  }
  return i < line.size() ? line.substr(i) : "";
}

TEST(SoundDialogsInTheEditor, OpenFromThePanelAndLeaveTheScreenAsItWas) {
  struct Case {
    const char* name;
    std::string before;  // brings up the screen the dialog opens on
    std::string open;
    std::vector<std::pair<size_t, std::string>> rows;  // text from column 22
  } cases[] = {
      {"device dialog",
       "",
       kOpenDevices,
       {{1, "Sound-Input:  kein Sound-Input"},
        {4, "              SoundBlaster Pro"},
        {7, "Sound-Output: kein Sound-Output"},
        {8, "              D/A an I/O-Port"},
        {11, "              AdLib Gold"}}},
      {"filter dialog",
       click(420, 385),
       click(600, 430),
       {{1, "Input-Select: Microphon"},
        {3, "              Line In"},
        {5, "Filter:       High-Band"},
        {6, "              Low-Band"},
        {8, "Rec-Filter:   ein"},
        {9, "              aus"},
        {10, "Play-Filter:  ein"},
        {11, "              aus"}}},
  };
  for (const auto& c : cases) {
    const std::string dir = make_run_folder();
    const auto r = run_editor(dir, c.before + "wait 50\nshot before.png\n" + c.open +
                                       "wait 20\nshot open.png\ntext open.txt\n" + kOk +
                                       "wait 50\nshot after.png\nkey 0x51\n");
    ASSERT_EQ(r.exit_code, 0) << c.name << r.err;
    const auto lines = host::testing::read_text_lines(dir + "/open.txt");
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(at(lines, row, 22).substr(0, text.size()), text) << c.name << " row " << row;
    }
    EXPECT_EQ(at(lines, 13, 24).substr(0, 2), "OK") << c.name;
    const auto before = host::read_png(dir + "/before.png");
    const auto open = host::read_png(dir + "/open.png");
    const auto after = host::read_png(dir + "/after.png");
    ASSERT_TRUE(before && open && after) << c.name;
    // Headings and choices white on the panel colour, the box's bevels.
    EXPECT_EQ(open->pixel(160, 100), 0x55FFFFu) << c.name;  // left bevel, colour 11
    EXPECT_EQ(open->pixel(446, 100), 0x0000AAu) << c.name;  // right bevel, colour 1
    EXPECT_EQ(open->pixel(420, 100), 0x00AAAAu) << c.name;  // face, colour 3
    // The closing redraw covers the box, and the OK click's release is taken
    // by the dialog, so the selection under the button is not touched.
    EXPECT_TRUE(*before == *after) << c.name;
  }
}

TEST(SoundDialogsInTheEditor, FilterDialogOnlyForASoundBlasterPro) {
  struct Case {
    const char* in;
    const char* out;
    bool opens;
  } cases[] = {
      {"SoundBlasterPro", "none", true},
      {"none", "SoundBlasterPro", true},
      {"SoundBlaster", "SoundBlaster", false},
  };
  for (const auto& c : cases) {
    const std::string dir = make_run_folder(ini_with_devices(c.in, c.out));
    const auto r = run_editor(dir, kOpenFilters + "wait 20\ntext open.txt\n" +
                                       (c.opens ? kOk : "") + "key 0x51\n");
    ASSERT_EQ(r.exit_code, 0) << c.in << "/" << c.out << r.err;
    const auto lines = host::testing::read_text_lines(dir + "/open.txt");
    EXPECT_EQ(at(lines, 1, 22).rfind("Input-Select:", 0) == 0, c.opens) << c.in << "/" << c.out;
  }
}

TEST(SoundDialogsInTheEditor, AChoiceWithoutACardIsTakenBack) {
  // No card in the machine and none configured: choosing one fails silently,
  // and so does a converter without a configured port; the marks stay on
  // "kein Sound-Input" and "kein Sound-Output", also when opened again.
  const std::string dir = make_run_folder(ini_with_devices("none", "none"));
  const auto r = run_editor(
      dir,
      kOpenDevices + "wait 20\nshot first.png\n" + click(300, 72) + click(300, 152) +
          click(300, 40) + click(300, 136) + "wait 20\nshot chosen.png\n" + kOk + kOpenDevices +
          "wait 20\nshot again.png\n" + click(300, 88) + "wait 20\nshot adlib.png\n" + kOk +
          "key 0x51\n",
      {{"ZIRPEN_SB", "none"}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const char* kNone = "1:19 7:19";
  for (const char* shot : {"first.png", "chosen.png", "again.png"}) {
    const auto image = host::read_png(dir + "/" + shot);
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(dialog_test::marks(*image), kNone) << shot;
  }
  // A device that needs no probe and no port is taken.
  const auto adlib = host::read_png(dir + "/adlib.png");
  ASSERT_TRUE(adlib);
  EXPECT_EQ(dialog_test::marks(*adlib), "5:19 7:19");
}

// The card's register writes from the port log of a run: the mixer as
// (register, value) pairs, and how often the DSP was reset and the speaker
// switched on (each probe resets the card at 0x220 and switches it on).
struct CardWrites {
  std::vector<std::pair<int, int>> mixer;
  int resets = 0;
  int speaker_on = 0;
};

CardWrites card_writes(const std::string& log_path) {
  CardWrites w;
  int reg = -1;
  for (const std::string& line : host::testing::read_text_lines(log_path)) {
    unsigned long long ticks = 0;
    char direction = 0;
    unsigned port = 0, value = 0;
    if (std::sscanf(line.c_str(), "%llu %c %x %x", &ticks, &direction, &port, &value) != 4) continue;
    if (direction != 'w') continue;
    if (port == 0x224) reg = static_cast<int>(value);
    if (port == 0x225) w.mixer.emplace_back(reg, static_cast<int>(value));
    if (port == 0x226 && value == 1) ++w.resets;
    if (port == 0x22C && value == 0xD1) ++w.speaker_on;
  }
  return w;
}

// The full write of the mixer with the start volumes and the given settings.
std::vector<std::pair<int, int>> full_write(int adc, int adc1) {
  return {{0x02, 0xFF}, {0x04, 0xFF}, {0x2E, 0xFF}, {0x08, 0xFF},
          {0x0A, 0x04}, {0x0C, adc},  {0x0E, adc1}};
}

TEST(SoundDialogsInTheEditor, PortLogShowsTheFilterChoicesWrittenToTheMixer) {
  struct Case {
    const char* name;
    std::string clicks;
    std::vector<std::vector<std::pair<int, int>>> writes;  // after start-up's
  } cases[] = {
      {"High-Band", click(300, 88), {full_write(0x19, 0x11)}},
      {"Play-Filter aus", click(300, 184), {full_write(0x11, 0x31)}},
      {"Line In then Compact Disk", click(300, 56) + click(300, 40),
       {full_write(0x17, 0x11), full_write(0x13, 0x11)}},
      {"an empty row right of x 288", click(300, 72), {full_write(0x11, 0x11)}},
      {"left of x 288", click(250, 88), {}},
  };
  for (const auto& c : cases) {
    const std::string dir = make_run_folder();
    const auto r = run_editor(dir, kOpenFilters + c.clicks + kOk + "key 0x51\n",
                              {{"ZIRPEN_PORT_LOG", "ports.log"}});
    ASSERT_EQ(r.exit_code, 0) << c.name << r.err;
    std::vector<std::pair<int, int>> expected = full_write(0x11, 0x11);  // start-up
    for (const auto& w : c.writes) expected.insert(expected.end(), w.begin(), w.end());
    EXPECT_EQ(card_writes(dir + "/ports.log").mixer, expected) << c.name;
  }
}

TEST(SoundDialogsInTheEditor, PortLogShowsTheCardProbedAgainAfterAChoice) {
  // Start-up resets the card once and switches the speaker on once.
  struct Case {
    const char* name;
    std::string clicks;
    int probes;  // by the dialog
  } cases[] = {
      {"empty row 6", click(300, 100), 1},
      {"no output, input still the card", click(440, 120), 1},
      {"both none, then row 6", click(300, 24) + click(300, 120) + click(300, 100), 1},
      {"left of x 288", click(250, 100), 0},
      {"OK alone", "", 0},
  };
  for (const auto& c : cases) {
    const std::string dir = make_run_folder();
    const auto r = run_editor(dir, kOpenDevices + c.clicks + kOk + "key 0x51\n",
                              {{"ZIRPEN_PORT_LOG", "ports.log"}});
    ASSERT_EQ(r.exit_code, 0) << c.name << r.err;
    const CardWrites w = card_writes(dir + "/ports.log");
    EXPECT_EQ(w.resets, 1 + c.probes) << c.name;
    EXPECT_EQ(w.speaker_on, 1 + c.probes) << c.name;
    // The device dialog does not write the mixer.
    EXPECT_EQ(w.mixer, full_write(0x11, 0x11)) << c.name;
  }
}

}  // namespace
