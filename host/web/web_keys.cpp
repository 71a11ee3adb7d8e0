#include "host/web/web_keys.h"

#include <array>
#include <optional>
#include <utility>

#include "machine/cp437.h"
#include "machine/key_codes.h"
#include "machine/utf8.h"

namespace host::web {
namespace {

using machine::KeyModifier;
using machine::NamedKey;

// KeyboardEvent.key of the keys that type no text. The keypad without Num
// Lock names its keys like the cursor block.
constexpr std::array<std::pair<std::string_view, NamedKey>, 26> kNamedKeys{{
    {"F1", NamedKey::kF1},         {"F2", NamedKey::kF2},
    {"F3", NamedKey::kF3},         {"F4", NamedKey::kF4},
    {"F5", NamedKey::kF5},         {"F6", NamedKey::kF6},
    {"F7", NamedKey::kF7},         {"F8", NamedKey::kF8},
    {"F9", NamedKey::kF9},         {"F10", NamedKey::kF10},
    {"F11", NamedKey::kF11},       {"F12", NamedKey::kF12},
    {"Home", NamedKey::kHome},     {"ArrowUp", NamedKey::kUp},
    {"PageUp", NamedKey::kPageUp}, {"ArrowLeft", NamedKey::kLeft},
    {"ArrowRight", NamedKey::kRight}, {"End", NamedKey::kEnd},
    {"ArrowDown", NamedKey::kDown}, {"PageDown", NamedKey::kPageDown},
    {"Insert", NamedKey::kInsert}, {"Delete", NamedKey::kDelete},
    {"Backspace", NamedKey::kBackspace}, {"Tab", NamedKey::kTab},
    {"Enter", NamedKey::kEnter},   {"Escape", NamedKey::kEscape},
}};

std::optional<NamedKey> named_key(std::string_view key) {
  for (const auto& [name, named] : kNamedKeys) {
    if (name == key) return named;
  }
  return std::nullopt;
}

// The letter or digit of a key's place ("KeyA" -> 'a', "Digit1" -> '1').
std::optional<char> letter_or_digit(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) return static_cast<char>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit")) return code[5];
  return std::nullopt;
}

KeyPress codes(std::optional<int> code) {
  KeyPress press;
  if (code) {
    press.kind = KeyPress::Kind::kCodes;
    press.codes.push_back(*code);
  }
  return press;
}

KeyModifier modifier(KeyModifiers mods) {
  return mods.alt ? KeyModifier::kAlt
         : mods.ctrl ? KeyModifier::kCtrl
         : mods.shift ? KeyModifier::kShift
                      : KeyModifier::kNone;
}

}  // namespace

KeyPress key_down(std::string_view key, std::string_view code, KeyModifiers mods) {
  if (code == "ControlLeft") return {KeyPress::Kind::kLeftCtrl, {}};
  if (key == "ScrollLock" || key == "Pause") return {KeyPress::Kind::kScrollLock, {}};

  // The page's ways round the browser's own shortcuts.
  if (mods.ctrl && mods.alt) {
    if (code == "BracketLeft" || code == "BracketRight") {
      const NamedKey f = code == "BracketLeft" ? NamedKey::kF11 : NamedKey::kF12;
      return codes(machine::key_code(f, mods.shift ? KeyModifier::kShift : KeyModifier::kNone));
    }
    if (auto c = letter_or_digit(code); c && *c >= 'a' && *c <= 'z') {
      return codes(machine::ctrl_letter_code(*c));
    }
  }

  if (auto named = named_key(key)) return codes(machine::key_code(*named, modifier(mods)));
  // Letters and digits with Ctrl or Alt type no text; the BIOS gives them
  // codes of their own (Ctrl-A = 1, Alt-A = 0x11E).
  if (mods.alt || mods.ctrl) {
    const std::optional<char> c = letter_or_digit(code);
    if (!c) return {};
    return codes(mods.alt ? machine::alt_key_code(*c) : machine::ctrl_letter_code(*c));
  }
  // A key that types one character: its code page 437 code.
  const auto code_points = machine::decode_utf8(key);
  if (!code_points || code_points->size() != 1) return {};
  const auto byte = machine::unicode_to_cp437((*code_points)[0]);
  return codes(byte ? std::optional<int>(*byte) : std::nullopt);
}

}  // namespace host::web
