/*
 * Checks how key names, and named keys with a modifier, turn into the integer codes that the
 * program reads from the keyboard. Text names go through key_code_by_name, while key_code and
 * ctrl_letter_code are run over whole blocks of keys. In the tables, ordinary characters and
 * control codes stay below 0x100 and the extended keys lie above it. A name without a code gives
 * nullopt, and the tests share no state.
 */
#include "machine/key_codes.h"

#include <gtest/gtest.h>

namespace {

using machine::KeyModifier;
using machine::NamedKey;

TEST(KeyCodes, NamedKeysGiveTheCodesTheProgramMaps) {
  struct Case {
    const char* name;
    int code;
  };
  // Case does not matter ("shift-f3", "Ctrl-x"), and some keys have two names, such as PgDn and
  // PageDown, both 0x151. Shift changes nothing for Left, so Shift-Left is 0x14B as well. F11 and
  // F12 do not continue the F1 to F10 run: F10 is 0x144, F11 is 0x185.
  for (const Case& c : std::initializer_list<Case>{
           {"F1", 0x13B},        {"F10", 0x144},        {"Shift-F1", 0x154},
           {"Shift-F10", 0x15D}, {"Ctrl-F1", 0x15E},    {"Ctrl-F10", 0x167},
           {"Alt-F1", 0x168},    {"Alt-F10", 0x171},    {"F11", 0x185},
           {"F12", 0x186},       {"Shift-F11", 0x187},  {"Shift-F12", 0x188},
           {"Ctrl-F11", 0x189},  {"Ctrl-F12", 0x18A},   {"Alt-F11", 0x18B},
           {"Alt-F12", 0x18C},   {"Home", 0x147},       {"Up", 0x148},
           {"PgUp", 0x149},      {"Left", 0x14B},       {"Right", 0x14D},
           {"End", 0x14F},       {"Down", 0x150},       {"PgDn", 0x151},
           {"Insert", 0x152},    {"Delete", 0x153},     {"Ctrl-Left", 0x173},
           {"Ctrl-Right", 0x174}, {"Shift-Tab", 0x10F}, {"Backspace", 8},
           {"Tab", 9},           {"Enter", 13},         {"Esc", 27},
           {"Ctrl-A", 1},        {"Ctrl-x", 24},        {"Ctrl-Z", 26},
           {"shift-f3", 0x156},  {"PageDown", 0x151},   {"Escape", 27},
           {"Del", 0x153},       {"Shift-Left", 0x14B}, {"Space", ' '},
           {"Alt-Q", 0x110},     {"Alt-M", 0x132},      {"Alt-1", 0x178},
           {"Alt-0", 0x181},
       }) {
    EXPECT_EQ(machine::key_code_by_name(c.name), c.code) << c.name;
  }
}

TEST(KeyCodes, FunctionKeyBlocksRunInScanCodeOrder) {
  const NamedKey f[] = {NamedKey::kF1, NamedKey::kF2, NamedKey::kF3, NamedKey::kF4,
                        NamedKey::kF5, NamedKey::kF6, NamedKey::kF7, NamedKey::kF8,
                        NamedKey::kF9, NamedKey::kF10};
  // Ten consecutive codes per modifier: for F3, i is 2, which gives 0x13D plain and 0x156 with
  // Shift.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(machine::key_code(f[i], KeyModifier::kNone), 0x13B + i) << "F" << i + 1;
    EXPECT_EQ(machine::key_code(f[i], KeyModifier::kShift), 0x154 + i) << "F" << i + 1;
    EXPECT_EQ(machine::key_code(f[i], KeyModifier::kCtrl), 0x15E + i) << "F" << i + 1;
    EXPECT_EQ(machine::key_code(f[i], KeyModifier::kAlt), 0x168 + i) << "F" << i + 1;
  }
}

TEST(KeyCodes, CtrlLettersAreOneToTwentySix) {
  for (char c = 'a'; c <= 'z'; ++c) {
    EXPECT_EQ(machine::ctrl_letter_code(c), c - 'a' + 1) << c;
    EXPECT_EQ(machine::ctrl_letter_code(static_cast<char>(c - 'a' + 'A')), c - 'a' + 1) << c;
  }
  // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so a range check that is off by one fails
  // here. '\x84' is negative where char is signed.
  for (char c : {'1', '@', '[', ' ', '\x84'}) EXPECT_EQ(machine::ctrl_letter_code(c), std::nullopt);
}

TEST(KeyCodes, UnknownNamesGiveNothing) {
  // Near misses: numbers just outside F1 to F12, a modifier with no key, two modifiers, and
  // "Enterprise", which would pass if only the start of a name were compared.
  for (const char* name :
       {"", "F13", "F0", "Shift-", "Ctrl-", "Shift-X", "Ctrl-1", "Alt-#", "Meta-F1", "Ctrl-Shift-F1",
        "Enterprise", "Ctrl-Space"}) {
    EXPECT_EQ(machine::key_code_by_name(name), std::nullopt) << name;
  }
}

}  // namespace
