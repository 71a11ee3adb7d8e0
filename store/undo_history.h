// The undo history: every change to the recording is one step that can be
// taken back and put back. A step holds only the samples the change altered
// (one copy: before the change is undone they are the old samples, after it
// the new ones, since undo and redo swap them with the edit buffer) and the
// recording length, selection and sample rate before and after it. The
// clipboard is not part of the history.
//
// A budget in bytes bounds what the steps hold together: the oldest steps
// are dropped first, and a change that alone holds more than the budget
// clears the history. A budget of 0 switches the history off.
#pragma once

#include <cstddef>
#include <cstdint>

// UndoSize= of the configuration, in MiB, when the file does not set it.
inline constexpr uint32_t kDefaultUndoSizeMib = 256;
// What a step costs the budget besides its samples, so that a long run of
// changes that only move the recording length still stays bounded.
inline constexpr uint64_t kUndoStepOverheadBytes = 64;

// Sets the budget from the configuration value in MiB; 0 (or less) switches
// the history off. Clears the history.
void set_undo_size_mib(int64_t mib);
// Sets the budget in bytes (for tests and the benchmark). Clears the history.
void set_undo_budget_bytes(uint64_t bytes);
uint64_t undo_budget_bytes();
bool undo_enabled();

// What recording one change found.
enum class ChangeOutcome {
  kOff,        // the history is switched off; nothing was kept
  kUnchanged,  // nothing of the recording changed: no step, redo steps kept
  kRecorded,   // one step more; the redo steps are gone
  kTooLarge,   // the change alone holds more than the budget (or its copy
               // could not be made): the history is now empty
};

// Before a change: copies the samples [start, end) of the edit buffer (cut
// at its end; empty when start lies behind end) — every sample the change
// may write must lie in it — and notes the recording length, selection and
// rate. Does nothing while the history is off.
void begin_change(uint32_t start, uint32_t end);
// After the change: keeps, as one step, the part of the copy that differs
// from the buffer now, together with the state before and after.
ChangeOutcome end_change();
// True between begin_change and end_change.
bool change_open();

// Takes the last change back: samples, VOClast, Auss0, Auss1 and PlaySpeed
// as they were before it. False when there is nothing to undo.
bool undo_change();
// Puts the last undone change back. False when there is nothing to redo.
bool redo_change();

size_t undo_steps();
size_t redo_steps();
// Bytes the steps hold, as counted against the budget.
uint64_t undo_bytes_held();

// Drops every step.
void clear_undo_history();
// Drops every step and restores the default budget (for tests).
void reset_undo_history();
