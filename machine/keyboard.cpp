/*
 * Keeps key codes first in, first out; push drops negative codes, so -1 can only mean an empty
 * buffer.
 */
#include "machine/keyboard.h"

namespace machine {

void Keyboard::push(int code) {
  if (code < 0 || code > 0x1FF) return;
  codes_.push_back(code);
}

int Keyboard::peek() const { return codes_.empty() ? -1 : codes_.front(); }

int Keyboard::pop() {
  if (codes_.empty()) return -1;
  const int code = codes_.front();
  codes_.pop_front();
  return code;
}

}  // namespace machine
