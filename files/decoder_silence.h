// Keeps the decoders behind libsndfile off the terminal: some of them (the
// MPEG decoder among them) print warnings about damaged data on standard
// error, and the editor owns the screen. While a DecoderSilence lives, file
// descriptor 2 points at /dev/null; it is put back when it ends. Only the
// library calls themselves are wrapped, so reports of the editor's own code
// (and of the sanitizers) still reach standard error.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class DecoderSilence {
 public:
  DecoderSilence() {
    std::fflush(stderr);
    saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 0);
    const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null_fd >= 0) redirected_ = ::dup2(null_fd, 2) == 2;
    if (null_fd >= 0) ::close(null_fd);
  }
  ~DecoderSilence() {
    std::fflush(stderr);
    if (redirected_) ::dup2(saved_, 2);
    if (saved_ >= 0) ::close(saved_);
  }
  DecoderSilence(const DecoderSilence&) = delete;
  DecoderSilence& operator=(const DecoderSilence&) = delete;

 private:
  int saved_ = -1;
  bool redirected_ = false;
};
