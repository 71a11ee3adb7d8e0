#include "tools/icon/icon_drawing.h"

#include <cmath>
#include <cstdint>

#include "screen/draw.h"

namespace {

// Colour numbers of the main screen.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kFrame = 1;          // the dark blue of the help pages' bottom bar
constexpr uint8_t kButton = 3;         // panel button face
constexpr uint8_t kSelected = 4;       // the selection's highlight on black
constexpr uint8_t kWave = 10;          // waveform
constexpr uint8_t kWaveSelected = 14;  // waveform inside the selection (10 | 4)

constexpr double kPi = 3.14159265358979323846;

uint16_t u16(int v) { return static_cast<uint16_t>(v); }

// Loudness of the recording at t (0 to 1): three chirps, each rising fast and
// dying away, the middle one the loudest.
double envelope(double t) {
  constexpr double kStarts[3] = {0.04, 0.37, 0.70};
  constexpr double kPeaks[3] = {0.70, 1.00, 0.80};
  double loudest = 0.0;
  for (int i = 0; i < 3; ++i) {
    const double d = t - kStarts[i];
    if (d < 0.0 || d > 0.27) continue;
    const double rise = d < 0.03 ? d / 0.03 : 1.0;
    const double fall = std::exp(-(d - 0.03) * 9.0);
    loudest = std::fmax(loudest, kPeaks[i] * rise * fall);
  }
  return loudest;
}

// The waveform view: one vertical stroke per column from the lowest to the
// highest sample it shows, the selected columns on the highlight.
void draw_waveform(int left, int top, int right, int bottom) {
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  const int centre = top + height / 2;
  const int first_selected = left + width * 36 / 100;
  const int last_selected = left + width * 64 / 100;
  for (int x = left; x <= right; ++x) {
    const bool selected = x >= first_selected && x <= last_selected;
    Vline(u16(x), u16(top), u16(height), selected ? kSelected : kBlack);
    const double t = static_cast<double>(x - left) / width;
    // The chirp's own wobble makes the strokes uneven, as real ones are.
    const double wobble = 0.4 + 0.6 * std::fabs(std::sin((x - left) * 1.9));
    const int reach = static_cast<int>(envelope(t) * wobble * (height / 2 - 1) + 0.5);
    Vline(u16(x), u16(centre - reach), u16(2 * reach + 1), selected ? kWaveSelected : kWave);
  }
}

}  // namespace

void draw_icon(int size) {
  const int last = size - 1;
  const int bevel = size >= 96 ? 3 : 2;
  MBOX(0, 0, u16(last), u16(last), kFrame, static_cast<uint8_t>(bevel), 0);
  const int inner_left = bevel + 1;
  const int inner_right = last - bevel - 1;
  const int wave_bottom = size * 64 / 100;
  draw_waveform(inner_left, bevel + 1, inner_right, wave_bottom);
  // Two panel buttons under the waveform.
  const int button_top = wave_bottom + 2;
  const int button_bottom = last - bevel - 1;
  const int middle = (inner_left + inner_right) / 2;
  const uint8_t button_bevel = size >= 96 ? 2 : 1;
  MBOX(u16(inner_left), u16(button_top), u16(middle), u16(button_bottom), kButton, button_bevel, 0);
  MBOX(u16(middle + 1), u16(button_top), u16(inner_right), u16(button_bottom), kButton,
       button_bevel, 0);
}
