/*
 * Presses the mouse at chosen panel coordinates through mouse_command and compares the calls the
 * recorder wrote down as text, or the globals the press changed, with expected values. The fixture
 * puts known ranges into the globals, so that the arguments in a recorded call show which range
 * was picked. Where a test fills recorder::mouse_script, its entries are the mouse states read
 * while the command is running, so a held button or a drag is played from there. Script and
 * expected state therefore have to be set before mouse_command is called.
 */
#include <string>
#include <vector>

#include "shell/mouse_map.h"
#include "tests/shell/maps_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// One press and the complete list of calls it must cause, in order; an empty list means that no
// command may run.
struct CellCase {
  // Coordinates sit on the edges of the fields where possible, such as y 292 and 293 on either
  // side of the border between rows 0 and 1. The button state b also picks the range: for
  // Einblenden 1 gives the selection (10, 100), 2 the recording (0, 300), 3 and 4 the shown window
  // (20, 220) and 5 gives (5, 5).
  uint16_t x, y, b;
  Calls calls;
};

// One press in every panel field, and the variants chosen by the button
// state. Selection (10, 100), recording 300, shown window (20, 220).
const CellCase kCellCases[] = {
    // Row 0.
    {10, 259, 1, {"Laden(1)"}},
    {10, 292, 2, {"Laden(2)"}},
    {130, 270, 2, {"Ausschneiden(2)"}},
    {250, 270, 1, {"ZoomIn()"}},
    {370, 270, 1, {"Einblenden(10,100,1)"}},
    {370, 270, 2, {"Einblenden(0,300,1)"}},
    {370, 270, 3, {"Einblenden(20,220,1)"}},
    {370, 270, 4, {"Einblenden(20,220,1)"}},
    {370, 270, 5, {"Einblenden(5,5,1)"}},
    // Row 1.
    {10, 293, 1, {"Speichern(10,100)"}},
    {10, 313, 2, {"Speichern(0,300)"}},
    {130, 300, 3, {"Einsetzen(3)"}},
    {250, 300, 1, {"ZoomOut()"}},
    {250, 300, 2, {"VOCdisp(0,300)"}},
    {250, 300, 3, {"VOCdisp(0,1000)"}},
    {250, 300, 4, {"VOCdisp(0,1000)"}},
    {250, 300, 5, {}},
    {370, 300, 1, {"Ausblenden(10,100,1)"}},
    // Row 2.
    {10, 314, 2, {"Oszi(2)"}},
    {130, 320, 1, {"Ersetzen(1)"}},
    {240, 320, 1, {"AendLaut(10,100,1)"}},
    {297, 320, 2, {"AendLaut(0,300,1)"}},
    {298, 320, 1, {"AendLaut(10,100,2)"}},
    {359, 332, 1, {"AendLaut(10,100,2)"}},
    {370, 320, 1, {"Rueckw(10,100,1)"}},
    // Row 3.
    {10, 333, 1, {"Digital(10,100)"}},
    {10, 340, 2, {"Digital(0,1000)"}},
    {10, 340, 3, {"Digital(20,1000)"}},
    {130, 340, 1, {"Abspielen(VOCp+10,VOCp+100)"}},
    {130, 340, 2, {"Abspielen(VOCp+0,VOCp+300)"}},
    {130, 340, 4, {"Abspielen(VOCp+20,VOCp+220)"}},
    {250, 353, 1, {"Robotize(10,100)"}},
    {370, 340, 2, {"Hall(0,300)"}},
    // Row 4.
    {10, 354, 2, {"SetEinheit(2)"}},
    {130, 360, 1, {"Abspielen(BUFp+0,BUFp+50)"}},
    {250, 360, 1, {"fast(10,100,2)"}},
    {370, 376, 1, {"Echo(10,100,0,0)"}},
    // Row 5.
    {10, 377, 1, {"Hilfe()"}},
    {130, 380, 1, {"PARAdisp()"}},
    {250, 380, 2, {"slow(0,300,2)"}},
    {370, 395, 1, {"SetMix(1)"}},
    // Row 6.
    {10, 396, 1, {"VOCdisp(0,1000)"}},
    {130, 400, 2, {"SoundConfig(2)"}},
    {250, 400, 1, {"Hochpass(10,100)"}},
    {370, 414, 1, {"Rauschfilter(10,100)"}},
    // Row 7.
    {10, 415, 1, {}},
    {130, 420, 2, {"SetRepeat(2)"}},
    {250, 420, 1, {"Tiefpass(10,100)"}},
    {370, 432, 1, {"EnhHigh(10,100)"}},
    // Row 8.
    {10, 433, 1, {}},
    {130, 440, 2, {"Loeschen(0,300)"}},
    {250, 440, 1, {"MaxLaut(10,100)"}},
    {370, 459, 1, {"PC_Amiga(10,100)"}},
    // Waveform, stored-selection bar and the gaps.
    {100, 0, 1, {"AendAusschnitt(100,0,1)"}},
    {100, 258, 2, {"AendAusschnitt(100,258,2)"}},
    {100, 460, 1, {}},
    {0, 461, 1, {"SetAuss(0,1)"}},
    {37, 470, 2, {"SetAuss(0,2)"}},
    {38, 470, 2, {"SetAuss(1,2)"}},
    {455, 479, 1, {"SetAuss(11,1)"}},
    {456, 479, 1, {}},
    {639, 479, 1, {}},
};

