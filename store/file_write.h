// Writing a run of bytes to a file descriptor in full, for the saves.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

// Writes count bytes from daten to fd, in pieces of at most 1 GiB, and calls
// write again after an interrupted call. Returns the bytes written: fewer
// than count when a write fails or writes nothing.
inline uint64_t alles_schreiben(int fd, const void* daten, uint64_t count) {
  const auto* p = static_cast<const uint8_t*>(daten);
  uint64_t geschrieben = 0;
  while (geschrieben < count) {
    const uint64_t offen = count - geschrieben;
    const size_t stueck = offen > (1u << 30) ? (1u << 30) : static_cast<size_t>(offen);
    const ssize_t n = ::write(fd, p + geschrieben, stueck);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    geschrieben += static_cast<uint64_t>(n);
  }
  return geschrieben;
}
