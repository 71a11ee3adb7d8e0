// The monkey's repertoire: the keys of the key map, clicks and drags all
// over the screen, the file selector, the help, the switches, the sound
// dialogs and the mixer, playback, recording and the oscilloscope, undo and
// redo, selecting and zooming.
#include "tests/monkey/monkey.h"

#include <algorithm>

namespace monkey {

Monkey::Monkey(Random& random, Steps& steps, const MonkeySetup& setup)
    : r_(random), s_(steps), setup_(setup), files_(setup.model), dir_mask_(setup.file_mask) {}

void Monkey::act() {
  // The twelve weights add up to 100 and so read as percentages: rolls 0 to 29 press a map key, 30
  // to 45 click, 46 to 54 drag. Their order must match the cases; index 11 has no case of its own
  // and lands in the default.
  switch (r_.weighted({30, 16, 9, 8, 3, 5, 3, 3, 4, 9, 5, 5})) {
    case 0: press_map_key(); break;
    case 1: pointer_click(); break;
    case 2: pointer_drag(); break;
    case 3: open_file_selector(); break;
    case 4: open_help(); break;
    case 5: flip_switches(); break;
    case 6: open_sound_setup(); break;
    case 7: open_filter_dialog(); break;
    case 8: move_sliders(); break;
    case 9: start_transfer(); break;
    case 10: undo_redo(); break;
    default: select_and_zoom(); break;
  }
  if (r_.chance(30)) s_.pause();
}

// Quitting is kept for here: press_map_key and gesture both draw again when they hit kQuit, so the
// editor lives through the actions. The click goes straight to s_ because gesture moves a press
// that would quit to another spot.
void Monkey::finish() {
  if (r_.chance(10)) {
    s_.note("the panel's Beenden");
    s_.click(panel_point(r_, kQuitRow, kQuitColumn), buttons());
  } else {
    s_.type("Q");
  }
}

void Monkey::press_map_key() {
  const auto keys = map_keys();
  // Q is drawn again until another key comes up, since it would end the editor with actions still
  // to play.
  const MonkeyKey* key = &keys[r_.below(static_cast<uint32_t>(keys.size()))];
  while (key->kind == Press::kQuit) key = &keys[r_.below(static_cast<uint32_t>(keys.size()))];
  key_command(*key);
}

void Monkey::pointer_click() {
  Point p;
  switch (r_.weighted({25, 45, 10, 15, 5})) {
    case 0: p = waveform_point(r_); break;
    case 1: p = panel_point(r_, r_.between(0, 8), r_.between(0, 3)); break;
    case 2: p = right_area_point(r_); break;
    case 3: p = slot_point(r_); break;
    default: p = screen_point(r_); break;
  }
  // An empty path makes this a plain click: gesture presses and releases on the same spot, then
  // answers whatever the press starts.
  gesture(p, {}, buttons());
}

void Monkey::pointer_drag() {
  const Point from = r_.chance(50) ? waveform_point(r_) : screen_point(r_);
  std::vector<Point> path;
  for (int i = r_.between(1, 4); i > 0; --i) {
    path.push_back(r_.chance(60) ? waveform_point(r_) : screen_point(r_));
  }
  gesture(from, path, buttons());
}

void Monkey::open_file_selector() {
  const bool saving = r_.chance(40);
  if (r_.chance(60)) {
    static const int kLoadKeys[] = {0x144, 0x15D};
    static const int kSaveKeys[] = {0x143, 0x15C};
    key_command(map_key(saving ? kSaveKeys[r_.below(2)] : kLoadKeys[r_.below(2)]));
  } else {
    gesture(panel_point(r_, saving ? 1 : 0, 0), {}, buttons());
  }
}

void Monkey::open_help() {
  if (r_.chance(50)) {
    // Sent past key_command, so the pages have to be turned here; the panel's way gets there
    // through gesture and follow_up.
    s_.key(0x13B, "F1: help");
    help_pages();
  } else {
    gesture(panel_point(r_, 5, 0), {}, buttons());
  }
}

void Monkey::flip_switches() {
  // The panel's units, view and repeat fields, the right-hand area's
  // monitor and trace switches.
  static const int kFields[][2] = {{4, 0}, {5, 3}, {7, 1}};
  for (int i = r_.between(1, 3); i > 0; --i) {
    if (r_.chance(60)) {
      const auto& f = kFields[r_.below(3)];
      gesture(panel_point(r_, f[0], f[1]), {}, r_.pick({1, 2, 2, 3, 4}));
    } else {
      const Point p{r_.between(480, 639), r_.chance(50) ? r_.between(351, 379) : r_.between(431, 459)};
      gesture(p, {}, buttons());
    }
  }
}

void Monkey::open_sound_setup() {
  gesture(panel_point(r_, kSoundSetupRow, kSoundSetupColumn), {}, buttons());
}

void Monkey::open_filter_dialog() {
  // The mixer view, then a click low in its columns.
  gesture(panel_point(r_, kViewRow, kViewColumn), {}, 1);
  gesture({r_.between(480, 639), r_.between(411, 459)}, {}, buttons());
}

void Monkey::move_sliders() {
  if (r_.chance(50)) gesture(panel_point(r_, kViewRow, kViewColumn), {}, 1);
  const Point from{r_.between(480, 639), r_.between(281, 384)};
  std::vector<Point> path;
  for (int i = r_.between(1, 5); i > 0; --i) {
    // Each x is measured from the start, not from the point before, so the pointer stays within 4
    // of its column: 481 - 4 gives 477, clamped to 480. The y range is wider than the start's 281
    // to 384.
    path.push_back({std::clamp(from.x + r_.between(-4, 4), 480, 639), r_.between(270, 470)});
  }
  gesture(from, path, r_.pick({1, 2}));
}

void Monkey::start_transfer() {
  switch (r_.weighted({45, 25, 15, 15})) {
    case 0: {
      // All seven are kTransfer keys in the map, so key_command also sends the stop.
      static const int kKeys[] = {0x0D, 0x20, 0x08, 0x09, 0x10F, 0x6F, 0x4F};
      key_command(map_key(kKeys[r_.below(7)]));
      break;
    }
    case 1: {
      // Oscilloscope, record, play, play the clipboard.
      static const int kFields[][2] = {{2, 0}, {3, 0}, {3, 1}, {4, 1}};
      const auto& f = kFields[r_.below(4)];
      gesture(panel_point(r_, f[0], f[1]), {}, buttons());
      break;
    }
    case 2:
      gesture(slot_point(r_), {}, r_.pick({3, 4}));
      break;
    default:
      // Repeat switched on first: the playback runs until left Ctrl.
      key_command(map_key(0x13F));
      key_command(map_key(0x20));
      break;
  }
}

void Monkey::undo_redo() {
  for (int i = r_.between(1, 6); i > 0; --i) {
    if (r_.chance(60)) {
      s_.key(0x1A, "Ctrl-Z: undo");
    } else {
      s_.key(0x19, "Ctrl-Y: redo");
    }
  }
}

void Monkey::select_and_zoom() {
  const Point from = waveform_point(r_);
  // The end may lie anywhere across the screen but at most 20 rows from the start; from y 250 a
  // step of +20 gives 270, clamped to 258.
  const Point to{r_.between(0, 639), std::clamp(from.y + r_.between(-20, 20), 0, 258)};
  gesture(from, {to}, r_.pick({1, 1, 2}));
  // 0x79 stands twice, so zooming in comes up two times in five.
  static const int kKeys[] = {0x79, 0x79, 0x78, 0x58, 0x18};
  for (int i = r_.between(0, 3); i > 0; --i) key_command(map_key(kKeys[r_.below(5)]));
}

// Seen from the editor's folder, two levels below the run's own; the number must stay the whole
// file name, as screens_verdict looks for 1.txt, 2.txt and so on.
std::string screen_file(int n) { return "../../screens/" + std::to_string(n) + ".txt"; }

MonkeyScript monkey_script(const MonkeySetup& setup, int actions) {
  Random random(setup.seed);
  Steps steps(random);
  steps.note("monkey seed " + std::to_string(setup.seed));
  steps.pause();
  Monkey monkey(random, steps, setup);
  for (int n = 1; n <= actions; ++n) {
    monkey.act();
    // The screen is taken only after a pause, when the action and its answers should be over;
    // screens_verdict counts a prompt or dialog still shown there as a failure.
    steps.pause();
    steps.screen_text(screen_file(n));
  }
  monkey.finish();
  return {steps.text(), steps.step_count()};
}

}  // namespace monkey
