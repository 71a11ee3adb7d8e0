#include "shell/undo_commands.h"

#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/waveform.h"
#include "store/undo_history.h"

namespace {

// Warnings in colour 12, the done texts in the colour of progress texts.
constexpr uint8_t kDoneColour = 10;
constexpr uint8_t kWarningColour = 12;

// The text replaces whatever the status line held.
void say(const char* text, uint8_t colour) {
  ClearStatus();
  show_status(text, colour);
}

// One undo or redo: the samples, the recording length, the selection and
// the rate are back, so the shown window and the panel are drawn anew (the
// panel redraw wipes the status line) before the text goes up.
void step(bool (*apply)(), const char* done_text, const char* nothing_text) {
  if (!undo_enabled()) {
    say(kUndoOffText, kWarningColour);
    return;
  }
  if (!apply()) {
    say(nothing_text, kWarningColour);
    return;
  }
  redraw_shown_window();
  show_status(done_text, kDoneColour);
}

}  // namespace

void Rueckgaengig() { step(undo_change, kUndoneText, kNothingToUndoText); }

void Wiederholen() { step(redo_change, kRedoneText, kNothingToRedoText); }
