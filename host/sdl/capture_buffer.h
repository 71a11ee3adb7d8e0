// The microphone's frames between SDL's capture thread (which appends them)
// and the program's thread (which asks for the frame that holds at a machine
// time). Frames are counted from 0 at the start of each capture session;
// the machine asks by its own frame index (machine time times the rate).
//
// The first frames of a session anchor the two counts: the machine's index
// then reads the frame kDelaySeconds behind the newest one, which leaves
// room for the blocks in which the device delivers. Afterwards the delay is
// watched, smoothed over about half a second, and when it leaves
// kDelaySeconds +- kBandSeconds the mapping moves by one frame at a time, at
// most one in kFramesPerStep (0.5 %), so the drift between the device's clock
// and machine time is followed without an audible step. Asked for a frame
// that has not arrived, or before anything arrived, it holds the last frame
// it gave.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace host::sdl {

class CaptureBuffer {
 public:
  static constexpr double kDelaySeconds = 0.025;
  static constexpr double kBandSeconds = 0.005;
  static constexpr double kSmoothingSeconds = 0.5;
  static constexpr uint64_t kFramesPerStep = 200;
  // A delay this far off the mark (after a long gap in the device's
  // delivery) is not followed but set anew.
  static constexpr double kLostSeconds = 0.1;

  CaptureBuffer(uint32_t rate_hz, size_t capacity_frames);

  // Capture thread: appends mono frames.
  void push(const float* samples, size_t frames);
  // Between sessions, with no capture thread running: forgets the frames;
  // the reader anchors again on the next session's first frames.
  void restart();

  // Program thread: the frame that holds at the machine's frame index.
  float frame(uint64_t index);

  uint64_t received() const { return written_.load(std::memory_order_acquire); }
  // Program thread: how far behind the newest frame the last read was, in
  // frames (after the mapping moved for it).
  int64_t last_delay_frames() const { return last_delay_; }

 private:
  void anchor(uint64_t newest, uint64_t index);

  const uint32_t rate_hz_;
  const size_t capacity_;
  const int64_t delay_frames_;
  const int64_t band_frames_;
  const int64_t lost_frames_;
  std::unique_ptr<std::atomic<float>[]> samples_;
  std::atomic<uint64_t> written_{0};
  std::atomic<uint32_t> session_{0};

  // The reader's side.
  uint32_t read_session_ = 0;
  bool anchored_ = false;
  int64_t offset_ = 0;  // device frame = machine index + offset
  double smoothed_delay_ = 0.0;
  uint64_t last_index_ = 0;
  uint64_t last_newest_ = 0;
  uint64_t last_step_index_ = 0;
  int64_t last_delay_ = 0;
  float last_ = 0.0f;
};

}  // namespace host::sdl
