// libsndfile's virtual I/O over an open stdio stream, shared by loading and
// saving: the library never sees a file name (so it never guesses a format
// from one), and a write that fails, also one of the header the library
// rewrites when the file is closed, is noted for the save to see.
#pragma once

#include <sndfile.h>

#include <cstdio>

// The user data of every callback.
struct SoundFileStream {
  std::FILE* file;
  bool write_failed = false;
};

// The five callbacks (length, seek, read, write, tell) over a SoundFileStream.
SF_VIRTUAL_IO sound_file_io();
