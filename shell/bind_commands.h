// Puts the editor together: fills the command table with the editor's
// operations, the changing ones wrapped so that the undo history keeps what
// they alter.
#pragma once

// Fills the table (`commands`, command_table.h) with the editor's operations.
void bind_commands();
