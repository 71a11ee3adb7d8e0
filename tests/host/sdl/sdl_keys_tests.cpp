/*
 * Checks how key presses and typed text become the integer codes the program reads. The two paths
 * split the keyboard: key_code_for answers for keys that carry no text and gives nullopt for the
 * rest, while text_key_codes turns UTF-8 text into code page 437 values. Scroll Lock has a
 * predicate of its own. The functions are called directly with SDL constants, so no window or
 * event loop is needed.
 */
#include <gtest/gtest.h>

#include "host/sdl/sdl_keys.h"

namespace host::sdl {
namespace {

TEST(SdlKeys, KeysWithoutTextGiveTheProgramsCodes) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    int code;
  };
  // Codes from 0x100 up are 0x100 plus the PC's extended scan code: Home is 0x47, so 0x147. Ctrl
  // with a letter gives its place in the alphabet, as x gives 24, and Shift does not change that.
  const Case cases[] = {
      {SDLK_F1, KMOD_NONE, 0x13B},
      {SDLK_F10, KMOD_NONE, 0x144},
      {SDLK_F11, KMOD_NONE, 0x185},
      {SDLK_F12, KMOD_NONE, 0x186},
      {SDLK_F6, KMOD_LSHIFT, 0x159},
      {SDLK_F10, KMOD_RSHIFT, 0x15D},
      {SDLK_F11, KMOD_LSHIFT, 0x187},
      {SDLK_F12, KMOD_RSHIFT, 0x188},
      {SDLK_F1, KMOD_LCTRL, 0x15E},
      {SDLK_F1, KMOD_LALT, 0x168},
      {SDLK_HOME, KMOD_NONE, 0x147},
      {SDLK_END, KMOD_NONE, 0x14F},
      {SDLK_UP, KMOD_NONE, 0x148},
      {SDLK_DOWN, KMOD_NONE, 0x150},
      {SDLK_PAGEUP, KMOD_NONE, 0x149},
      {SDLK_PAGEDOWN, KMOD_NONE, 0x151},
      {SDLK_LEFT, KMOD_NONE, 0x14B},
      {SDLK_RIGHT, KMOD_NONE, 0x14D},
      {SDLK_LEFT, KMOD_LCTRL, 0x173},
      {SDLK_RIGHT, KMOD_RCTRL, 0x174},
      {SDLK_INSERT, KMOD_NONE, 0x152},
      {SDLK_DELETE, KMOD_NONE, 0x153},
      {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_RETURN, KMOD_NONE, 13},
      {SDLK_KP_ENTER, KMOD_NUM, 13},
      {SDLK_ESCAPE, KMOD_NONE, 27},
      {SDLK_TAB, KMOD_NONE, 9},
      {SDLK_TAB, KMOD_LSHIFT, 0x10F},
      {SDLK_a, KMOD_LCTRL, 1},
      {SDLK_x, KMOD_RCTRL, 24},
      {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, 26},
      {SDLK_KP_4, KMOD_NONE, 0x14B},  // keypad without Num Lock: cursor keys
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_code_for(c.sym, c.mod), c.code) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

// Num Lock alone decides for the keypad: KP_4 gives nothing here but 0x14B in the table above.
TEST(SdlKeys, TypingKeysComeAsTextNotAsKeyEvents) {
  // Letters, digits, space, keypad digits with Num Lock, AltGr characters and
  // keys the program has no code for give nothing here.
  const std::pair<SDL_Keycode, Uint16> cases[] = {
      {SDLK_a, KMOD_NONE},      {SDLK_a, KMOD_LSHIFT},         {SDLK_1, KMOD_NONE},
      {SDLK_SPACE, KMOD_NONE},  {SDLK_KP_4, KMOD_NUM},         {SDLK_q, KMOD_RALT},
      {SDLK_LSHIFT, KMOD_NONE}, {SDLK_PRINTSCREEN, KMOD_NONE}, {SDLK_2, KMOD_LCTRL},
  };
  for (const auto& [sym, mod] : cases) {
    EXPECT_EQ(key_code_for(sym, mod), std::nullopt) << SDL_GetKeyName(sym) << " mod " << mod;
  }
}

TEST(SdlKeys, TextBecomesCodePage437) {
  EXPECT_EQ(text_key_codes("a"), std::vector<int>{'a'});
  EXPECT_EQ(text_key_codes("äöüßÄÖÜ"),
            (std::vector<int>{0x84, 0x94, 0x81, 0xE1, 0x8E, 0x99, 0x9A}));
  // The euro sign has no code page 437 form and is dropped.
  EXPECT_EQ(text_key_codes("1€2"), (std::vector<int>{'1', '2'}));
  // The byte 0xFF never occurs in valid UTF-8; malformed text must yield no code.
  EXPECT_TRUE(text_key_codes("\xFF").empty());
}

TEST(SdlKeys, ScrollLockAndPauseToggleScrollLock) {
  EXPECT_TRUE(toggles_scroll_lock(SDLK_SCROLLLOCK));
  EXPECT_TRUE(toggles_scroll_lock(SDLK_PAUSE));
  EXPECT_FALSE(toggles_scroll_lock(SDLK_F12));
  EXPECT_FALSE(toggles_scroll_lock(SDLK_s));
}

}  // namespace
}  // namespace host::sdl
