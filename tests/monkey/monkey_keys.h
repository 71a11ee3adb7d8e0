// The keys as the monkey knows them: every key of the editor's key map with
// what it waits for afterwards, and the keys it answers prompts with.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tests/monkey/monkey_screen.h"

namespace monkey {

struct MonkeyKey {
  int code;
  const char* name;
  Press kind;  // what the key starts, as a press on the panel would
};

// Every key of the key map (Q, which ends the editor, among them).
std::span<const MonkeyKey> map_keys();
// The entry of a key of the map; the code must be one.
const MonkeyKey& map_key(int code);

inline constexpr int kEnterKey = 0x0D;
inline constexpr int kEscKey = 0x1B;
inline constexpr int kBackspaceKey = 0x08;
inline constexpr int kLeftKey = 0x14B;
inline constexpr int kRightKey = 0x14D;
inline constexpr int kTabKey = 0x09;
inline constexpr int kQuitKey = 'Q';

// Keys the event loop passes over (no command): safe as answers a prompt
// may not be there for, and as keys that turn a help page.
const std::vector<int>& unbound_keys();

// Keys the file list moves with (Home, End, Up, Down, Page Up, Page Down);
// the event loop does nothing with them but Home, which sets the default
// rate.
const std::vector<int>& list_keys();

// A name for a key code in the script's comments.
std::string key_name(int code);

}  // namespace monkey
