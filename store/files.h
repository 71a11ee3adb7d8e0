// Sound files: loading and saving Creative Voice Files (raw samples, WAV,
// FLAC and the like) and the keyboard-driven file selector that chooses them.
#pragma once

#include <cstdint>

#include "store/voc_load.h"

// Size of the name buffer of the load and save commands (50 characters and
// the closing zero byte). Fileliste never writes more than this into it.
inline constexpr int kNameBufferSize = 51;

// Reads a file into the edit buffer: a voice file, a container libsndfile
// decodes (WAV, FLAC, ...), or raw samples. mode 1 loads into the recording
// from Auss0 on; any other value loads it as a new recording. Returns 1 after
// a format error (unknown block type), otherwise 0.
uint8_t VOCload(const char* name, uint8_t mode);

// Shows a message of the loader on the screen (status line, or the format
// error in the waveform area, waiting for a key or a click).
void VOCmeldung_zeigen(VocMeldung meldung);

// Writes the edit buffer from start to end (exclusive) as a Creative Voice
// File recording rate; a name ending in .wav, .flac, .aif or .aiff (any
// case) is written in that format instead, 8-bit mono, holding the whole
// range. Returns -1 when the file cannot be written (the file it would
// replace is then left as it was), otherwise 0.
int VOCsave(const char* name, uint32_t start, uint32_t end, uint32_t rate);

// Loads the file named on the command line as a new recording, by its path
// as given, and redraws. A file that cannot be opened leaves everything as
// it is and shows kStartDateiFehlt on the status line; returns false then.
bool StartDateiLaden(const char* pfad);
inline constexpr const char* kStartDateiFehlt = "Kann nicht laden !";

// Redraws the parameter panel and the waveform at the current zoom level and
// shows the mouse pointer again, as every file command ends.
void Ansicht_neu_zeichnen();

// The load command: chooses a file in the selector and loads it with mode.
void Laden(uint8_t mode);

// The save command: chooses a name, asks before overwriting, saves start..end.
void Speichern(uint32_t start, uint32_t end);

// The file selector. Writes the chosen path into name (kNameBufferSize
// bytes) and returns -1 when cancelled, 1 for an existing file, 8 (save mode,
// mode 1) for a mask that matches no file, taken as a new name.
int8_t Fileliste(char* name, uint8_t mode);

// One-line editor in overwrite mode at (column, row); the cursor moves from 0
// to largest. Edits text in place; returns -1 after Esc, 0 after Enter.
int8_t Input(uint8_t column, uint8_t row, char* text, uint8_t largest);
