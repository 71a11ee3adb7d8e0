// Undo and redo of changes to the recording, as the keys Ctrl-Z and Ctrl-Y
// start them from the event loop, and the texts they leave in the status
// line (code page 437, at most 19 cells).
#pragma once

inline constexpr const char* kUndoneText =
    "R\x81"
    "ckg\x84ngig gemacht";
inline constexpr const char* kRedoneText = "Wiederhergestellt";
inline constexpr const char* kNothingToUndoText =
    "Nichts r\x81"
    "ckg\x84ngig";
inline constexpr const char* kNothingToRedoText = "Nichts wiederholbar";
inline constexpr const char* kUndoOffText = "Undo abgeschaltet";
// After a change that alone held more than the undo budget.
inline constexpr const char* kTooLargeText = "Zu gro\xE1 f\x81r Undo !";

// Takes the last change back, redraws the view and the panel, then says so
// in the status line; with nothing to undo only the text is shown.
void Rueckgaengig();
// Puts the last undone change back, likewise.
void Wiederholen();
