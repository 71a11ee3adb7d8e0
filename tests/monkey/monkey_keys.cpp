/*
 * Holds the key map as one table and answers questions about key codes from it. An entry's kind
 * tells Monkey::key_command what must be answered after the key, so a wrong kind leaves a prompt
 * open or sends answers nothing waits for. map_keys and map_key hand out parts of the table, while
 * unbound_keys gives the codes missing from it. Table and lists are static, so the references and
 * spans stay valid while the monkey runs. Their order and length decide which key a random draw
 * hits, so a new entry can change the scripts that known seeds give.
 */
#include "tests/monkey/monkey_keys.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace monkey {
namespace {

// In code order, as the key map lists them.
constexpr MonkeyKey kKeys[] = {
    {0x08, "Backspace: play the clipboard", Press::kTransfer},
    {0x09, "Tab: record into the selection", Press::kTransfer},
    {0x0D, "Enter: play the selection", Press::kTransfer},
    {0x18, "Ctrl-X: whole buffer", Press::kPlain},
    {0x19, "Ctrl-Y: redo", Press::kPlain},
    {0x1A, "Ctrl-Z: undo", Press::kPlain},
    {0x20, "Space: play the recording", Press::kTransfer},
    {0x21, "!: echo, recording", Press::kEcho},
    {0x22, "\": reverb, recording", Press::kPlain},
    {0x24, "$: louder, recording", Press::kPlain},
    {0x25, "%: quieter, recording", Press::kPlain},
    {0x31, "1: echo", Press::kEcho},
    {0x32, "2: reverb", Press::kPlain},
    {0x34, "4: louder", Press::kPlain},
    {0x35, "5: quieter", Press::kPlain},
    {0x41, "A: fade out, recording", Press::kPlain},
    {0x42, "B: sample counts", Press::kPlain},
    {0x43, "C: sign conversion, recording", Press::kPlain},
    {0x45, "E: fade in, recording", Press::kPlain},
    {0x48, "H: high-pass, recording", Press::kFilter},
    {0x4C, "L: erase, recording", Press::kPlain},
    {0x4D, "M: maximum volume, recording", Press::kPlain},
    {0x4F, "O: oscilloscope", Press::kTransfer},
    {0x51, "Q: quit", Press::kQuit},
    {0x52, "R: reverse, recording", Press::kPlain},
    {0x53, "S: monitor off", Press::kPlain},
    {0x54, "T: low-pass, recording", Press::kFilter},
    {0x55, "U: treble boost, recording", Press::kFilterMaybe},
    {0x58, "X: whole recording", Press::kPlain},
    {0x5A, "Z: noise gate, recording", Press::kFilterMaybe},
    {0x61, "a: fade out", Press::kPlain},
    {0x62, "b: minutes:seconds", Press::kPlain},
    {0x63, "c: sign conversion", Press::kPlain},
    {0x65, "e: fade in", Press::kPlain},
    {0x68, "h: high-pass", Press::kFilter},
    {0x6C, "l: erase", Press::kPlain},
    {0x6D, "m: maximum volume", Press::kPlain},
    {0x6F, "o: oscilloscope", Press::kTransfer},
    {0x72, "r: reverse", Press::kPlain},
    {0x73, "s: monitor on", Press::kPlain},
    {0x74, "t: low-pass", Press::kFilter},
    {0x75, "u: treble boost", Press::kFilterMaybe},
    {0x78, "x: zoom out", Press::kPlain},
    {0x79, "y: zoom in", Press::kPlain},
    {0x7A, "z: noise gate", Press::kFilterMaybe},
    {0x10F, "Shift-Tab: record the whole buffer", Press::kTransfer},
    {0x13B, "F1: help", Press::kHelp},
    {0x13C, "F2: small trace", Press::kPlain},
    {0x13D, "F3: big trace", Press::kPlain},
    {0x13E, "F4: no trace", Press::kPlain},
    {0x13F, "F5: repeat", Press::kPlain},
    {0x140, "F6: copy", Press::kPlain},
    {0x141, "F7: insert", Press::kPlain},
    {0x142, "F8: replace", Press::kPlain},
    {0x143, "F9: save the selection", Press::kSave},
    {0x144, "F10: load into the recording", Press::kLoad},
    {0x147, "Home: default rate", Press::kPlain},
    {0x14B, "Left: rate + 100", Press::kPlain},
    {0x14D, "Right: rate - 100", Press::kPlain},
    {0x159, "Shift-F6: cut", Press::kConfirmMaybe},
    {0x15A, "Shift-F7: mix", Press::kPlain},
    {0x15B, "Shift-F8: replace", Press::kPlain},
    {0x15C, "Shift-F9: save the recording", Press::kSave},
    {0x15D, "Shift-F10: load as new", Press::kLoad},
    {0x173, "Ctrl-Left: rate + 1000", Press::kPlain},
    {0x174, "Ctrl-Right: rate - 1000", Press::kPlain},
    {0x185, "F11: slow down from the selection", Press::kConfirmMaybe},
    {0x186, "F12: speed up the selection", Press::kPlain},
    {0x187, "Shift-F11: slow down the recording", Press::kConfirmMaybe},
    {0x188, "Shift-F12: speed up the recording", Press::kPlain},
};

// Compares whole codes, so 0x13B is bound while its low byte 0x3B is not.
bool bound(int code) {
  return std::any_of(std::begin(kKeys), std::end(kKeys),
                     [code](const MonkeyKey& k) { return k.code == code; });
}

}  // namespace

std::span<const MonkeyKey> map_keys() { return kKeys; }

const MonkeyKey& map_key(int code) {
  for (const MonkeyKey& k : kKeys) {
    if (k.code == code) return k;
  }
  // A code outside the map is a slip in the monkey itself, so this throws instead of going on with
  // a key whose follow-up is unknown.
  throw std::invalid_argument("no key " + std::to_string(code) + " in the key map");
}

const std::vector<int>& unbound_keys() {
  // Built at the first call and kept after that.
  static const std::vector<int> keys = [] {
    std::vector<int> k;
    // The span includes Esc, which has no entry in the map, and digits such as '3' and '6'. A
    // digit prompt would take those, which is why Monkey::prompt filters what it draws from here.
    for (int code = 1; code <= 0x1FF; ++code) {
      if (!bound(code)) k.push_back(code);
    }
    return k;
  }();
  return keys;
}

const std::vector<int>& list_keys() {
  // Home is also in the key map, so unbound_keys leaves it out; the other five stand in both
  // lists.
  static const std::vector<int> keys = {0x147, 0x14F, 0x148, 0x150, 0x149, 0x151};
  return keys;
}

std::string key_name(int code) {
  // The map comes first, so Home is called by its command and needs no case below, though
  // list_keys holds it.
  for (const MonkeyKey& k : kKeys) {
    if (k.code == code) return k.name;
  }
  switch (code) {
    case kEscKey: return "Esc";
    case 0x148: return "Up";
    case 0x150: return "Down";
    case 0x149: return "Page Up";
    case 0x151: return "Page Down";
    case 0x14F: return "End";
    default: break;
  }
  // Quotes printable codes only: 0x33 becomes '3', while 0x136 gets an empty name although its low
  // byte is that of a digit.
  if (code > 0x20 && code < 0x7F) return std::string("'") + static_cast<char>(code) + "'";
  return "";
}

}  // namespace monkey
