// Saving the edit buffer: a Creative Voice File, or by the name's ending a
// WAV, FLAC or AIFF file. No screen: the save command, the benchmark and the
// sample generator share it.
#pragma once

#include <cstdint>

// Writes the edit buffer from start to end (exclusive) as a Creative Voice
// File recording rate; a name ending in .wav, .flac, .aif or .aiff (any
// case) is written in that format instead, 8-bit mono, holding the whole
// range. Returns -1 when the file cannot be written (the file it would
// replace is then left as it was), otherwise 0.
int VOCsave(const char* name, uint32_t start, uint32_t end, uint32_t rate);
