// The monkey's hands: headless script steps at a person's pace. A press is
// held for a few polls before it is let go, as a real click is; between two
// actions a little time passes; a running transfer is stopped with left Ctrl
// held long enough for the transfer to look at it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/monkey/monkey_random.h"

namespace monkey {

struct Point {
  int x = 0, y = 0;
};

// Longest time a transfer takes between two looks at the stop key: a sweep
// of 638 samples at the slowest rate the keys and the monkey's files give
// (2000 per second) lasts 319 ms.
inline constexpr int kLongestSweepMs = 320;

class Steps {
 public:
  explicit Steps(Random& random) : random_(random) {}

  void note(const std::string& text);
  // One key code, with what it is as a comment.
  void key(int code, const std::string& what = "");
  // Several key codes in one step (queued together).
  void keys(const std::vector<int>& codes, const std::string& what = "");
  // The text as typed keys; it must not be empty.
  void type(const std::string& text);

  // The pointer moved to p with no button down.
  void hover(Point p);
  void press(Point p, int buttons);
  void move(Point p, int buttons);
  void release(Point p);
  // A button held (or the pointer resting) for 15 to 120 ms while the
  // editor goes on polling. An `at`, not a `wait`: the editor runs meanwhile,
  // and the step behind it is taken at a port access or at the advance of
  // an input poll, so a release behind it is seen by the very next mouse
  // read. (The headless host holds every step behind a mouse step until a
  // mouse read has seen it, and a mouse step taken inside a mouse read's
  // own poll counts as seen only by the read after it; a playback that
  // starts at the release reads no more, and left Ctrl would never come.)
  void hold();
  // A person between two actions.
  void pause();
  // Move there, press, hold, let go, pause.
  void click(Point p, int buttons);

  // after_ms after the step before, left Ctrl goes down, and comes up again
  // once the transfer has had a sweep's time to notice it. Also reaches a
  // transfer that asks for no other input.
  void stop_transfer(int after_ms);
  // Scroll Lock switched on and off again during a playback (marks).
  void scroll_marks(int on_after_ms, int off_after_ms);

  // The screen's text grid into a file (named from the editor's folder).
  void screen_text(const std::string& file);

  const std::string& text() const { return text_; }
  size_t step_count() const { return steps_; }

 private:
  void line(const std::string& step);

  Random& random_;
  std::string text_;
  size_t steps_ = 0;
};

}  // namespace monkey
