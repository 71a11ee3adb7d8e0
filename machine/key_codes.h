// Key codes as the program reads them: a plain key gives its code page 437
// character code, an extended key 0x100 plus its scan code. This table turns
// a named key with its modifiers into that code; the window host uses it for
// keys that produce no text, the headless host for key names in scripts.
#pragma once

#include <optional>
#include <string_view>

namespace machine {

enum class NamedKey {
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete,
  kBackspace, kTab, kEnter, kEscape,
};

enum class KeyModifier { kNone, kShift, kCtrl, kAlt };

// The code for a named key with one modifier held, or nothing when the
// keyboard gives no code for that combination.
std::optional<int> key_code(NamedKey key, KeyModifier modifier);
// Ctrl with a letter a..z (either case): 1 .. 26. Alt with a letter or a
// digit: 0x100 plus the key's scan code. Nothing for other characters.
std::optional<int> ctrl_letter_code(char letter);
std::optional<int> alt_key_code(char letter_or_digit);

// Names as written in scripts: "F1", "Shift-F1", "Ctrl-F11", "Alt-F12",
// "Home", "Up", "PgUp", "Left", "Right", "End", "Down", "PgDn", "Insert",
// "Delete", "Ctrl-Left", "Shift-Tab", "Backspace", "Tab", "Enter", "Esc",
// "Ctrl-A" .. "Ctrl-Z", "Alt-A", "Alt-1". Case-insensitive; nothing for an
// unknown name.
std::optional<int> key_code_by_name(std::string_view name);

}  // namespace machine
