/*
 * Serves the library's reads, writes and seeks from the stdio stream behind the user pointer,
 * whose own position is the only one kept between calls.
 */
#include "files/sound_file_io.h"

#include <sys/types.h>

namespace {

SoundFileStream& stream(void* user) { return *static_cast<SoundFileStream*>(user); }

sf_count_t length(void* user) {
  std::FILE* f = stream(user).file;
  // Saved so the jump to the end can be undone: the next read or write continues from here.
  const off_t now = ftello(f);
  if (now < 0 || fseeko(f, 0, SEEK_END) != 0) return -1;
  const off_t end = ftello(f);
  if (fseeko(f, now, SEEK_SET) != 0) return -1;
  return end;
}

sf_count_t seek(sf_count_t offset, int whence, void* user) {
  std::FILE* f = stream(user).file;
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0) return -1;
  return ftello(f);
}

sf_count_t read(void* data, sf_count_t count, void* user) {
  // A negative count would turn into a huge size_t.
  if (count <= 0) return 0;
  return static_cast<sf_count_t>(
      std::fread(data, 1, static_cast<size_t>(count), stream(user).file));
}

// A stream opened for reading takes no bytes, so a load never writes.
sf_count_t write(const void* data, sf_count_t count, void* user) {
  if (count <= 0) return 0;
  SoundFileStream& s = stream(user);
  const size_t written = std::fwrite(data, 1, static_cast<size_t>(count), s.file);
  // Never cleared here, so one short write stays noted even if later ones succeed.
  if (written < static_cast<size_t>(count)) s.write_failed = true;
  return static_cast<sf_count_t>(written);
}

sf_count_t tell(void* user) { return ftello(stream(user).file); }

}  // namespace

// Order matters: length and tell share a signature, so swapping them would still compile.
SF_VIRTUAL_IO sound_file_io() { return SF_VIRTUAL_IO{length, seek, read, write, tell}; }
