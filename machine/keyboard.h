// The keyboard buffer: key codes as the program reads them, oldest first.
// A code is a character code in code page 437 (0..255) or 0x100 plus the
// scan code of an extended key (F1 = 0x13B). Hosts push, the program pops
// through pc::key_waiting / pc::key_read.
#pragma once

#include <cstddef>
#include <deque>

namespace machine {

class Keyboard {
 public:
  // Adds a key at the end. Codes outside 0 .. 0x1FF are ignored.
  void push(int code);
  bool empty() const { return codes_.empty(); }
  std::size_t size() const { return codes_.size(); }
  // The oldest key without taking it; -1 when empty.
  int peek() const;
  // Takes the oldest key; -1 when empty.
  int pop();
  void clear() { codes_.clear(); }

 private:
  std::deque<int> codes_;
};

}  // namespace machine
