/*
 * Turns keys and script names into key codes by searching constant tables; no state is kept, so
 * calls can come in any order. key_code_by_name strips at most one modifier prefix, then looks the
 * rest up among the named keys, synonyms included, and hands a match to key_code. Only when no
 * named key matches is a single character after Ctrl- or Alt- passed to ctrl_letter_code or
 * alt_key_code. Whatever fits none of these gives nullopt.
 */
#include "machine/key_codes.h"

#include <array>
#include <cctype>
#include <string>

namespace machine {

namespace {
constexpr int kExtended = 0x100;
constexpr int kNone = -1;

// Codes per named key: plain, with Shift, with Ctrl, with Alt. Extended keys
// are 0x100 plus the scan code the BIOS reports for that combination; the
// grey cursor keys report the same code with Shift as without.
struct Row {
  NamedKey key;
  const char* name;
  std::array<int, 4> codes;
};

constexpr int x(int scan) { return kExtended + scan; }

// The four codes stand in the order of KeyModifier's enumerators, because key_code uses the
// modifier's value as the index: Ctrl-F1 takes codes[2], 0x15E. Keep the size equal to the number
// of rows; a larger one would add rows with a null name, which find_row would then compare.
constexpr std::array<Row, 26> kTable = {{
    {NamedKey::kF1, "F1", {x(0x3B), x(0x54), x(0x5E), x(0x68)}},
    {NamedKey::kF2, "F2", {x(0x3C), x(0x55), x(0x5F), x(0x69)}},
    {NamedKey::kF3, "F3", {x(0x3D), x(0x56), x(0x60), x(0x6A)}},
    {NamedKey::kF4, "F4", {x(0x3E), x(0x57), x(0x61), x(0x6B)}},
    {NamedKey::kF5, "F5", {x(0x3F), x(0x58), x(0x62), x(0x6C)}},
    {NamedKey::kF6, "F6", {x(0x40), x(0x59), x(0x63), x(0x6D)}},
    {NamedKey::kF7, "F7", {x(0x41), x(0x5A), x(0x64), x(0x6E)}},
    {NamedKey::kF8, "F8", {x(0x42), x(0x5B), x(0x65), x(0x6F)}},
    {NamedKey::kF9, "F9", {x(0x43), x(0x5C), x(0x66), x(0x70)}},
    {NamedKey::kF10, "F10", {x(0x44), x(0x5D), x(0x67), x(0x71)}},
    {NamedKey::kF11, "F11", {x(0x85), x(0x87), x(0x89), x(0x8B)}},
    {NamedKey::kF12, "F12", {x(0x86), x(0x88), x(0x8A), x(0x8C)}},
    {NamedKey::kHome, "Home", {x(0x47), x(0x47), x(0x77), x(0x97)}},
    {NamedKey::kUp, "Up", {x(0x48), x(0x48), x(0x8D), x(0x98)}},
    {NamedKey::kPageUp, "PgUp", {x(0x49), x(0x49), x(0x84), x(0x99)}},
    {NamedKey::kLeft, "Left", {x(0x4B), x(0x4B), x(0x73), x(0x9B)}},
    {NamedKey::kRight, "Right", {x(0x4D), x(0x4D), x(0x74), x(0x9D)}},
    {NamedKey::kEnd, "End", {x(0x4F), x(0x4F), x(0x75), x(0x9F)}},
    {NamedKey::kDown, "Down", {x(0x50), x(0x50), x(0x91), x(0xA0)}},
    {NamedKey::kPageDown, "PgDn", {x(0x51), x(0x51), x(0x76), x(0xA1)}},
    {NamedKey::kInsert, "Insert", {x(0x52), x(0x52), x(0x92), x(0xA2)}},
    {NamedKey::kDelete, "Delete", {x(0x53), x(0x53), x(0x93), x(0xA3)}},
    {NamedKey::kBackspace, "Backspace", {8, 8, 127, x(0x0E)}},
    {NamedKey::kTab, "Tab", {9, x(0x0F), x(0x94), x(0xA5)}},
    {NamedKey::kEnter, "Enter", {13, 13, 10, x(0x1C)}},
    {NamedKey::kEscape, "Esc", {27, 27, 27, x(0x01)}},
}};

// Other spellings accepted in scripts.
struct Synonym {
  const char* name;
  const char* canonical;
};
// Each canonical spelling must also be a name in kTable, or find_row finds nothing for its
// synonym.
constexpr std::array<Synonym, 6> kSynonyms = {{
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"Ins", "Insert"},
    {"Del", "Delete"},
    {"Escape", "Esc"},
    {"Return", "Enter"},
}};

// Scan codes of the letter keys a..z and the digit keys 1..9, 0 (US layout).
constexpr std::array<int, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};
// With Alt the digit keys report 0x78 (1) .. 0x80 (9) and 0x81 (0).
constexpr int kAltDigitOneScan = 0x78;
// The 0 key follows 9 in scan order, so counting from '1' would give 0x77 for it; hence its own
// constant.
constexpr int kAltDigitZeroScan = 0x81;

