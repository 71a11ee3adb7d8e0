// Reading a sound file into the edit buffer without touching the screen:
// what the loader has to tell the user goes through a reporter function, so
// the load command shows it on the screen and tests or the fuzzer record it.
#pragma once

#include <cstdint>
#include <cstdio>

enum class VocMeldung : uint8_t {
  gekuerzt,         // file or sound block cut at the buffer: "Datei gekuerzt !"
  gekuerzt_stille,  // silence block cut at the buffer: "Datei gekuerzt !!"
  formatfehler,     // unknown block type; loading stops there
};

// Called with each message at the moment the loader meets it. For
// formatfehler the reporter may wait for the user before loading ends.
using VocMelder = void (*)(VocMeldung);

// The loader, in two steps under the load command VOCload (file_commands.h),
// which adds the messages on the screen: load_named_file opens a name as the
// user typed it, load_stream reads an open file.

// Loads an open file (any seekable stream) into the edit buffer: a voice
// file by its blocks, a container libsndfile decodes (WAV, FLAC, ...), or
// anything else as raw samples. Mode 1 from Auss0 on into the recording, any
// other mode as a new recording. Updates VOClast, the level-0 window,
// PlaySpeed and (new recording) the selection and zoom level. Returns 1 after
// a format error, otherwise 0. melde may be nullptr. Never reads or writes
// outside the edit buffer.
uint8_t load_stream(std::FILE* file, uint8_t mode, VocMelder melde);

// Opens the file at path (used as given) for reading in binary. Gives nullptr
// when it cannot be opened or is not a regular file (a folder, a device).
std::FILE* open_regular_file(const char* path);

// Opens the named file (a path whose backslashes count as folder separators)
// and loads it as load_stream does. A name that cannot be opened, or that is
// not a regular file, changes nothing and gives 0.
uint8_t load_named_file(const char* name, uint8_t mode, VocMelder melde);
