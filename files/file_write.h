// Writing a run of bytes to a file descriptor in full, for the saves.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

// Writes count bytes from data to fd, in pieces of at most 1 GiB, and calls
// write again after an interrupted call. Returns the bytes written: fewer
// than count when a write fails or writes nothing.
inline uint64_t write_all(int fd, const void* data, uint64_t count) {
  const auto* p = static_cast<const uint8_t*>(data);
  uint64_t written = 0;
  while (written < count) {
    const uint64_t left = count - written;
    const size_t piece = left > (1u << 30) ? (1u << 30) : static_cast<size_t>(left);
    const ssize_t n = ::write(fd, p + written, piece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<uint64_t>(n);
  }
  return written;
}
