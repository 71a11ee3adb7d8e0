/*
 * Copies the machine's screen state into a Frame, turns a Frame into pixels, and passes Frames
 * between two threads under one mutex. read_frame fills a buffer that publish queues with its
 * stamp; take hands over the newest due one for compose_frame to draw. Buffers circulate: what
 * take or a full queue sets aside goes to spare_, and publish hands it back for filling.
 */
#include "host/sdl/frame_exchange.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/screen_image.h"
#include "machine/machine.h"
#include "machine/mouse_cursor.h"
#include "machine/mouse_driver.h"
#include "machine/vga/vga.h"

namespace host::sdl {
namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Whether the n bytes at a and b are the same (n a multiple of 8), eight
// bytes a step: a C library's memcmp may go byte by byte, and the program's
// thread compares a plane at every frame interval.
bool same_bytes(const uint8_t* a, const uint8_t* b, size_t n) {
  for (size_t i = 0; i < n; i += 8) {
    uint64_t x;
    uint64_t y;
    // Copying into a local word keeps the load valid at any alignment of a and b.
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  return true;
}
// Without this, the last step of same_bytes would read past the end of a plane.
static_assert(kVisiblePlaneBytes % 8 == 0);
}  // namespace

Frame::Frame() : planes(4 * kVisiblePlaneBytes) {}

void read_frame(machine::Machine& m, Frame& out) {
  const machine::Vga& vga = m.vga();
  for (int p = 0; p < 4; ++p) {
    std::memcpy(out.planes.data() + p * kVisiblePlaneBytes, vga.plane(p), kVisiblePlaneBytes);
  }
  out.palette = screen_palette(vga);
  out.refresh_on = vga.refresh_on();
  const machine::MouseDriver& mouse = m.mouse();
  out.cursor_visible = mouse.visible();
  out.cursor_x = mouse.x();
  out.cursor_y = mouse.y();
}

bool frame_matches(machine::Machine& m, const Frame& frame) {
  const machine::Vga& vga = m.vga();
  const machine::MouseDriver& mouse = m.mouse();
  // The cheap fields come first, so a moved mouse or changed palette skips the plane comparison;
  // the size check keeps same_bytes inside frame.planes.
  if (frame.refresh_on != vga.refresh_on() || frame.cursor_visible != mouse.visible() ||
      frame.cursor_x != mouse.x() || frame.cursor_y != mouse.y() ||
      frame.palette != screen_palette(vga) ||
      frame.planes.size() != size_t{4} * kVisiblePlaneBytes) {
    return false;
  }
  for (int p = 0; p < 4; ++p) {
    if (!same_bytes(frame.planes.data() + p * kVisiblePlaneBytes, vga.plane(p),
                    kVisiblePlaneBytes)) {
      return false;
    }
  }
  return true;
}

void compose_frame(const Frame& frame, uint32_t* pixels) {
  if (!frame.refresh_on) {
    std::fill(pixels, pixels + kWidth * kHeight, 0);
    return;
  }
  planes_to_pixels(frame.planes.data(), frame.palette, pixels);
  if (!frame.cursor_visible) return;
  using machine::MouseCursor;
  for (int cy = 0; cy < MouseCursor::kHeight; ++cy) {
    for (int cx = 0; cx < MouseCursor::kWidth; ++cx) {
      const int x = frame.cursor_x - MouseCursor::kHotX + cx;
      const int y = frame.cursor_y - MouseCursor::kHotY + cy;
      // Clips at the screen edges: a negative x would otherwise write into the row above, or
      // before the buffer in row 0.
      if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
      switch (MouseCursor::pixel(cx, cy)) {
        case machine::CursorPixel::kOutline:
          pixels[y * kWidth + x] = 0x000000;
          break;
        case machine::CursorPixel::kFill:
          pixels[y * kWidth + x] = 0xFFFFFF;
          break;
        case machine::CursorPixel::kTransparent:
          break;
      }
    }
  }
}

void FrameExchange::publish(Frame& frame, uint64_t stamp) {
  std::lock_guard lock(mutex_);
  if (waiting_.size() == kWaitingFrames) {
    spare_.push_back(std::move(waiting_.front().frame));
    waiting_.pop_front();
  }
  waiting_.push_back({std::move(frame), stamp});
  // The program fills a spare buffer next; a new one only while there is
  // none (a frame's planes are 150 KB to allocate and clear).
  if (spare_.empty()) {
    frame = Frame();
  } else {
    frame = std::move(spare_.back());
    spare_.pop_back();
  }
}

bool FrameExchange::take(Frame& frame, uint64_t heard) {
  std::lock_guard lock(mutex_);
  // The scan stops at the first stamp above heard, so stamps must be queued in rising order. With
  // 100, 200, 300 waiting and heard 250, due is 2: frame 200 is taken and 300 stays.
  size_t due = 0;
  while (due < waiting_.size() && waiting_[due].stamp <= heard) ++due;
  if (due == 0) return false;
  // The caller's old buffer lands in this slot and moves to spare_ below, so its planes must still
  // have full size: read_frame later copies into them without checking.
  std::swap(frame, waiting_[due - 1].frame);
  for (size_t i = 0; i < due; ++i) {
    spare_.push_back(std::move(waiting_.front().frame));
    waiting_.pop_front();
  }
  return true;
}

std::optional<uint64_t> FrameExchange::next_stamp() {
  std::lock_guard lock(mutex_);
  if (waiting_.empty()) return std::nullopt;
  // Only a snapshot: a publish into a full queue may drop this frame once the lock is released.
  return waiting_.front().stamp;
}

}  // namespace host::sdl
