// The frame both sound dialogs share, run with a page that reports what the
// frame hands it: where each press was (as the mouse driver gives it while
// the dialog is open), which text row a click chooses, and which click
// closes the dialog.
#include <cstdio>
#include <string>

#include "sound/dialog_frame.h"
#include "tests/sound/dialog_run.h"

namespace {

using dialog_test::click;
using dialog_test::DialogRun;
using dialog_test::Start;

const DialogText kHeadings[] = {{"Probe:", 1}};
const DialogText kChoices[] = {{"eins", 1}, {"zwei", 2}};

// The frame draws the marks once after the release and once after a press,
// before it handles the press; the second call reports the press.
int g_mark_calls = 0;
void report_press() {
  if (++g_mark_calls % 2 != 0) return;
  uint16_t x = 0, y = 0, buttons = 0;
  mouse_now(&x, &y, &buttons);
  std::printf("press %u %u\n", x, y);
}
void report_choice(uint8_t row) { std::printf("row %u\n", row); }

void probe_dialog() {
  g_mark_calls = 0;
  run_dialog({kHeadings, kChoices, report_press, report_choice});
}

// What the page reported before the OK click.
std::string before_ok(const std::string& out) { return out.substr(0, out.find("press 200 210")); }

using DialogFrame = DialogRun;

TEST_F(DialogFrame, PressesStayInTheBoxAndChooseByTextRow) {
  struct Case {
    const char* name;
    int x, y;
    const char* reported;
  } cases[] = {
      {"top left beyond the box", 0, 0, "press 161 6\n"},
      {"bottom right beyond the box", 639, 479, "press 443 240\nrow 15\n"},
      {"right of the box on row 3", 600, 50, "press 443 50\nrow 3\n"},
      {"last pixel of row 14", 300, 239, "press 300 239\nrow 14\n"},
      {"first pixel of row 1", 289, 16, "press 289 16\nrow 1\n"},
      {"on x 288", 288, 16, "press 288 16\n"},
  };
  for (const auto& c : cases) {
    const auto r = run(probe_dialog, Start{}, click(c.x, c.y));
    EXPECT_EQ(before_ok(r.out), c.reported) << c.name;
    // Closed, the mouse may go anywhere again.
    EXPECT_EQ(r.lines[2], "mouse 639 479") << c.name;
  }
}

TEST_F(DialogFrame, OkTakesThePressesInsideTheButton) {
  // A first click that is not OK leaves the dialog open for the script's OK.
  struct Case {
    int x, y;
    bool ok;
  } cases[] = {
      {176, 210, false}, {177, 210, true}, {224, 210, true}, {225, 210, false},
      {200, 198, false}, {200, 199, true}, {200, 229, true}, {200, 230, false},
  };
  for (const auto& c : cases) {
    const auto r = run(probe_dialog, Start{}, click(c.x, c.y));
    const std::string first = "press " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
    EXPECT_EQ(r.out.substr(0, first.size()), first) << c.x << " " << c.y;
    EXPECT_EQ(r.out.find("press 200 210") == std::string::npos, c.ok) << c.x << " " << c.y;
  }
}

}  // namespace
