// Drawing the shown window: 640 columns, one sample per column (the first of
// the column's stretch), with the selection highlighted in plane 2.
#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/waveform.h"
#include "screen/waveform_mask.h"
#include "store/buffers.h"

namespace {

constexpr uint8_t kWaveColour = 10;
constexpr uint8_t kSilence = 127;
// From this window length on every column is a bar about the middle.
constexpr uint32_t kBarSpan = 4000;

// A window widened by ZoomIn can reach past the edit buffer; what lies
// beyond it is shown as silence.
uint8_t sample_at(uint32_t p) {
  if (VOCp == nullptr || p >= VOClength) return kSilence;
  return VOCp[p];
}

// A bar symmetric about rows 127/128 whose height is the sample's distance
// from the zero line; 127 leaves only row 128.
void bar(uint16_t x, uint8_t v) {
  if (v <= 126) {
    Vline(x, AnzOffs + v, static_cast<uint16_t>(2 * (127 - v)), kWaveColour);
  } else {
    Vline(x, AnzOffs + 255 - v, static_cast<uint16_t>(2 * (v - 127)), kWaveColour);
  }
}

}  // namespace

void VOCdisp(uint32_t start, uint32_t end) {
  mouse_(0);
  set_map_mask(kAllPlanes);
  GraphLoesch(0);

  const uint32_t span = end - start;
  const uint32_t step = span / 640;
  uint16_t previous_x = 0;
  uint8_t previous_v = kSilence;
  uint32_t p = start;
  for (uint16_t x = 0; x < 640; ++x, p += step) {
    if (Auss0 <= p && p <= Auss1) {
      set_map_mask(kHighlightPlane);
      Vline1(x, kHighlightPlane);
      set_map_mask(kAllPlanes);
    }
    const uint8_t v = sample_at(p);
    if (span < kBarSpan) {
      line(previous_x, AnzOffs + previous_v, x, AnzOffs + v, kWaveColour);
    } else {
      bar(x, v);
    }
    previous_x = x;
    previous_v = v;
  }

  mouse_(1);
  PARAdisp();
}

void redraw_shown_window() { VOCdisp(Zoom[0][ZoomNr], Zoom[1][ZoomNr]); }
