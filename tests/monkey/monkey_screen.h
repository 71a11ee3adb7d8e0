// The main screen as the monkey knows it: where a press lands and what it
// starts there, so the monkey can give a person's answer afterwards.
#pragma once

#include "tests/monkey/monkey_random.h"
#include "tests/monkey/monkey_steps.h"

namespace monkey {

// What a press on the main screen starts, by what it waits for afterwards.
enum class Press {
  kNothing,      // no command (the empty field, the gap under the panel)
  kPlain,        // a command that asks nothing
  kSelection,    // a drag in the waveform area
  kSlot,         // store or recall a stored selection
  kTransfer,     // playback, recording or the oscilloscope: runs until left Ctrl
  kLoad,         // the file selector, loading
  kSave,         // the file selector, saving
  kConfirmMaybe, // cut or slow down: a mouse confirmation when the stretch allows it
  kEcho,         // two digit prompts
  kRobot,        // two digit prompts
  kFilter,       // one strength prompt
  kFilterMaybe,  // one strength prompt when the range allows it
  kHelp,         // two help pages, each until a key or a click
  kSoundSetup,   // the device dialog, until OK
  kRightArea,    // the switches or the mixer; a release low in it may open the filter dialog
  kQuit,         // ends the editor
};

// The kind of a press at p with these buttons (1 left, 2 right, 4 middle).
Press press_at(Point p, int buttons);

// The panel field of row 0..8 and column 0..3 at a random point inside it.
Point panel_point(Random& random, int row, int column);
// A random point anywhere on the screen, in the waveform area, the right-hand
// area, the stored-selection bar.
Point screen_point(Random& random);
Point waveform_point(Random& random);
Point right_area_point(Random& random);
Point slot_point(Random& random);

// A release at this point after a press in the right-hand area opens the
// filter dialog when the mixer is shown and a Sound Blaster Pro is in use.
bool may_open_filter_dialog(Point release);

// The empty panel field: a click there does nothing in the event loop, so it
// answers a confirmation or a help page that may or may not be waiting.
inline constexpr Point kEmptyField{60, 450};

// Inside a sound dialog's box; the choices lie right of x 288, one per text
// row (16 pixels); the OK button.
inline constexpr int kDialogLeft = 161, kDialogTop = 6, kDialogRight = 443, kDialogBottom = 240;
inline constexpr int kChoiceEdge = 289;
Point dialog_ok_point(Random& random);

// The panel's fields the monkey opens on purpose.
inline constexpr int kSoundSetupRow = 6, kSoundSetupColumn = 1;
inline constexpr int kViewRow = 5, kViewColumn = 3;  // parameters / mixer
inline constexpr int kQuitRow = 7, kQuitColumn = 0;

}  // namespace monkey
