// Reading zirpen.ini and the start-up checks. Every key is looked up from the
// start of the file by a plain text search; its value is read right behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Looks the key up from the start of the stream. Returns 1 with the stream
// behind the key and the one character after it (normally '='), or 0. The
// first place the text occurs wins, also inside a comment or another line; a
// run that matches all of the key but its last character also counts; the
// character that ended a failed run is not taken as a new start.
int search(FILE* stream, const char* key);

// Value reads behind a found key. Each skips white space and line ends before
// and after the value, like a formatted read "%d\n", "%x\n" or "%s\n". A read
// that finds no value returns false and leaves the target unchanged, except
// that a word read leaves an empty word.
// A decimal number with optional sign; magnitudes beyond 63 bits saturate.
// The caller decides how the value fits its global.
bool read_decimal(FILE* stream, int64_t* value);
// A hexadecimal number with optional sign and 0x; the low 32 bits are kept.
bool read_hex(FILE* stream, uint32_t* value);
// One word up to the next white space; characters beyond size - 1 are read
// and dropped, so the buffer always ends in a terminator.
bool read_word(FILE* stream, char* buffer, size_t size);

// The start-up routine: stored selections, mouse and VGA checks, the
// configuration, the buffers, the sound card and the device codes, the mixer
// report, and the edit buffer cleared to silence. Ends the program with a
// message and an exit code on every error.
void Init();

// Bounds both buffer sizes to at most the given bytes, after the checks and
// before the allocation; 0, the editor's setting, leaves them as read. The
// configuration fuzzer sets a bound so that its memory limit does not end
// runs that ask for large buffers.
void set_buffer_size_cap(uint32_t bytes);
