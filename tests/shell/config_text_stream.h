// A configuration text in a temporary file opened for reading, for the tests
// of the key search and the value reads.
#pragma once

#include <cstdio>
#include <string>

namespace config_test {

class TextStream {
 public:
  explicit TextStream(const std::string& text) : stream_(std::tmpfile()) {
    if (!stream_) return;
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::rewind(stream_);
  }
  ~TextStream() {
    if (stream_) std::fclose(stream_);
  }
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  FILE* get() const { return stream_; }
  // What is left to read behind the current position.
  std::string rest() {
    std::string out;
    for (int c = std::getc(stream_); c != EOF; c = std::getc(stream_)) out += static_cast<char>(c);
    return out;
  }

 private:
  FILE* stream_;
};

}  // namespace config_test
