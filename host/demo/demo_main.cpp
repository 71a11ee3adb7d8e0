// A small program that uses the emulated PC the way the editor does: it sets
// graphics mode 0x12, draws through the VGA's graphics controller (set/reset,
// bit mask, latch read and write back), writes text through the video BIOS in
// a few colours and inverts a bar of cells, then polls mouse and keyboard
// until a key is pressed. A held left button paints in colour 14.
#include <cstdint>

#include "host/run.h"
#include "machine/pc.h"

namespace {

constexpr uint16_t kGraphicsIndexPort = 0x3CE;
constexpr uint8_t kSetReset = 0;
constexpr uint8_t kEnableSetReset = 1;
constexpr uint8_t kBitMask = 8;

void graphics_register(uint8_t index, uint8_t value) {
  pc::outw(kGraphicsIndexPort, static_cast<uint16_t>(index | (value << 8)));
}

// One pixel through set/reset: the latch read keeps the other 7 pixels.
void plot(int x, int y, uint8_t colour) {
  const uint16_t offset = static_cast<uint16_t>(y * 80 + x / 8);
  graphics_register(kSetReset, colour);
  graphics_register(kEnableSetReset, 0x0F);
  graphics_register(kBitMask, static_cast<uint8_t>(0x80 >> (x % 8)));
  pc::vram_read(offset);
  pc::vram_write(offset, 0);
  graphics_register(kSetReset, 0);
  graphics_register(kEnableSetReset, 0);
  graphics_register(kBitMask, 0xFF);
}

void text(const char* cp437, uint8_t column, uint8_t row, uint8_t colour) {
  pc::bios_set_cursor(column, row);
  for (const char* c = cp437; *c; ++c) pc::bios_teletype(static_cast<uint8_t>(*c), colour);
}

void draw_screen() {
  // A frame of colour 9 around x 100..299, y 100..199 and a diagonal in 12.
  for (int x = 100; x < 300; ++x) {
    plot(x, 100, 9);
    plot(x, 199, 9);
  }
  for (int y = 100; y < 200; ++y) {
    plot(100, y, 9);
    plot(299, y, 9);
  }
  for (int i = 0; i < 100; ++i) plot(100 + 2 * i, 100 + i, 12);

  text("ZIRPEN Demo", 2, 1, 15);
  text(
      "Gr\x81\xE1"
      "e aus dem Emulator",
      2, 2, 10);
  text(
      "Taste dr\x81"
      "cken zum Beenden",
      2, 3, 7);
  // A bar of cells inverted by an XOR block, as the file list marks a choice.
  text(" markiert ", 2, 5, 7);
  pc::bios_set_cursor(2, 5);
  pc::bios_write_repeat(219, 0x87, 10);
}

void demo() {
  pc::bios_set_mode(0x12);
  draw_screen();
  pc::MouseRegs reset = pc::mouse_call({0, 0, 0, 0});
  if (reset.ax != 0) pc::mouse_call({1, 0, 0, 0});

  while (!pc::key_waiting()) {
    const pc::MouseRegs m = pc::mouse_call({3, 0, 0, 0});
    if (m.bx & 1) {
      pc::mouse_call({2, 0, 0, 0});
      plot(m.cx, m.dx, 14);
      pc::mouse_call({1, 0, 0, 0});
    }
  }
  const int key = pc::key_read();
  pc::bios_set_mode(2);
  pc::console_printf("Taste 0x%03X\n", key);
}

}  // namespace

int main() { return host::run_program(demo); }
