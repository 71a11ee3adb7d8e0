// How the monkey answers what a key or a press started: the digit prompts,
// the mouse confirmations, the help pages, the sound dialogs, the file
// selector (monkey_selector.cpp) and a running transfer.
#include "tests/monkey/monkey.h"

namespace monkey {
namespace {

// Codes a digit prompt takes (26 to 57), the low byte only where it reads so.
bool taken(int code, bool low_byte) {
  const int c = low_byte ? code & 0xFF : code;
  return c >= 26 && c <= 57;
}

// Keys that start something the monkey would have to answer when they reach
// the event loop: Space plays, '!' and '1' ask for the echo.
bool asks_in_the_loop(int code) { return code == ' ' || code == '!' || code == '1'; }

}  // namespace

int Monkey::buttons() {
  switch (r_.weighted({50, 25, 10, 10, 5})) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return r_.between(5, 7);
  }
}

void Monkey::key_command(const MonkeyKey& key) {
  s_.key(key.code, key.name);
  if (key.kind == Press::kTransfer) {
    // Backspace, Enter and Space play; Scroll Lock sets marks then.
    stop_running_transfer(key.code == 0x08 || key.code == 0x0D || key.code == 0x20);
  } else {
    follow_up(key.kind, kEmptyField);
  }
}

void Monkey::gesture(Point from, const std::vector<Point>& path, int b) {
  Press kind = press_at(from, b);
  while (kind == Press::kQuit) {
    from = screen_point(r_);
    kind = press_at(from, b);
  }
  // The pointer comes to the spot before the button goes down. (The headless
  // host takes the next step only once a mouse read has seen a mouse step,
  // and counts a step taken in the poll of a mouse read as seen only by the
  // read after it. A press that comes right behind a move is taken in the
  // event loop's key poll, and the loop's mouse read sees it; so the
  // oscilloscope and a recording, which read no mouse, still get their
  // left Ctrl.)
  s_.hover(from);
  s_.press(from, b);
  // The oscilloscope and a recording start at the press and read no mouse
  // until they end; a playback waits for the release first. So left Ctrl
  // comes once while the button is held and once after the release.
  if (kind == Press::kTransfer) {
    s_.stop_transfer(r_.between(20, 400));
  } else {
    s_.hold();
  }
  for (Point p : path) {
    s_.move(p, b);
    s_.hold();
  }
  const Point end = path.empty() ? from : path.back();
  if (kind == Press::kTransfer && path.empty()) s_.hold();
  s_.release(end);
  s_.pause();
  if (kind == Press::kTransfer) {
    stop_running_transfer(true);
  } else {
    follow_up(kind, end);
  }
}

void Monkey::follow_up(Press kind, Point release) {
  switch (kind) {
    case Press::kLoad: file_session(false); break;
    case Press::kSave: file_session(true); break;
    case Press::kConfirmMaybe: confirmation(); break;
    case Press::kEcho:
      if (prompt(true, true)) prompt(true, true);
      break;
    case Press::kRobot:
      if (prompt(true, true)) prompt(false, true);
      break;
    case Press::kFilter: prompt(false, true); break;
    case Press::kFilterMaybe: prompt(false, false); break;
    case Press::kHelp: help_pages(); break;
    case Press::kSoundSetup: dialog(); break;
    case Press::kRightArea:
      if (may_open_filter_dialog(release)) dialog();
      break;
    default: break;
  }
}

void Monkey::stop_running_transfer(bool playback) {
  if (playback && r_.chance(30)) s_.scroll_marks(r_.between(20, 400), r_.between(20, 400));
  s_.stop_transfer(r_.between(10, 1500));
}

bool Monkey::prompt(bool low_byte, bool sure) {
  const std::vector<int>& unbound = unbound_keys();
  if (r_.chance(30)) {
    for (int i = r_.between(1, 3); i > 0; --i) {
      int code = r_.pick(unbound);
      while (taken(code, low_byte)) code = r_.pick(unbound);
      s_.key(code, "passed over by the prompt");
    }
  }
  int answer = 0;
  switch (r_.weighted({55, 12, 6, 17, 10})) {
    case 0: answer = '0' + r_.between(1, 9); break;
    case 1: answer = kEscKey; break;
    case 2: answer = '0'; break;
    case 3: answer = r_.between(26, 57); break;
    default:
      // An extended key whose scan code lies in the span: taken where only
      // the low byte counts.
      answer = low_byte ? 0x100 + r_.between(26, 57) : '0' + r_.between(1, 9);
      break;
  }
  if (!sure) {
    while (asks_in_the_loop(answer)) answer = r_.between(26, 57);
  }
  s_.key(answer, "answer");
  return (answer & 0xFF) != kEscKey;
}

void Monkey::confirmation() { s_.click(kEmptyField, r_.pick({1, 2, 2, 3, 4})); }

void Monkey::help_pages() {
  // One answer per page; a click held over two polls turns both, and what
  // is left over reaches the event loop, which ignores it.
  for (int page = 0; page < 2; ++page) {
    if (r_.chance(70)) {
      s_.key(r_.pick(unbound_keys()), "turns the help page");
    } else {
      s_.click(kEmptyField, buttons());
    }
  }
  // The help drops a key that waits when it closes: a person's next key
  // comes a moment later.
  s_.pause();
}

void Monkey::dialog() {
  // Clicks on the choices (or anywhere in the box), then OK. Should the
  // dialog not be open, they are clicks in the waveform area.
  for (int i = r_.between(0, 5); i > 0; --i) {
    Point p;
    if (r_.chance(75)) {
      p = {r_.between(kChoiceEdge, kDialogRight), r_.between(1, 11) * 16 + r_.between(0, 15)};
    } else {
      p = {r_.between(kDialogLeft, kDialogRight), r_.between(kDialogTop, kDialogBottom)};
    }
    s_.click(p, buttons());
  }
  s_.click(dialog_ok_point(r_), r_.pick({1, 1, 2}));
}

}  // namespace monkey
