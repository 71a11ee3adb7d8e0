// Playback control: the range checks, the screen around the transfer, the
// repeat, and the Scroll Lock marks turned into the selection.
#include <cstdint>

#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/picture.h"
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

constexpr uint8_t kSmallTraceTextRow = 26;
constexpr uint8_t kActivityColour = 12;
constexpr uint8_t kBlankColour = 4;
constexpr char kPlaying[] = "Playing...";
constexpr char kPlayingBlanks[] = "          ";

// Fewer samples than this are not played.
constexpr uintptr_t kShortestRange = 4;

// The background picture shows the switch indicators in their start
// positions; after it was loaded again they are drawn for the current state.
void redraw_switch_indicators() {
  SetEinheit(Sek == 1 ? 1 : 2);
  SetRepeat(Repeat == 1 ? 1 : 2);
  SetMix(Mix != 0 ? 1 : 2);
}

void play_once(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  switch (BigOszi) {
    case 1:
      GraphLoesch(Stereo == 1 ? 1 : 0);
      play(first, end, period_ticks, 0);
      show_status(kPlayingBlanks, kBlankColour);
      if (Stereo == 1) {
        xload(0);
        redraw_switch_indicators();
      }
      break;
    case 0:
      teletype(kPlaying, kStatusColumn, kSmallTraceTextRow, kActivityColour);
      play(first, end, period_ticks, 1);
      break;
    case 2:
      show_status(kPlaying, kActivityColour);
      play(first, end, period_ticks, 2);
      show_status(kPlayingBlanks, kBlankColour);
      break;
    default:
      break;
  }
}

}  // namespace

void play(const uint8_t* first, const uint8_t* end, uint32_t period_ticks, uint8_t mode) {
  using Routine = void (*)(const uint8_t*, const uint8_t*, uint32_t);
  static constexpr Routine kCard[] = {SB_play0, SB_play1, SB_play2};
  static constexpr Routine kPort[] = {DA_play0, DA_play1, DA_play2};
  if (mode > 2) return;
  switch (output_route()) {
    case TransferRoute::kCard:
      kCard[mode](first, end, period_ticks);
      break;
    case TransferRoute::kConverter:
      kPort[mode](first, end, period_ticks);
      break;
    case TransferRoute::kNone:
      break;
  }
}

void Abspielen(uint8_t* first, uint8_t* end) {
  if (OUTsound == 0) return;
  if (is_blaster(OUTsound)) SB_speaker(1);

  // Only a buffer is played, never what lies behind it: a range is cut at
  // the end of the buffer its first sample lies in (a shown window can reach
  // past the edit buffer), and a range that starts in neither is not played.
  const uint8_t* buffer_end = buffer_end_of(first);
  if (buffer_end == nullptr) return;
  const auto a = reinterpret_cast<uintptr_t>(first);
  auto e = reinterpret_cast<uintptr_t>(end);
  const auto limit = reinterpret_cast<uintptr_t>(buffer_end);
  if (e > limit) e = limit;
  if (e < a || e - a < kShortestRange) return;
  end = first + (e - a);

  mouse_(0);
  if (BigOszi == 0) Loeschoszi();
  const uint32_t period_ticks = sample_period_ticks(PlaySpeed);

  clear_scroll_lock();
  ScrLock = 0;
  const uint32_t old_start = Auss0;
  const uint32_t old_end = Auss1;
  Aussx0 = kNoStartMark;
  Aussx1 = kNoEndMark;
  wait_for_release();

  do {
    play_once(first, end, period_ticks);
  } while (Repeat == 1 && !left_ctrl_held());

  // Marks taken in the clipboard leave the selection alone.
  if (in_edit_buffer(first)) {
    const auto base = reinterpret_cast<uintptr_t>(VOCp);
    if (Aussx0 != kNoStartMark) Auss0 = static_cast<uint32_t>(Aussx0 - base);
    if (Aussx1 != kNoEndMark) Auss1 = static_cast<uint32_t>(Aussx1 - base);
  }
  if (Auss0 >= Auss1) {
    Auss0 = old_start;
    Auss1 = old_end;
  }

  if (BigOszi == 1 || Aussx1 != kNoEndMark) {
    redraw_shown_window();
  } else if (BigOszi == 0) {
    PARAdisp();
  }
  mouse_(1);
}
