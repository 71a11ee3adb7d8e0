// Frames from the program's thread to the window. The program's thread
// copies what the screen shows (the visible part of the four planes, the 16
// colours through the DAC, the refresh switch, the mouse cursor) at most
// every 16 ms; the main thread takes the newest copy, composes and presents
// it. The copy is all that the program waits for, so composing and
// presenting never hold up its port accesses.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace machine {
class Machine;
}

namespace host::sdl {

struct Frame {
  Frame();
  std::vector<uint8_t> planes;  // 4 * kVisiblePlaneBytes, plane after plane
  std::array<uint32_t, 16> palette{};
  bool refresh_on = false;
  bool cursor_visible = false;
  int cursor_x = 0;
  int cursor_y = 0;

  bool operator==(const Frame&) const = default;
};

// What the machine's screen shows now.
void read_frame(machine::Machine& m, Frame& out);
// Whether frame holds what read_frame would read now, found without copying.
bool frame_matches(machine::Machine& m, const Frame& frame);

// The frame as 640 x 480 pixels 0xRRGGBB, the mouse cursor drawn over the
// picture; all black while the refresh is off (the cursor too).
void compose_frame(const Frame& frame, uint32_t* pixels);

class FrameExchange {
 public:
  // Program thread: frame becomes the newest; frame gets back an older
  // buffer to fill next time. Holds the lock for a swap only.
  void publish(Frame& frame);
  // Main thread: swaps the newest frame into frame if one came since the
  // last take; false when none did.
  bool take(Frame& frame);

 private:
  std::mutex mutex_;
  Frame newest_;
  bool fresh_ = false;
};

}  // namespace host::sdl
