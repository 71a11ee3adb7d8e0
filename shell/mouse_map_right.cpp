// The right-hand area of the panel under the mouse: two switches while the
// parameter panel is shown, five volume sliders while the mixer is shown.
#include "screen/mouse.h"
#include "screen/panel.h"
#include "shell/command_table.h"
#include "shell/mouse_map_cells.h"
#include "store/settings.h"

namespace {

constexpr uint16_t kSliderBase = 280;
constexpr uint16_t kKnobStep = 7;

// A stereo slider: its x ranges, knob positions, globals and mixer register.
struct StereoSlider {
  uint16_t first_x, split_x, last_x;  // left part first_x..split_x - 1
  uint16_t knob_left, knob_right;
  int32_t* left;
  int32_t* right;
  uint8_t reg;
};

void move_knob(uint16_t knob_x, int32_t* value, int32_t v) {
  // A volume of 0 is drawn where 1 is, so its knob is erased there.
  const int32_t shown = *value == 0 ? 1 : *value;
  run(commands.DispRegler, knob_x, kSliderBase, shown, 1, kKnobStep);
  *value = v;
  run(commands.DispRegler, knob_x, kSliderBase, *value, 0, kKnobStep);
}

void set_stereo(const StereoSlider& s, uint16_t x, uint16_t b, int32_t v) {
  if (b == 2 || x < s.split_x) move_knob(s.knob_left, s.left, v);
  if (b == 2 || x >= s.split_x) move_knob(s.knob_right, s.right, v);
  run(commands.SetMixPort, s.reg, static_cast<uint8_t>(*s.left * 16 + *s.right));
}

void slider(uint16_t x, uint16_t y, uint16_t b) {
  if (y < 281 || y > 384) return;
  const int32_t v = 15 - (y - 280) / 7;
  const StereoSlider stereo[] = {
      {480, 496, 511, 481, 496, &MasterVOLl, &MasterVOLr, 0x32},
      {517, 533, 549, 517, 532, &LineVOLl, &LineVOLr, 0x2E},
      {553, 567, 587, 553, 568, &VOCVOLl, &VOCVOLr, 0x04},
  };
  for (const StereoSlider& s : stereo) {
    if (x >= s.first_x && x <= s.last_x) {
      set_stereo(s, x, b, v);
      return;
    }
  }
  if (x >= 589 && x <= 610) {
    move_knob(589, &CDVOL, v);
    run(commands.SetMixPort, 0x08, static_cast<uint8_t>(CDVOL * 16 + CDVOL));
  } else if (x >= 612 && x <= 625) {
    move_knob(612, &MicVOL, v);
    run(commands.SetMixPort, 0x0A, static_cast<uint8_t>(MicVOL / 2));
  }
}

void switches(uint16_t y) {
  if (y >= 351 && y <= 379) {
    Ton = Ton == 0 ? 1 : 0;
  } else if (y >= 431 && y <= 459) {
    BigOszi = BigOszi == 0 ? 1 : BigOszi == 1 ? 2 : 0;
  } else {
    return;
  }
  run(commands.PARAdisp);
  if (commands.mouse_now) wait_for_release(commands.mouse_now);
}

}  // namespace

void right_area(uint16_t x, uint16_t y, uint16_t b) {
  run(commands.mouse_, 0);
  // The press itself is read again by the loop; the position of the last
  // read (the release) decides the filter-menu test.
  uint16_t mx = x, my = y, mb = b;
  while (commands.mouse_now && commands.mouse_now(&mx, &my, &mb) != 0) {
    if (Mix) {
      slider(mx, my, mb);
    } else {
      switches(my);
    }
  }
  run(commands.mouse_, 1);
  if (Mix && my >= 411 && my <= 459 && (INsound == 3 || OUTsound == 3)) {
    run(commands.FilterMenue);
  }
}
