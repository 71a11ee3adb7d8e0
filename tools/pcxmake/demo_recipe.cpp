#include "tools/pcxmake/demo_recipe.h"

#include "screen/draw.h"
#include "screen/text.h"

// Labels first, then the raised boxes OR their faces around them; lines in
// every direction, spans, runs of single pixels (each different, so the
// encoder's literal bytes get exercised) and an inverted text bar.
void draw_demo_picture() {
  teletype("Optionen", 64, 27, 15);
  MBOX(500, 422, 600, 457, 3, 5, 0);
  teletype(
      "Gr\x81\xE1"
      "e aus dem Testbild \x84\x94\x81",
      2, 1, 10);
  teletype("Warnung", 2, 3, 12);
  telecurs(2, 5, 219, 0x87, 20);
  for (uint16_t k = 0; k < 16; ++k) {
    line(320, 240, static_cast<uint16_t>(200 + 16 * k), 100, static_cast<uint8_t>(k));
    line(320, 240, 440, static_cast<uint16_t>(120 + 16 * k), static_cast<uint8_t>(15 - k));
  }
  line(630, 470, 10, 300, 14);
  Vline1(5, 11);
  Vline(600, 10, 200, 9);
  for (uint16_t x = 0; x < 640; ++x) draw(x, 479, static_cast<uint8_t>(x * 7 % 16));
  for (uint16_t y = 300; y < 400; y += 4) Hline(40, y, 300, static_cast<uint8_t>(y % 16), 0xFF, 0);
}
