// The load and save commands and the load of the file named on the command
// line: they choose or take a name, call the loader or the saver, and show
// on the screen what happened.
#pragma once

#include <cstdint>

#include "files/voc_load.h"

// Loads the named file into the edit buffer as load_named_file does
// (voc_load.h), showing the loader's messages on the screen
// (VOCmeldung_zeigen). mode 1 loads into the
// recording from Auss0 on; any other value loads it as a new recording.
// Returns 1 after a format error (unknown block type), otherwise 0.
uint8_t VOCload(const char* name, uint8_t mode);

// Shows a message of the loader on the screen (status line, or the format
// error in the waveform area, waiting for a key or a click).
void VOCmeldung_zeigen(VocMeldung meldung);

// Loads the file named on the command line as a new recording, by its path
// as given, and redraws. A file that cannot be opened leaves everything as
// it is and shows kStartDateiFehlt on the status line; returns false then.
bool StartDateiLaden(const char* pfad);
inline constexpr const char* kStartDateiFehlt = "Kann nicht laden !";

// How every file command ends: the panel and the shown window redrawn, the
// mouse pointer shown again.
void end_file_command();

// The load command: chooses a file in the selector and loads it with mode.
void Laden(uint8_t mode);

// The save command: chooses a name, asks before overwriting, saves start..end.
void Speichern(uint32_t start, uint32_t end);
