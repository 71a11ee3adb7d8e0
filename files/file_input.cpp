// The one-line editor of the file selector: overwrite mode, a one-cell
// inverted cursor that starts on the first character.
#include <cstring>

#include "machine/pc.h"
#include "screen/text.h"
#include "files/file_selector.h"

namespace {

constexpr int kLinks = 0x14B;
constexpr int kRechts = 0x14D;
constexpr int kRueck = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

void cursor(uint8_t column, uint8_t row, uint8_t p) {
  telecurs(static_cast<uint8_t>(column + p), row, 219, 0x87, 1);
}

}  // namespace

// The caller's text needs largest + 1 bytes: p may rest on largest, but characters go only into
// places 0 to largest - 1, so the closing zero byte there survives.
int8_t Input(uint8_t column, uint8_t row, char* text, uint8_t largest) {
  uint8_t p = 0;
  teletype(text, column, row, 7);
  cursor(column, row, p);
  for (;;) {
    const int taste = pc::key_read();
    const uint8_t vorher = p;
    if (taste >= 0x100) {
      if (taste == kLinks && p > 0) --p;
      if (taste == kRechts && p < largest) ++p;
    } else if (taste >= 0x20 && taste <= 0xFF) {
      if (p < largest) text[p++] = static_cast<char>(taste);
    } else if (taste == kRueck) {
      // Backspace puts a blank in the cell and closes no gap, so the text never gets shorter.
      if (p > 0) text[--p] = ' ';
    }
    // The old cursor is taken back before the redraw, and Enter or Esc returns with none drawn.
    cursor(column, row, vorher);
    teletype(text, column, row, 7);
    if (taste == kEnter || taste == kEsc) return taste == kEsc ? -1 : 0;
    cursor(column, row, p);
  }
}
