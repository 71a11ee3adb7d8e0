// The mixer's volume sliders: a frame in colour 12 from the slider base y
// down 105 rows, and knobs of 7 rows that stand 7 pixels apart per volume
// step (15 at the top, 1 at the bottom).
#include "screen/draw.h"
#include "screen/panel.h"

namespace {

constexpr uint8_t kFrameColour = 12;
constexpr uint8_t kDividerColour = 11;
constexpr uint16_t kKnobStep = 7;

// A volume of 0 sits where 1 does; the stored value stays 0.
uint16_t shown_value(uint16_t value) { return value == 0 ? 1 : value; }

void frame(uint16_t x, uint16_t y, uint16_t width) {
  line(x, y - 1, x + width, y - 1, kFrameColour);
  line(x, y + 105, x + width, y + 105, kFrameColour);
  Vline(x, y, 105, kFrameColour);
  Vline(x + width, y, 105, kFrameColour);
}

}  // namespace

void DispRegler(uint16_t x, uint16_t y, uint16_t value, uint16_t erase, uint16_t step) {
  // Colours of the seven knob rows from the top: a bright middle band.
  static constexpr uint8_t kKnobRows[7] = {7, 7, 15, 15, 15, 7, 7};
  const auto top = static_cast<uint16_t>(y + 105 - value * step);
  for (uint16_t row = 0; row < 7; ++row) {
    const auto yy = static_cast<uint16_t>(top + row);
    line(x, yy, x + 13, yy, erase != 0 ? 0 : kKnobRows[row]);
  }
}

void SReglerDisp(uint16_t x, uint16_t y, uint16_t left, uint16_t right) {
  frame(x, y, 30);
  Vline(x + 15, y + 1, 104, kDividerColour);
  DispRegler(x + 16, y, shown_value(right), 0, kKnobStep);
  DispRegler(x + 1, y, shown_value(left), 0, kKnobStep);
}

void MReglerDisp(uint16_t x, uint16_t y, uint16_t value) {
  frame(x, y, 15);
  DispRegler(x + 1, y, shown_value(value), 0, kKnobStep);
}