// The casts to unsigned char matter: std::tolower is undefined for negative values other than EOF,
// and a char above 127 may be negative.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Something must remain after the prefix, so "Ctrl-" alone does not match. On failure the name is
// left untouched, which lets the caller try the next prefix on it.
bool strip_prefix(std::string_view& name, std::string_view prefix) {
  if (name.size() <= prefix.size() || !equal_ignoring_case(name.substr(0, prefix.size()), prefix))
    return false;
  name.remove_prefix(prefix.size());
  return true;
}

// No canonical spelling is itself a synonym, so the name is replaced at most once although the
// loop runs on. The returned pointer refers to the constant table and stays valid.
const Row* find_row(std::string_view name) {
  for (const Synonym& s : kSynonyms) {
    if (equal_ignoring_case(name, s.name)) name = s.canonical;
  }
  for (const Row& row : kTable) {
    if (equal_ignoring_case(name, row.name)) return &row;
  }
  return nullptr;
}
}  // namespace

std::optional<int> key_code(NamedKey key, KeyModifier modifier) {
  for (const Row& row : kTable) {
    if (row.key != key) continue;
    const int code = row.codes[static_cast<size_t>(modifier)];
    if (code == kNone) return std::nullopt;
    return code;
  }
  return std::nullopt;
}

// 'C' and 'c' both give 'c' - 'a' + 1 = 3.
std::optional<int> ctrl_letter_code(char letter) {
  const int c = std::tolower(static_cast<unsigned char>(letter));
  if (c < 'a' || c > 'z') return std::nullopt;
  return c - 'a' + 1;
}

// Letters need a table because their scan codes follow the keyboard's rows, not the alphabet: 'a'
// gives 0x11E. The digits 1 to 9 are consecutive, so '3' gives 0x100 + 0x78 + 2 = 0x17A.
std::optional<int> alt_key_code(char letter_or_digit) {
  const int c = std::tolower(static_cast<unsigned char>(letter_or_digit));
  if (c >= 'a' && c <= 'z') return kExtended + kLetterScan[static_cast<size_t>(c - 'a')];
  if (c == '0') return kExtended + kAltDigitZeroScan;
  if (c >= '1' && c <= '9') return kExtended + kAltDigitOneScan + (c - '1');
  return std::nullopt;
}

// Prefixes do not combine: "Ctrl-Alt-A" loses "Ctrl-", and the remaining "Alt-A" matches nothing.
std::optional<int> key_code_by_name(std::string_view name) {
  KeyModifier modifier = KeyModifier::kNone;
  if (strip_prefix(name, "Shift-")) {
    modifier = KeyModifier::kShift;
  } else if (strip_prefix(name, "Ctrl-")) {
    modifier = KeyModifier::kCtrl;
  } else if (strip_prefix(name, "Alt-")) {
    modifier = KeyModifier::kAlt;
  }
  if (const Row* row = find_row(name)) return key_code(row->key, modifier);
  if (name.size() == 1 && modifier == KeyModifier::kCtrl) return ctrl_letter_code(name[0]);
  if (name.size() == 1 && modifier == KeyModifier::kAlt) return alt_key_code(name[0]);
  if (equal_ignoring_case(name, "Space") && modifier == KeyModifier::kNone) return ' ';
  return std::nullopt;
}

}  // namespace machine
