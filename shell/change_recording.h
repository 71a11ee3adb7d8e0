// Every command that changes the recording, wrapped so that the undo
// history keeps what it altered: before the command runs, a rule of its own
// names the stretch of the edit buffer it may write (from its arguments and
// the shared state), the history copies that stretch, and afterwards keeps
// what differs. The commands themselves are not touched.
#pragma once

#include "shell/command_table.h"

// Replaces each bound changing command of the table (clipboard operations,
// effects, speed change, loading, recording) by its wrapper; the wrappers
// call the entries the table held before. Unbound entries stay unbound.
void record_changes(CommandTable& table);
