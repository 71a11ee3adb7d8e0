/*
 * Feeds key codes to key_command() and checks the outcome in two places: the text of the commands
 * it reached, gathered in recorder::calls, and the editor's global state such as PlaySpeed, Zoom
 * and BigOszi. The expected ranges rest on the state SetUp() makes: selection 10 to 100, a
 * recording that ends at 300, a buffer of 1000 and a clipboard of 50. Both the call list and the
 * globals live on from one key to the next within a test, so a test resets or overwrites what its
 * next check depends on.
 */
#include <string>
#include <vector>

#include "shell/key_map.h"
#include "tests/shell/maps_fixture.h"

namespace {

struct KeyCase {
  int code;
  // Expected calls in order. The whole list is compared, so an extra, missing or swapped call
  // fails too.
  std::vector<std::string> calls;
};

// Every key of the map with the command and range it must reach.
const KeyCase kKeyCases[] = {
    {0x08, {"Abspielen(BUFp+0,BUFp+50)"}},
    {0x09, {"Digital(10,100)"}},
    {0x0D, {"Abspielen(VOCp+10,VOCp+100)"}},
    {0x18, {"VOCdisp(0,1000)"}},
    {0x19, {"Wiederholen()"}},
    {0x1A, {"Rueckgaengig()"}},
    {0x20, {"Abspielen(VOCp+0,VOCp+300)"}},
    {0x21, {"Echo(0,300,0,0)"}},
    {0x22, {"Hall(0,300)"}},
    {0x24, {"AendLaut(0,300,1)"}},
    {0x25, {"AendLaut(0,300,2)"}},
    {0x31, {"Echo(10,100,0,0)"}},
    {0x32, {"Hall(10,100)"}},
    {0x34, {"AendLaut(10,100,1)"}},
    {0x35, {"AendLaut(10,100,2)"}},
    {0x41, {"Ausblenden(0,300,1)"}},
    {0x42, {"SetEinheit(2)"}},
    {0x43, {"PC_Amiga(0,300)"}},
    {0x45, {"Einblenden(0,300,1)"}},
    {0x48, {"Hochpass(0,300)"}},
    {0x4C, {"Loeschen(0,300)"}},
    {0x4D, {"MaxLaut(0,300)"}},
    {0x4F, {"Oszi(2)"}},
    {0x51, {"QuitPrg()"}},
    {0x52, {"Rueckw(0,300,1)"}},
    {0x53, {"SetTon(2)"}},
    {0x54, {"Tiefpass(0,300)"}},
    {0x55, {"EnhHigh(0,300)"}},
    {0x58, {"VOCdisp(0,300)"}},
    {0x5A, {"Rauschfilter(0,300)"}},
    {0x61, {"Ausblenden(10,100,1)"}},
    {0x62, {"SetEinheit(1)"}},
    {0x63, {"PC_Amiga(10,100)"}},
    {0x65, {"Einblenden(10,100,1)"}},
    {0x68, {"Hochpass(10,100)"}},
    {0x6C, {"Loeschen(10,100)"}},
    {0x6D, {"MaxLaut(10,100)"}},
    {0x6F, {"Oszi(1)"}},
    {0x72, {"Rueckw(10,100,1)"}},
    {0x73, {"SetTon(1)"}},
    {0x74, {"Tiefpass(10,100)"}},
    {0x75, {"EnhHigh(10,100)"}},
    {0x78, {"ZoomOut()"}},
    {0x79, {"ZoomIn()"}},
    {0x7A, {"Rauschfilter(10,100)"}},
    {0x10F, {"Digital(0,1000)"}},
    {0x13B, {"Hilfe()"}},
    {0x13C, {"PARAdisp()"}},
    {0x13D, {"PARAdisp()"}},
    {0x13E, {"PARAdisp()"}},
    {0x13F, {"SetRepeat(1)", "PARAdisp()"}},
    {0x140, {"Ausschneiden(1)"}},
    {0x141, {"Einsetzen(1)"}},
    {0x142, {"Ersetzen(1)"}},
    {0x143, {"Speichern(10,100)"}},
    {0x144, {"Laden(1)"}},
    {0x147, {"PARAdisp()"}},
    {0x14B, {"PARAdisp()"}},
    {0x14D, {"PARAdisp()"}},
    {0x159, {"Ausschneiden(2)"}},
    {0x15A, {"Einsetzen(2)"}},
    {0x15B, {"Ersetzen(2)"}},
    {0x15C, {"Speichern(0,300)"}},
    {0x15D, {"Laden(2)"}},
    {0x173, {"PARAdisp()"}},
    {0x174, {"PARAdisp()"}},
    {0x185, {"slow(10,300,2)"}},
    {0x186, {"fast(10,100,2)"}},
    {0x187, {"slow(0,300,2)"}},
    {0x188, {"fast(0,300,2)"}},
};

using KeyMapTest = MapsTest;

// The size check ties the table to the map: a binding added without a row here fails before any
// key is tried.
TEST_F(KeyMapTest, EveryKeyReachesItsCommandWithItsRange) {
  ASSERT_EQ(std::size(kKeyCases), key_bindings().size());
  for (const KeyCase& c : kKeyCases) {
    // A fresh state for each row, since earlier keys change what later ones pass on and their
    // calls would stay in the list. After 0x58, for example, the zoom window is no longer the
    // starting one.
    SetUp();
    key_command(c.code);
    EXPECT_EQ(recorder::calls, c.calls) << "key 0x" << std::hex << c.code;
  }
}

// 7 and 0x189 lie just outside the lowest and highest codes of the table (0x08 and 0x188), and -1
// covers a negative code.
TEST_F(KeyMapTest, KeysWithoutEntryDoNothing) {
  // q, d, 3, Esc, Up, Down and codes outside the map.
  for (int code : {0x71, 0x64, 0x33, 0x1B, 0x148, 0x150, 0, 7, 0x189, 0x1FF, -1}) {
    key_command(code);
    EXPECT_TRUE(recorder::calls.empty()) << "key 0x" << std::hex << code;
  }
  EXPECT_EQ(PlaySpeed, 12000u);
}

// The selection lies wholly behind the recording's end at 300, yet it must arrive as it is,
// neither clipped nor dropped.
TEST_F(KeyMapTest, SelectionKeysPassTheSelectionUnchangedBehindTheRecording) {
  Auss0 = 700;
  Auss1 = 900;
  key_command('4');
  EXPECT_EQ(recorder::calls, std::vector<std::string>{"AendLaut(700,900,1)"});
}

// Small steps are 100 and large ones 1000, held within 2000 to 100000; 0x147 sets 12000. So 2050 -
// 100 = 1950 becomes 2000. PlaySpeed is unsigned: 50 - 100 would be 4294967246, which a plain test
// against the lower limit would let through.
TEST_F(KeyMapTest, SpeedKeysClampToTheKeyboardLimits) {
  struct Case {
    uint32_t before;
    int code;
    uint32_t after;
  } cases[] = {
      {2050, 0x14D, 2000},   {2000, 0x14D, 2000},   {2100, 0x14D, 2000},
      {12000, 0x14D, 11900}, {99950, 0x14B, 100000}, {100000, 0x14B, 100000},
      {12000, 0x14B, 12100}, {99500, 0x173, 100000}, {12000, 0x173, 13000},
      {2500, 0x174, 2000},   {12000, 0x174, 11000},   {33333, 0x147, 12000},
      // A rate below the lower limit (possible from the configuration) never
      // wraps around when stepped down.
      {50, 0x14D, 2000},     {500, 0x174, 2000},
  };
  for (const Case& c : cases) {
    PlaySpeed = c.before;
    key_command(c.code);
    EXPECT_EQ(PlaySpeed, c.after) << c.before << " key 0x" << std::hex << c.code;
  }
}

// Zoom[0][0] and Zoom[1][0] are the start and end of the level-0 window. X ends it at the
// recording's end, 300, and 0x18 at the buffer's end, 1000.
TEST_F(KeyMapTest, ViewKeysReturnToLevelZero) {
  key_command('X');
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(Zoom[0][0], 0u);
  EXPECT_EQ(Zoom[1][0], 300u);
  key_command(0x18);
  EXPECT_EQ(Zoom[1][0], 1000u);
  // With an empty recording X makes the level-0 window (0, 0).
  VOClast = 0;
  key_command('X');
  EXPECT_EQ(Zoom[1][0], 0u);
  // Only the last entry counts here, because the calls of the two earlier keys are still in the
  // list.
  EXPECT_EQ(recorder::calls.back(), "VOCdisp(0,0)");
}

TEST_F(KeyMapTest, TraceAndRepeatKeysSetTheirFlags) {
  struct Case {
    int code;
    uint8_t trace;
  } cases[] = {{0x13C, 0}, {0x13D, 1}, {0x13E, 2}};
  for (const Case& c : cases) {
    // None of the three keys sets 7, so a key that leaves the flag alone cannot pass by chance,
    // not even where 0 is expected.
    BigOszi = 7;
    key_command(c.code);
    EXPECT_EQ(BigOszi, c.trace);
  }
  Repeat = 1;
  // Drops the PARAdisp() calls of the trace keys, so that the exact comparison sees just this key.
  // With Repeat at 1 it must ask for 2.
  recorder::calls.clear();
  key_command(0x13F);
  EXPECT_EQ(recorder::calls, (std::vector<std::string>{"SetRepeat(2)", "PARAdisp()"}));
}

}  // namespace
