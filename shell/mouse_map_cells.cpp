/*
 * Maps a field of the control panel to its command. The button state serves either as the range
 * selector, turned into start and end offsets before the dispatch, or as the variant handed to the
 * command. Two fields are split again by x, and the quit field only sets a flag that the event
 * loop acts on.
 */
#include "shell/mouse_map_cells.h"

#include "shell/command_table.h"
#include "shell/mouse_map.h"
#include "shell/view_commands.h"
#include "store/buffers.h"

namespace {

// Playback takes pointers into the edit buffer, so the offsets are added to VOCp here. A state
// other than 1 or 2 plays the window of the current zoom level.
void play_by_button(uint16_t b) {
  if (b == 1) {
    run(commands.Abspielen, VOCp + Auss0, VOCp + Auss1);
  } else if (b == 2) {
    run(commands.Abspielen, VOCp, VOCp + VOClast);
  } else {
    run(commands.Abspielen, VOCp + Zoom[0][ZoomNr], VOCp + Zoom[1][ZoomNr]);
  }
}

void view_by_button(uint16_t b) {
  if (b == 1) {
    run(commands.ZoomOut);
  } else if (b == 2) {
    show_level0(VOClast);
  } else if (b == 3 || b == 4) {
    show_level0(VOClength);
  }
}

// The field spans x 120 to 239; up to 173 raises the rate, beyond that lowers it.
void speed_button(uint16_t x, uint16_t b) {
  const uint32_t step = b == 1 ? 100 : 1000;
  if (x <= 173) {
    speed_up(step, 40000);
  } else {
    speed_down(step);
  }
}

}  // namespace

void panel_cell(int row, int column, uint16_t x, uint16_t b) {
  const auto sel = static_cast<uint8_t>(b);
  const uint32_t s = range(sel, 0);
  const uint32_t e = range(sel, 1);
  // Fields are numbered row by row, four to a row: row 3, column 1 gives 13, playback.
  switch (row * 4 + column) {
    case 0: run(commands.Laden, b); break;
    case 1: run(commands.Ausschneiden, b); break;
    case 2: run(commands.ZoomIn); break;
    case 3: run(commands.Einblenden, s, e, 1); break;

    case 4: run(commands.Speichern, s, e); break;
    case 5: run(commands.Einsetzen, b); break;
    case 6: view_by_button(b); break;
    case 7: run(commands.Ausblenden, s, e, 1); break;

    case 8: run(commands.Oszi, b); break;
    case 9: run(commands.Ersetzen, b); break;
    // This field spans x 240 to 359 and is split at 297; the variants 1 and 2 are those the volume
    // keys pass.
    case 10: run(commands.AendLaut, s, e, x <= 297 ? 1 : 2); break;
    case 11: run(commands.Rueckw, s, e, 1); break;

    case 12: run(commands.Digital, s, b == 1 ? Auss1 : VOClength); break;
    case 13: play_by_button(b); break;
    case 14: run(commands.Robotize, s, e); break;
    case 15: run(commands.Hall, s, e); break;

    case 16: run(commands.SetEinheit, b); break;
    case 17: run(commands.Abspielen, BUFp, BUFp + BUFletzte); break;
    case 18: run(commands.fast, s, e, 2); break;
    case 19: run(commands.Echo, s, e, 0, 0); break;

    case 20: run(commands.Hilfe); break;
    case 21: speed_button(x, b); break;
    case 22: run(commands.slow, s, e, 2); break;
    case 23: run(commands.SetMix, b); break;

    case 24: show_level0(VOClength); break;
    case 25: run(commands.SoundConfig, b); break;
    case 26: run(commands.Hochpass, s, e); break;
    case 27: run(commands.Rauschfilter, s, e); break;

    // The program ends only after mouse_command has waited for the release and the event loop is
    // back at its top.
    case 28: quit_requested = 1; break;
    case 29: run(commands.SetRepeat, b); break;
    case 30: run(commands.Tiefpass, s, e); break;
    case 31: run(commands.EnhHigh, s, e); break;

    case 32: break;
    case 33: run(commands.Loeschen, s, e); break;
    case 34: run(commands.MaxLaut, s, e); break;
    case 35: run(commands.PC_Amiga, s, e); break;
    default: break;
  }
}
