/*
 * Builds a headless script as text: each action turns into one or more step lines that are
 * appended to text_ and counted in steps_ through line(). Composite actions such as click() are
 * sequences of the simpler ones, so the call order is the playback order. Delays come from the
 * shared random_, which makes each draw part of the sequence a seed yields.
 */
#include "tests/monkey/monkey_steps.h"

#include <cstdio>

namespace monkey {
namespace {

std::string hex(int code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%02X", code);
  return buffer;
}

std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

void Steps::line(const std::string& step) {
  text_ += step;
  text_ += '\n';
  ++steps_;
}

// Goes around line() on purpose: a comment is no step, and step_count() must equal the number of
// steps the parser finds.
void Steps::note(const std::string& text) { text_ += "# " + text + "\n"; }

void Steps::key(int code, const std::string& what) {
  line("key " + hex(code) + (what.empty() ? "" : "  # " + what));
}

void Steps::keys(const std::vector<int>& codes, const std::string& what) {
  // No codes means no step, rather than a bare "key" line.
  if (codes.empty()) return;
  std::string step = "key";
  for (int code : codes) step += " " + hex(code);
  line(step + (what.empty() ? "" : "  # " + what));
}

void Steps::type(const std::string& text) { line("type " + text); }

void Steps::hover(Point p) { line("mouse " + at(p) + " 0"); }

void Steps::press(Point p, int buttons) { line("mouse " + at(p) + " " + std::to_string(buttons)); }

void Steps::move(Point p, int buttons) { press(p, buttons); }

void Steps::release(Point p) { line("mouse " + at(p) + " 0"); }

void Steps::hold() { line("at " + std::to_string(random_.between(15, 120))); }

void Steps::pause() { line("wait " + std::to_string(random_.between(20, 250))); }

void Steps::click(Point p, int buttons) {
  hover(p);
  press(p, buttons);
  hold();
  release(p);
  pause();
}

void Steps::stop_transfer(int after_ms) {
  line("at " + std::to_string(after_ms));
  line("ctrl down");
  // Drawn from 420 to 900 ms, so it outlasts the 320 ms sweep by at least 100.
  line("at " + std::to_string(random_.between(kLongestSweepMs + 100, 900)));
  line("ctrl up");
}

void Steps::screen_text(const std::string& file) { line("text " + file); }

void Steps::scroll_marks(int on_after_ms, int off_after_ms) {
  line("at " + std::to_string(on_after_ms));
  line("scroll on");
  line("at " + std::to_string(off_after_ms));
  line("scroll off");
}

}  // namespace monkey