using MouseMapTest = MapsTest;

TEST_F(MouseMapTest, EveryPanelFieldReachesItsCommandWithItsRange) {
  for (const CellCase& c : kCellCases) {
    // Runs again for each row, because a row must start with the fixture's ranges and with no
    // calls left from the row before.
    SetUp();
    mouse_command(c.x, c.y, c.b);
    EXPECT_EQ(recorder::calls, c.calls) << "press at " << c.x << "," << c.y << " b=" << c.b;
  }
}

TEST_F(MouseMapTest, QuitFieldSetsTheFlagOnly) {
  // Cleared first because the table above also presses this field and may leave the flag set.
  quit_requested = 0;
  mouse_command(10, 420, 1);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_TRUE(recorder::calls.empty());
  // The flag is a global that outlives the test, so it is put back for whatever runs next.
  quit_requested = 0;
}

TEST_F(MouseMapTest, PanelFieldsWaitForTheRelease) {
  // Three more readings with the button still down. The script must be used up before the command
  // returns, and the single MaxLaut call shows that holding the button does not repeat it.
  recorder::mouse_script = {{250, 440, 1}, {250, 440, 1}, {250, 440, 1}};
  mouse_command(250, 440, 1);
  EXPECT_TRUE(recorder::mouse_script.empty());
  EXPECT_EQ(recorder::calls, Calls{"MaxLaut(10,100)"});
}

// The field splits at x 174: left of it the speed rises, from there on it falls. Button 1 steps by
// 100, the other states tested by 1000, and the result is held within 2000 to 40000. So 39500 +
// 1000 = 40500 ends at 40000, and 2050 - 100 = 1950 ends at 2000.
TEST_F(MouseMapTest, SpeedButtonsStepAndClampToThePanelLimits) {
  struct Case {
    uint32_t before;
    uint16_t x, b;
    uint32_t after;
  } cases[] = {
      {12000, 120, 1, 12100},  {12000, 173, 2, 13000},  {39500, 150, 2, 40000},
      {100000, 150, 1, 40000}, {12000, 174, 1, 11900},  {12000, 239, 4, 11000},
      {2500, 200, 2, 2000},    {2050, 200, 1, 2000},
  };
  for (const Case& c : cases) {
    PlaySpeed = c.before;
    mouse_command(c.x, 380, c.b);
    EXPECT_EQ(PlaySpeed, c.after) << c.before << " at x " << c.x << " b " << c.b;
  }
}

TEST_F(MouseMapTest, SwitchesToggleWhileTheParameterPanelIsShown) {
  Ton = 0;
  recorder::mouse_script = {{500, 360, 1}};
  mouse_command(500, 360, 1);
  EXPECT_EQ(Ton, 1);
  recorder::mouse_script = {{500, 360, 1}};
  mouse_command(500, 360, 1);
  EXPECT_EQ(Ton, 0);

  // BigOszi has three states, so its switch steps 0, 1, 2 and back to 0 instead of toggling.
  const uint8_t trace_cycle[][2] = {{0, 1}, {1, 2}, {2, 0}};
  for (const auto& step : trace_cycle) {
    BigOszi = step[0];
    recorder::mouse_script = {{600, 440, 2}};
    mouse_command(600, 440, 2);
    EXPECT_EQ(BigOszi, step[1]);
  }
  // Between the switches nothing happens.
  recorder::calls.clear();
  recorder::mouse_script = {{600, 400, 1}};
  mouse_command(600, 400, 1);
  // The mouse_(0) and mouse_(1) pair is recorded even when the press hits no switch.
  EXPECT_EQ(recorder::calls, (Calls{"mouse_(0)", "mouse_(1)"}));
}

