// A volume of 0 is drawn where 1 is (the slider has no place for 0), so a
// drag that moves such a knob must erase it there; erasing at the place of
// 0 would leave the old knob standing and cut into the slider's frame.
#include <string>
#include <vector>

#include "shell/mouse_map.h"
#include "tests/shell/maps_fixture.h"

namespace {

using Calls = std::vector<std::string>;

class SliderFromZeroTest : public MapsTest {};

TEST_F(SliderFromZeroTest, KnobOfVolumeZeroIsErasedWhereItIsShown) {
  struct Case {
    uint16_t x;     // press inside the slider (left part for stereo ones)
    uint16_t knob;  // x of the knob that moves
    int32_t* value;
  };
  const Case cases[] = {
      {485, 481, &MasterVOLl}, {500, 496, &MasterVOLr}, {520, 517, &LineVOLl},
      {540, 532, &LineVOLr},   {555, 553, &VOCVOLl},    {570, 568, &VOCVOLr},
      {600, 589, &CDVOL},      {615, 612, &MicVOL},
  };
  Mix = 1;
  for (const Case& c : cases) {
    *c.value = 0;
    recorder::calls.clear();
    recorder::mouse_script = {{c.x, 330, 1}};  // v = 15 - 50/7 = 8
    mouse_command(c.x, 330, 1);
    const std::string knob = std::to_string(c.knob);
    ASSERT_GE(recorder::calls.size(), 3u) << c.x;
    EXPECT_EQ(recorder::calls[1], "DispRegler(" + knob + ",280,1,1,7)") << c.x;
    EXPECT_EQ(recorder::calls[2], "DispRegler(" + knob + ",280,8,0,7)") << c.x;
    EXPECT_EQ(*c.value, 8) << c.x;
  }
}

TEST_F(SliderFromZeroTest, RightButtonMovesBothKnobsOfZeroFromTheirShownPlace) {
  Mix = 1;
  MasterVOLl = 0;
  MasterVOLr = 0;
  recorder::mouse_script = {{490, 384, 2}};  // v = 1
  mouse_command(490, 384, 2);
  EXPECT_EQ(recorder::calls,
            (Calls{"mouse_(0)", "DispRegler(481,280,1,1,7)", "DispRegler(481,280,1,0,7)",
                   "DispRegler(496,280,1,1,7)", "DispRegler(496,280,1,0,7)",
                   "SetMixPort(50,17)", "mouse_(1)"}));
}

}  // namespace
