// The zoom history: 51 windows, level 0 the whole buffer or recording.
// Zooming in makes the selection the next window, widening a selection
// shorter than 640 samples so that every column shows its own sample.
#include "screen/waveform.h"
#include "store/buffers.h"

namespace {

// A start that went below 0 or an end that overflowed wraps to a value
// far beyond any buffer.
constexpr uint32_t kWrapped = 100000000;
constexpr uint8_t kTopLevel = kZoomLevels - 1;

void redraw_shown_window() { VOCdisp(Zoom[0][ZoomNr], Zoom[1][ZoomNr]); }

}  // namespace

void ZoomIn() {
  if (ZoomNr >= kTopLevel) return;
  const uint32_t len = Auss1 - Auss0;
  if (len <= 639) {
    const uint32_t h = (642 - len) / 2;
    Auss0 -= h;
    Auss1 += h;
  }
  if (Auss0 > kWrapped) Auss0 = 0;
  if (Auss1 > kWrapped) Auss1 = 640;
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
