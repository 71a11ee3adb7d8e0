#include "machine/console.h"

#include "machine/cp437.h"
#include "machine/machine.h"
#include "machine/vga/vga.h"

namespace machine {

namespace {
constexpr uint8_t kGraphicsMode = 0x12;
}

void console_write(Machine& m, std::string_view cp437) {
  Vga& vga = m.vga();
  if (vga.mode() != kGraphicsMode) {
    m.host().console_out(cp437_to_utf8(cp437));
    return;
  }
  // The teletype service treats line feed, carriage return, backspace and
  // bell as controls and draws every other byte as a glyph.
  for (char c : cp437) vga.teletype(static_cast<uint8_t>(c), kConsoleColour);
}

}  // namespace machine
