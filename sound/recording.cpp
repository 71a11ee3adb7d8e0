// Recording control: the screen around the transfer, the speaker, the range
// kept inside the edit buffer, and the recording length afterwards.
#include <cstdint>

#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"
#include "store/settings.h"
#include "sound/sample_clock.h"
#include "sound/dsp_driver.h"
#include "sound/transfer_commands.h"
#include "sound/transfer_routines.h"
#include "sound/transfer_state.h"
#include "store/buffers.h"

namespace {

constexpr uint8_t kSmallTraceTextRow = 25;
constexpr uint8_t kActivityColour = 12;
constexpr char kRecording[] = "Achtung,Aufnahme!";
constexpr char kRecordingBlanks[] = "                 ";

// Records into [start, end) of the edit buffer by trace mode and returns the
// number of samples stored. The routine stores at least one sample and stops
// only at its end address, so the range is kept inside the buffer: an end
// behind the capacity stops there, and a start at or behind it stores
// nothing (the screen steps still happen).
uint32_t record_once(uint32_t start, uint32_t end, uint32_t period_ticks, uint8_t mode) {
  if (start >= VOClength) return 0;
  if (end > VOClength) end = VOClength;
  return digi(VOCp + start, VOCp + end, period_ticks, mode);
}

}  // namespace

uint32_t digi(uint8_t* first, const uint8_t* end, uint32_t period_ticks, uint8_t mode) {
  using Routine = uint32_t (*)(uint8_t*, const uint8_t*, uint32_t);
  static constexpr Routine kCard[] = {SB_digi0, SB_digi1, SB_digi2};
  static constexpr Routine kPort[] = {AD_digi0, AD_digi1, AD_digi2};
  if (mode > 2) return 0;
  switch (input_route()) {
    case TransferRoute::kCard:
      return kCard[mode](first, end, period_ticks);
    case TransferRoute::kConverter:
      return kPort[mode](first, end, period_ticks);
    case TransferRoute::kNone:
      break;
  }
  return 0;
}

void Digital(uint32_t start, uint32_t end) {
  if (INsound == 0) return;
  if (BigOszi == 0) Loeschoszi();
  const uint32_t period_ticks = sample_period_ticks(PlaySpeed);
  mouse_(0);
  // A Sound Blaster Pro as input always records with the speaker off.
  if (Ton == 0 || INsound == 3) speaker(0);

  uint32_t stored = 0;
  switch (BigOszi) {
    case 1:
      GraphLoesch(0);
      show_status(kRecording, kActivityColour);
      stored = record_once(start, end, period_ticks, 0);
      show_status(kRecordingBlanks, kActivityColour);
      break;
    case 0:
      teletype(kRecording, kStatusColumn, kSmallTraceTextRow, kActivityColour);
      stored = record_once(start, end, period_ticks, 1);
      break;
    case 2:
      teletype(kRecording, kStatusColumn, kSmallTraceTextRow, kActivityColour);
      stored = record_once(start, end, period_ticks, 2);
      break;
    default:
      break;
  }

  // The recording grows to the end of what was stored when that lies further
  // out; it never shortens, never reaches past the buffer's capacity, and a
  // recording that stored nothing (no driver, a start at the capacity, left
  // Ctrl held from the start) leaves it as it was.
  if (stored > 0) {
    uint64_t reached = uint64_t{start} + stored;
    if (reached > VOClength) reached = VOClength;
    if (VOClast < reached) VOClast = static_cast<uint32_t>(reached);
  }

  PARAdisp();
  redraw_shown_window();
  speaker(1);
  mouse_(1);
}
