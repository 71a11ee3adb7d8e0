// The script language of the headless host: one step per line, taken in order
// as the program asks the machine for input.
//
//   key CODE ...        key codes into the keyboard buffer: numbers (decimal or
//                       0x-hex) or key names such as F1, Shift-F6, Ctrl-Left, Esc
//   type TEXT           the rest of the line as keys (UTF-8 here, code page 437
//                       to the program), trailing blanks included; "#" in it is text
//   mouse X Y [BUTTONS] the mouse at (X, Y) in screen pixels, button mask 0..7
//   ctrl down|up        BIOS keyboard flags 2, bit 0 (left Ctrl held)
//   scroll on|off       BIOS keyboard flags 1, bit 4 (Scroll Lock on)
//   wait MS             that many milliseconds of virtual time pass
//   at MS               the steps after it come once MS milliseconds of machine
//                       time have passed since the step before it was taken
//                       (the first step: since power-on), also in the middle
//                       of a transfer; see headless_host.h
//   shot FILE.png       the visible screen as an RGB PNG
//   text FILE           the 80 x 30 text grid as UTF-8 lines
//
// Blank lines and lines whose first non-blank character is '#' are ignored;
// on all lines but `type` a '#' word starts a trailing comment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class StepKind { kKey, kMouse, kCtrl, kScroll, kWait, kShot, kText, kAt };

struct ScriptStep {
  StepKind kind = StepKind::kKey;
  int line = 0;                // 1-based line in the script
  std::vector<uint16_t> keys;  // kKey (also from `type`)
  uint16_t x = 0, y = 0;       // kMouse, screen pixels
  uint16_t buttons = 0;        // kMouse, bit 0 left, bit 1 right, bit 2 middle
  bool on = false;             // kCtrl (down), kScroll (on)
  uint64_t wait_ms = 0;        // kWait
  uint64_t at_ms = 0;          // kAt
  std::string file;            // kShot, kText
};

struct ScriptError {
  int line = 0;
  std::string message;  // what is wrong, without the line number
};

struct Script {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error;  // set when a line is malformed
};

Script parse_script(std::string_view text);

// Parses "123" or "0x7B"; nothing on anything else or above max.
std::optional<uint64_t> parse_number(std::string_view word, uint64_t max);

}  // namespace host
