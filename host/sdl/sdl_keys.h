// Keyboard events of the window turned into the program's key codes.
//
// Keys that type a character (letters, digits, punctuation, umlauts, space)
// come as text input and are converted to code page 437 there; a key event
// for them is ignored so no key arrives twice. Everything else - function
// keys, cursor keys, Enter, Esc, Tab, Backspace, and Ctrl or left-Alt
// combinations - is translated here through the machine's key table.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace host::sdl {

// The key code for a key press, or nothing when the press gives no code or
// arrives as text input instead.
std::optional<int> key_code_for(SDL_Keycode sym, Uint16 mod);

// Code page 437 key codes for a text input event; characters without a code
// page 437 form are dropped.
std::vector<int> text_key_codes(const char* utf8);

// The key that toggles Scroll Lock besides Scroll Lock itself, for keyboards
// that have none: Pause.
bool toggles_scroll_lock(SDL_Keycode sym);

}  // namespace host::sdl
