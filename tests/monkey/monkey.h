// The monkey: random actions of a person at the editor, each one from the
// event loop back to it. Every action answers what it starts the way a
// person who sees the screen would (a prompt gets a digit or Esc, a
// confirmation a click, a dialog its OK, the file selector a name and
// Enter or Esc, a running transfer left Ctrl); where the monkey cannot know
// whether something waits (a prompt that depends on the range, a
// confirmation that depends on the clipboard's size, a file that a save may
// or may not have written), it answers with input that does nothing if
// nothing was waiting. So a script the monkey writes never leaves a person
// stuck, and a run that sticks is the editor's fault.
#pragma once

#include <string>
#include <vector>

#include "tests/monkey/monkey_files.h"
#include "tests/monkey/monkey_keys.h"
#include "tests/monkey/monkey_random.h"
#include "tests/monkey/monkey_screen.h"
#include "tests/monkey/monkey_setup.h"
#include "tests/monkey/monkey_steps.h"

namespace monkey {

class Monkey {
 public:
  Monkey(Random& random, Steps& steps, const MonkeySetup& setup);

  // One random action.
  void act();
  // The end: Q, now and then the panel's Beenden.
  void finish();

 private:
  // Actions (monkey_actions.cpp).
  void press_map_key();
  void pointer_click();
  void pointer_drag();
  void open_file_selector();
  void open_help();
  void flip_switches();
  void open_sound_setup();
  void open_filter_dialog();
  void move_sliders();
  void start_transfer();
  void undo_redo();
  void select_and_zoom();

  // Answers (monkey_answers.cpp).
  void key_command(const MonkeyKey& key);
  void gesture(Point from, const std::vector<Point>& path, int buttons);
  void follow_up(Press kind, Point release);
  void stop_running_transfer(bool playback);
  // A digit prompt: keys it passes over, then the one it takes. When the
  // prompt may not be there every key is one the event loop ignores or
  // runs without asking. False when the answer gives up (Esc).
  bool prompt(bool low_byte, bool sure);
  void confirmation();
  void help_pages();
  void dialog();
  int buttons();

  // The file selector (monkey_selector.cpp), open with its mask field.
  void file_session(bool saving);
  // Edits the mask field for a name and returns the field's text.
  std::string edit_mask(bool saving);
  std::string file_name(bool saving);
  // The list of sure names; true when the session goes on at the mask.
  bool file_list(bool saving, const std::string& mask, const std::vector<std::string>& names);
  void overwrite_question();
  // After a load: a damaged voice file's message waits for a key or a
  // click, and takes a click away from whatever lies under it; a key the
  // event loop ignores answers it, and does nothing when no message waits.
  void after_load();
  // Keys harmless wherever the selector left off, then Esc.
  void uncertain_end();

  Random& r_;
  Steps& s_;
  const MonkeySetup& setup_;
  FileModel files_;
  std::string dir_mask_;  // what the mask field shows when the selector opens
  int saved_ = 0;
};

// The whole script of a setup: actions drawn from the setup's seed, then Q.
// After each action, once a person would have looked, the screen's text
// goes into screen_file(n) (action n from 1), to check that the action
// left the editor in its event loop.
struct MonkeyScript {
  std::string text;
  size_t steps = 0;
};
MonkeyScript monkey_script(const MonkeySetup& setup, int actions);

// Where the screen text after action n lands, from the editor's folder.
std::string screen_file(int n);

}  // namespace monkey
