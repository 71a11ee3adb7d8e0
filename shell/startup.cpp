/*
 * Brings the editor up and then feeds it input until it quits. Settings and buffers are set up
 * first, in text mode, because the first screen draws from them. The event loop then polls mouse
 * and keyboard and passes each event to its map.
 */
#include "shell/startup.h"

#include <cstdint>

#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/picture.h"
#include "screen/video.h"
#include "screen/waveform.h"
#include "shell/bind_commands.h"
#include "shell/command_table.h"
#include "shell/config.h"
#include "shell/key_map.h"
#include "shell/mouse_map.h"
#include "store/settings.h"
#include "sound/dsp_driver.h"
#include "store/buffers.h"
#include "files/file_commands.h"

namespace {

// Marker the loop sets after taking a key: a press seen at the next poll is
// then passed over once, so a key command is not followed by a stray click.
constexpr int32_t kKeyTaken = 30000;

struct PaletteEntry {
  uint8_t reg, r, g, b;
};

// The colour presets, written in this order.
constexpr PaletteEntry kPreset2[] = {
    {3, 10, 35, 63}, {57, 7, 25, 58}, {1, 0, 0, 47}, {59, 15, 50, 62}};
constexpr PaletteEntry kPreset3[] = {
    {3, 63, 20, 3}, {57, 48, 15, 10}, {1, 30, 8, 2}, {59, 56, 0, 5}};

void apply_palette_preset() {
  // Values other than 2 and 3 leave the palette as it is.
  const PaletteEntry* preset = Pal == 2 ? kPreset2 : Pal == 3 ? kPreset3 : nullptr;
  if (!preset) return;
  for (int i = 0; i < 4; ++i) setPal(preset[i].reg, preset[i].r, preset[i].g, preset[i].b);
}

void build_first_screen() {
  GraphMode(0x12);
  Monitor_(0);
  if (xload(0) == 0) {
    // Text mode has to be back before the message is written.
    GraphMode(2);
    pc::console_write("FEHLER: ZIRPEN.000 kann nicht geladen werden !\n");
    pc::exit(1);
  }
  PARAdisp();
  VOCdisp(Zoom[0][0], Zoom[1][0]);
  mouse_init();
  SetMix(2);
  // A setting other than 1 becomes 2, so the command gets one of its two variants.
  SetTon(Ton == 1 ? 1 : 2);
  SetEinheit(Sek == 1 ? 1 : 2);
  SetRepeat(Repeat == 1 ? 1 : 2);
  apply_palette_preset();
  Monitor_(1);
  mouse_init();
  // Codes 2 and 3 are the Sound Blaster outputs, whose card Init has already reset.
  if (OUTsound == 2 || OUTsound == 3) SB_speaker(1);
}

}  // namespace

const char* StartDatei = nullptr;

void QuitPrg() {
  GraphMode(2);
  pc::console_write("ZIRPEN V1.81 ordnungsgem\x84\xE1 verlassen.\n");
  pc::exit(0);
}

void event_loop() {
  for (;;) {
    if (quit_requested) QuitPrg();
    int32_t key_marker = 0;
    for (;;) {
      uint16_t x, y, buttons;
      if (mouse_now(&x, &y, &buttons) != 0) {
        // The marker lasts until a press is polled. That poll is dropped and the outer loop clears
        // the marker, so a button still held at the next poll does run its command.
        if (key_marker != kKeyTaken) mouse_command(x, y, buttons);
        break;  // back to the loop top
      }
      if (pc::key_waiting()) {
        key_marker = kKeyTaken;
        key_command(pc::key_read());
      }
    }
  }
}

void zirpen_main() {
  pc::console_write("ZIRPEN V1.81 - Soundeditor f\x81r 8-Bit-Samples\n");
  bind_commands();
  Init();
  build_first_screen();
  if (StartDatei) StartDateiLaden(StartDatei);
  event_loop();
}
