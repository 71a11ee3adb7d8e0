// Keeps the decoders behind libsndfile off the terminal: some of them (the
// MPEG decoder among them) print warnings about damaged data on standard
// error, and the editor owns the screen. While a DecoderStille lives, file
// descriptor 2 points at /dev/null; it is put back when it ends. Only the
// library calls themselves are wrapped, so reports of the editor's own code
// (and of the sanitizers) still reach standard error.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class DecoderStille {
 public:
  DecoderStille() {
    std::fflush(stderr);
    gesichert_ = ::fcntl(2, F_DUPFD_CLOEXEC, 0);
    const int leer = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (gesichert_ >= 0 && leer >= 0) umgeleitet_ = ::dup2(leer, 2) == 2;
    if (leer >= 0) ::close(leer);
  }
  ~DecoderStille() {
    std::fflush(stderr);
    if (umgeleitet_) ::dup2(gesichert_, 2);
    if (gesichert_ >= 0) ::close(gesichert_);
  }
  DecoderStille(const DecoderStille&) = delete;
  DecoderStille& operator=(const DecoderStille&) = delete;

 private:
  int gesichert_ = -1;
  bool umgeleitet_ = false;
};
