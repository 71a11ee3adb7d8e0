// Frames from the program's thread to the window. The program's thread
// copies what the screen shows (the visible part of the four planes, the 16
// colours through the DAC, the refresh switch, the mouse cursor) at most
// every 16 ms of machine time; the main thread composes and presents them.
// The copy is all that the program waits for, so composing and presenting
// never hold up its port accesses.
//
// The program runs ahead of the loudspeaker by the sound's lead, so each
// frame carries its place in the sound (the output frames written when it
// was drawn), and the window shows it when the loudspeaker reaches that
// place: the trace sweep stays with what is heard. The mouse pointer is part
// of the frame and lags by as much while a sound plays.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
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
  // Frames waiting to be shown at most; a newer one pushes the oldest out.
  static constexpr size_t kWaitingFrames = 8;
  static constexpr uint64_t kAtOnce = 0;
  static constexpr uint64_t kEverything = UINT64_MAX;

  // Program thread: frame waits to be shown once the loudspeaker reaches
  // stamp; frame gets back an older buffer to fill next time. Holds the
  // lock for a few swaps only.
  void publish(Frame& frame, uint64_t stamp = kAtOnce);
  // Main thread: swaps into frame the newest frame whose stamp the
  // loudspeaker has reached (heard), dropping the older ones; false when
  // none is due.
  bool take(Frame& frame, uint64_t heard = kEverything);
  // Main thread: the stamp of the first frame still waiting, if any.
  std::optional<uint64_t> next_stamp();

 private:
  struct Waiting {
    Frame frame;
    uint64_t stamp;
  };
  std::mutex mutex_;
  std::deque<Waiting> waiting_;
  std::vector<Frame> spare_;
};

}  // namespace host::sdl
