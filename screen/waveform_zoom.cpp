// The zoom history: 51 windows, level 0 the whole buffer or recording.
// Zooming in makes the selection the next window, widening a selection
// shorter than 640 samples so that every column shows its own sample.
#include "screen/waveform.h"
#include "store/buffers.h"

namespace {

// Buffers stop below 2^31 samples (start-up refuses larger sizes) and a
// widened end lies at most 321 samples behind one, so a position from
// 0xC0000000 on (-2^30 and below as a signed number) is no place in any
// buffer: it is a negative one that wrapped around.
constexpr uint32_t kNegative = 0xC0000000u;
constexpr uint8_t kTopLevel = kZoomLevels - 1;

}  // namespace

void ZoomIn() {
  if (ZoomNr >= kTopLevel) return;
  const uint32_t len = Auss1 - Auss0;
  if (len <= 639) {
    const uint32_t h = (642 - len) / 2;
    // Compared before subtracting: a start that would fall below 0 is 0.
    Auss0 = Auss0 >= h ? Auss0 - h : 0;
    Auss1 += h;
  }
  // A selection that was negative already shows the buffer's start.
  if (Auss0 >= kNegative) Auss0 = 0;
  if (Auss1 >= kNegative) Auss1 = 640;
  ++ZoomNr;
  Zoom[0][ZoomNr] = Auss0;
  Zoom[1][ZoomNr] = Auss1;
  redraw_shown_window();
}

void ZoomOut() {
  if (ZoomNr == 0) return;
  --ZoomNr;
  redraw_shown_window();
}
