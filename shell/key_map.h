// The keyboard command map: one key code, one command with its range.
// Lower-case letters and unshifted keys work on the selection, their
// upper-case or shifted twins on the whole recording.
#pragma once

#include <span>

struct KeyBinding {
  int code;
  void (*action)();
};

// Every bound key code with its action, in code order.
std::span<const KeyBinding> key_bindings();

// Runs the command of a key code; a code without an entry does nothing.
void key_command(int code);
