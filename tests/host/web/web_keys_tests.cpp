#include <gtest/gtest.h>

#include "host/web/web_keys.h"

namespace host::web {
namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kCtrlAltShift{.shift = true, .ctrl = true, .alt = true};

struct Case {
  const char* key;
  const char* code;
  KeyModifiers mods;
  int expected;  // -1: the page lets the browser have the key
};

std::string describe(const Case& c) {
  return std::string(c.key) + " / " + c.code + " shift " + std::to_string(c.mods.shift) +
         " ctrl " + std::to_string(c.mods.ctrl) + " alt " + std::to_string(c.mods.alt);
}

TEST(WebKeys, KeysGiveTheWindowHostsCodes) {
  // The same codes as the window host's table for the same keys.
  const Case cases[] = {
      {"F1", "F1", kNone, 0x13B},
      {"F10", "F10", kNone, 0x144},
      {"F11", "F11", kNone, 0x185},
      {"F12", "F12", kNone, 0x186},
      {"F6", "F6", kShift, 0x159},
      {"F11", "F11", kShift, 0x187},
      {"F1", "F1", kCtrl, 0x15E},
      {"F1", "F1", kAlt, 0x168},
      {"Home", "Home", kNone, 0x147},
      {"End", "End", kNone, 0x14F},
      {"ArrowUp", "ArrowUp", kNone, 0x148},
      {"ArrowDown", "ArrowDown", kNone, 0x150},
      {"PageUp", "PageUp", kNone, 0x149},
      {"PageDown", "PageDown", kNone, 0x151},
      {"ArrowLeft", "ArrowLeft", kCtrl, 0x173},
      {"ArrowRight", "ArrowRight", kCtrl, 0x174},
      {"Insert", "Insert", kNone, 0x152},
      {"Delete", "Delete", kNone, 0x153},
      {"Backspace", "Backspace", kNone, 8},
      {"Enter", "NumpadEnter", kNone, 13},
      {"Escape", "Escape", kNone, 27},
      {"Tab", "Tab", kShift, 0x10F},
      {"ArrowLeft", "Numpad4", kNone, 0x14B},  // keypad without Num Lock
      {"a", "KeyA", kCtrl, 1},
      {"Z", "KeyZ", {.shift = true, .ctrl = true}, 26},
      {"q", "KeyQ", kAlt, 0x110},
      {"1", "Digit1", kAlt, 0x178},
      // Typed characters in code page 437, wherever the layout puts them.
      {"a", "KeyA", kNone, 'a'},
      {"Q", "KeyQ", kShift, 'Q'},
      {"z", "KeyY", kNone, 'z'},
      {" ", "Space", kNone, ' '},
      {"7", "Numpad7", kNone, '7'},
      {"\xC3\xA4", "Quote", kNone, 0x84},   // ä
      {"\xC3\x9F", "Minus", kNone, 0xE1},   // ß
      // The page's ways round the browser's own shortcuts.
      {"w", "KeyW", kCtrlAlt, 23},
      {"t", "KeyT", kCtrlAlt, 20},
      {"n", "KeyN", kCtrlAlt, 14},
      {"[", "BracketLeft", kCtrlAlt, 0x185},
      {"]", "BracketRight", kCtrlAlt, 0x186},
      {"{", "BracketLeft", kCtrlAltShift, 0x187},
      {"}", "BracketRight", kCtrlAltShift, 0x188},
      // Keys the program has no code for stay the browser's.
      {"Shift", "ShiftLeft", kShift, -1},
      {"Control", "ControlRight", kCtrl, -1},
      {"PrintScreen", "PrintScreen", kNone, -1},
      {"Dead", "BracketRight", kNone, -1},
      {"2", "Digit2", kCtrl, -1},
      {"\xE2\x82\xAC", "KeyE", kNone, -1},  // € has no code page 437 form
  };
  for (const Case& c : cases) {
    const KeyPress press = key_down(c.key, c.code, c.mods);
    if (c.expected < 0) {
      EXPECT_EQ(press.kind, KeyPress::Kind::kNone) << describe(c);
    } else {
      ASSERT_EQ(press.kind, KeyPress::Kind::kCodes) << describe(c);
      EXPECT_EQ(press.codes, std::vector<int>{c.expected}) << describe(c);
    }
  }
}

TEST(WebKeys, LeftCtrlAndScrollLockAreFlagsNotKeys) {
  EXPECT_EQ(key_down("Control", "ControlLeft", kCtrl).kind, KeyPress::Kind::kLeftCtrl);
  EXPECT_EQ(key_down("ScrollLock", "ScrollLock", kNone).kind, KeyPress::Kind::kScrollLock);
  // Pause stands in on keyboards without Scroll Lock.
  EXPECT_EQ(key_down("Pause", "Pause", kNone).kind, KeyPress::Kind::kScrollLock);
}

}  // namespace
}  // namespace host::web
