// The oscilloscope: the input shown live across the waveform area, one
// sample per column as fast as the input delivers them, without the sample
// clock and without masking interrupts, until the left Ctrl key is held at
// a sweep start. Nothing is stored.
#include <cstdint>

#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/waveform.h"
#include "screen/waveform_mask.h"
#include "store/settings.h"
#include "sound/sample_exchange.h"
#include "sound/dsp_driver.h"
#include "sound/sweep_trace.h"
#include "sound/transfer_commands.h"
#include "sound/transfer_state.h"

namespace {

constexpr uint8_t kActivityColour = 12;
constexpr char kActive[] = "Oszi aktiv !";
constexpr char kActiveBlanks[] = "            ";
// Entries of the column buffer (639 are used).
constexpr size_t kColumnBuffer = 652;

// Columns 1..638, rows 0..255, colour 11; buffer[x] is the sample column x
// shows.
template <class Input>
void run_oscilloscope(uint8_t* buffer) {
  open_trace_bracket();
  SweepTrace<BigTrace> trace(kOsziColour, buffer);
  uint16_t column = 0;
  if (!left_ctrl_held()) {
    for (;;) {
      if (++column == kSweepEndColumn) {
        column = 0;
        if (left_ctrl_held()) break;
        continue;
      }
      trace.erase(column);
      Input::request();
      trace.draw(column, Input::take());
    }
  }
  close_trace_bracket();
  set_map_mask(kAllPlanes);
}

}  // namespace

void SB_oszi0(uint8_t* buffer) { run_oscilloscope<DspInput>(buffer); }

void AD_oszi0(uint8_t* buffer) { run_oscilloscope<AdInput>(buffer); }

void Oszi(uint16_t key) {
  (void)key;
  if (Ton == 0 || INsound == 3) speaker(0);
  mouse_(0);
  GraphLoesch(0);
  show_status(kActive, kActivityColour);

  // The area is cleared, so the buffer's first content only erases pixels
  // that are already colour 0.
  uint8_t buffer[kColumnBuffer] = {};
  switch (input_route()) {
    case TransferRoute::kCard:
      SB_oszi0(buffer);
      break;
    case TransferRoute::kConverter:
      AD_oszi0(buffer);
      break;
    case TransferRoute::kNone:
      break;
  }

  redraw_shown_window();
  show_status(kActiveBlanks, kActivityColour);
  mouse_(1);
  speaker(1);
}