TEST_F(MouseMapTest, MasterSliderDraggedWithTheRightButtonSetsBothChannels) {
  Mix = 1;
  // Top and bottom of the slider: y 281 gives 15 - 1/7 = 15 and y 384 gives 15 - 104/7 = 1 in
  // whole numbers.
  recorder::mouse_script = {{500, 281, 2}, {500, 384, 2}};
  mouse_command(500, 281, 2);
  Calls writes;
  // Only the port writes are compared, since the knob drawing is recorded in the same list.
  for (const auto& call : recorder::calls)
    if (call.rfind("SetMixPort", 0) == 0) writes.push_back(call);
  // One byte carries both channels, left in the high four bits: 15 * 16 + 15 = 255, then 1 * 16 +
  // 1 = 17.
  EXPECT_EQ(writes, (Calls{"SetMixPort(50,255)", "SetMixPort(50,17)"}));
  EXPECT_EQ(MasterVOLl, 1);
  EXPECT_EQ(MasterVOLr, 1);
}

TEST_F(MouseMapTest, SlidersSetOneChannelByItsHalfAndMoveTheKnob) {
  Mix = 1;
  // Line-in right half at y 301: v = 15 - 21/7 = 12.
  recorder::mouse_script = {{540, 301, 1}};
  mouse_command(540, 301, 1);
  // The order matters: the knob is erased at the old value 15 before it is drawn at 12, and the
  // port is written after that. The byte is 15 * 16 + 12 = 252, so the left channel keeps its 15.
  EXPECT_EQ(recorder::calls,
            (Calls{"mouse_(0)", "DispRegler(532,280,15,1,7)", "DispRegler(532,280,12,0,7)",
                   "SetMixPort(46,252)", "mouse_(1)"}));
  EXPECT_EQ(LineVOLl, 15);
  EXPECT_EQ(LineVOLr, 12);

  // Sliders with a single value pack it differently: 8 goes out as 8 * 16 + 8 = 136 for CDVOL, but
  // as 4, half of it, for MicVOL.
  struct Case {
    uint16_t x;
    int32_t* value;
    const char* write;
  } mono[] = {{600, &CDVOL, "SetMixPort(8,136)"}, {620, &MicVOL, "SetMixPort(10,4)"}};
  for (const Case& c : mono) {
    recorder::calls.clear();
    recorder::mouse_script = {{c.x, 330, 1}};  // v = 15 - 50/7 = 8
    mouse_command(c.x, 330, 1);
    EXPECT_EQ(*c.value, 8);
    // Index 3 is the port write, behind mouse_(0) and the two knob calls; at() throws if fewer
    // calls were recorded.
    EXPECT_EQ(recorder::calls.at(3), c.write);
  }
  // Between two sliders and outside 281..384 nothing changes.
  for (auto [x, y] : {std::pair{514, 300}, std::pair{600, 280}, std::pair{600, 385}}) {
    recorder::calls.clear();
    recorder::mouse_script = {{static_cast<uint16_t>(x), static_cast<uint16_t>(y), 1}};
    mouse_command(static_cast<uint16_t>(x), static_cast<uint16_t>(y), 1);
    EXPECT_EQ(recorder::calls, (Calls{"mouse_(0)", "mouse_(1)"}));
  }
}

// The menu needs the mixer shown, a low enough y (410 is too high, 420 will do) and the value 3 in
// INsound or OUTsound; one of the two is enough.
TEST_F(MouseMapTest, FilterMenuOpensAfterAReleaseLowInTheMixerWithAProCard) {
  struct Case {
    uint8_t mix;
    uint16_t y;
    int8_t in, out;
    bool opens;
  } cases[] = {
      {1, 420, 3, 0, true},  {1, 459, 0, 3, true},  {1, 410, 3, 3, false},
      {1, 420, 2, 2, false}, {0, 420, 3, 3, false},
  };
  for (const Case& c : cases) {
    Mix = c.mix;
    INsound = c.in;
    OUTsound = c.out;
    recorder::calls.clear();
    recorder::mouse_script = {{560, c.y, 1}};
    mouse_command(560, c.y, 1);
    // FilterMenue must be the very last call, so it comes after the mouse handling has finished.
    // The empty check has to stand first, as back() on an empty vector is undefined.
    const bool opened = !recorder::calls.empty() && recorder::calls.back() == "FilterMenue()";
    EXPECT_EQ(opened, c.opens) << "mix " << int(c.mix) << " y " << c.y;
  }
}

}  // namespace
