/*
 * Translates SDL key symbols and typed text into the key codes the machine's keyboard takes. A key
 * press goes through key_code_for, which answers for named keys and for Ctrl or left-Alt
 * combinations and gives nothing for keys whose character arrives as text; text_key_codes turns
 * that text into CP437 bytes. The two must not both answer for one keystroke, or it would be
 * entered twice. No state is kept between calls.
 */
#include "host/sdl/sdl_keys.h"

#include "machine/utf8.h"
#include "machine/cp437.h"
#include "machine/key_codes.h"

namespace host::sdl {
namespace {

using machine::KeyModifier;
using machine::NamedKey;

std::optional<NamedKey> named_key(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_F1:
      return NamedKey::kF1;
    case SDLK_F2:
      return NamedKey::kF2;
    case SDLK_F3:
      return NamedKey::kF3;
    case SDLK_F4:
      return NamedKey::kF4;
    case SDLK_F5:
      return NamedKey::kF5;
    case SDLK_F6:
      return NamedKey::kF6;
    case SDLK_F7:
      return NamedKey::kF7;
    case SDLK_F8:
      return NamedKey::kF8;
    case SDLK_F9:
      return NamedKey::kF9;
    case SDLK_F10:
      return NamedKey::kF10;
    case SDLK_F11:
      return NamedKey::kF11;
    case SDLK_F12:
      return NamedKey::kF12;
    case SDLK_HOME:
    case SDLK_KP_7:
      return NamedKey::kHome;
    case SDLK_UP:
    case SDLK_KP_8:
      return NamedKey::kUp;
    case SDLK_PAGEUP:
    case SDLK_KP_9:
      return NamedKey::kPageUp;
    case SDLK_LEFT:
    case SDLK_KP_4:
      return NamedKey::kLeft;
    case SDLK_RIGHT:
    case SDLK_KP_6:
      return NamedKey::kRight;
    case SDLK_END:
    case SDLK_KP_1:
      return NamedKey::kEnd;
    case SDLK_DOWN:
    case SDLK_KP_2:
      return NamedKey::kDown;
    case SDLK_PAGEDOWN:
    case SDLK_KP_3:
      return NamedKey::kPageDown;
    case SDLK_INSERT:
    case SDLK_KP_0:
      return NamedKey::kInsert;
    case SDLK_DELETE:
    case SDLK_KP_PERIOD:
      return NamedKey::kDelete;
    case SDLK_BACKSPACE:
      return NamedKey::kBackspace;
    case SDLK_TAB:
      return NamedKey::kTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return NamedKey::kEnter;
    case SDLK_ESCAPE:
      return NamedKey::kEscape;
    default:
      return std::nullopt;
  }
}

// SDL numbers the keypad 1 to 9 and then 0, so this range holds all ten digits; Enter and the
// operators lie outside it.
bool is_keypad_digit_key(SDL_Keycode sym) {
  return (sym >= SDLK_KP_1 && sym <= SDLK_KP_0) || sym == SDLK_KP_PERIOD;
}

}  // namespace

std::optional<int> key_code_for(SDL_Keycode sym, Uint16 mod) {
  const bool ctrl = mod & KMOD_CTRL;
  // Right Alt is AltGr on many layouts: its characters come as text.
  const bool alt = mod & KMOD_LALT;
  const bool shift = mod & KMOD_SHIFT;

  if (auto key = named_key(sym)) {
    // With Num Lock on the keypad types digits, which arrive as text.
    if (is_keypad_digit_key(sym) && (mod & KMOD_NUM)) return std::nullopt;
    // One modifier counts, Alt before Ctrl before Shift: Ctrl+Shift+F1 is looked up as Ctrl+F1.
    KeyModifier modifier = alt     ? KeyModifier::kAlt
                           : ctrl  ? KeyModifier::kCtrl
                           : shift ? KeyModifier::kShift
                                   : KeyModifier::kNone;
    return machine::key_code(*key, modifier);
  }
  // Letters and digits with Ctrl or Alt type no text; the BIOS gives them
  // codes of their own (Ctrl-A = 1, Alt-A = 0x11E).
  if (sym >= 0 && sym < 0x80) {
    const char c = static_cast<char>(sym);
    if (alt) return machine::alt_key_code(c);
    if (ctrl) return machine::ctrl_letter_code(c);
  }
  // Plain and shifted characters end here, as does keypad 5, which has no named key and whose
  // symbol lies above 0x7F.
  return std::nullopt;
}

// Text that does not decode gives no codes at all, while a character without a CP437 byte is left
// out and the rest keep their order.
std::vector<int> text_key_codes(const char* utf8) {
  std::vector<int> codes;
  auto code_points = machine::decode_utf8(utf8);
  if (!code_points) return codes;
  for (char32_t cp : *code_points) {
    if (auto byte = machine::unicode_to_cp437(cp)) codes.push_back(*byte);
  }
  return codes;
}

// Neither key has a code in key_code_for.
bool toggles_scroll_lock(SDL_Keycode sym) { return sym == SDLK_SCROLLLOCK || sym == SDLK_PAUSE; }

}  // namespace host::sdl
