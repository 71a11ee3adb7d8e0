// Key presses in the page turned into the program's key codes, through the
// same key table as the window host (machine/key_codes.h): the browser
// names a key by what it types (KeyboardEvent.key) and by where it sits
// (KeyboardEvent.code); this decides from both what the program gets.
//
// Browsers keep some shortcuts to themselves (Ctrl-W, Ctrl-T, Ctrl-N close
// and open tabs and windows; F11 and F12 are full screen and the developer
// tools on many systems). The page's way round them: Ctrl+Alt with a letter
// types Ctrl with that letter, Ctrl+Alt+[ and Ctrl+Alt+] type F11 and F12
// (with Shift: Shift-F11, Shift-F12).
#pragma once

#include <string_view>
#include <vector>

namespace host::web {

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;      // Alt, but not AltGr
};

struct KeyPress {
  enum class Kind {
    kNone,        // the page lets the browser have it
    kCodes,       // codes: key codes for the program
    kLeftCtrl,    // left Ctrl held (the program's stop key)
    kScrollLock,  // toggles Scroll Lock (Scroll Lock or Pause)
  };
  Kind kind = Kind::kNone;
  std::vector<int> codes;
};

// What a key going down means for the program.
KeyPress key_down(std::string_view key, std::string_view code, KeyModifiers mods);

}  // namespace host::web
