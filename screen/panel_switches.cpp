// The switches shown on the panel: monitor sound, units, right-hand view and
// repeat. Each option pair of the control panel has two short lines of two
// pixel rows under its labels; the chosen option's line is colour 3, the
// other one colour 9.
#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "store/settings.h"

namespace {

struct IndicatorPair {
  uint16_t y;           // upper of the two pixel rows
  uint16_t x1_2, x2_2;  // line under the option chosen with 2
  uint16_t x1_1, x2_1;  // line under the option chosen with 1
};

constexpr IndicatorPair kUnits{370, 10, 66, 72, 100};      // samples | time
constexpr IndicatorPair kView{388, 380, 413, 420, 450};    // parameters | mixer
constexpr IndicatorPair kRepeat{428, 173, 190, 195, 215};  // off | on

constexpr uint8_t kChosen = 3;
constexpr uint8_t kOther = 9;

// choice is 1 or 2; both rows of both lines are drawn.
void draw_indicator(const IndicatorPair& pair, uint8_t choice) {
  const uint8_t colour_1 = choice == 1 ? kChosen : kOther;
  const uint8_t colour_2 = choice == 2 ? kChosen : kOther;
  for (uint16_t y = pair.y; y <= pair.y + 1; ++y) {
    line(pair.x1_2, y, pair.x2_2, y, colour_2);
    line(pair.x1_1, y, pair.x2_1, y, colour_1);
  }
}

}  // namespace

void SetTon(uint8_t t) {
  Ton = t == 1 ? 1 : 0;
  PARAdisp();
}

void SetEinheit(uint8_t u) {
  mouse_(0);
  if (u == 1 || u == 2) {
    Sek = u == 1 ? 1 : 0;
    draw_indicator(kUnits, u);
  }
  mouse_(1);
  PARAdisp();
}

void SetMix(uint8_t m) {
  mouse_(0);
  if (m == 1 || m == 2) {
    Mix = m == 1 ? 1 : 0;
    draw_indicator(kView, m);
  }
  mouse_(1);
  PARAdisp();
}

void SetRepeat(uint8_t r) {
  mouse_(0);
  if (r == 1 || r == 2) {
    Repeat = r == 1 ? 1 : 0;
    draw_indicator(kRepeat, r);
  }
  mouse_(1);
}
