/*
 * Checks how screen frames get from the machine to the window. The first two tests pass bare Frame
 * values, told apart by cursor_x, through a FrameExchange to see which one take hands out, with
 * and without a sound position. The others build a machine on StillHost and copy its screen with
 * read_frame, then turn the copy into pixels with compose_frame or compare it with the live planes
 * through frame_matches. A Frame is a snapshot, so it has to be read again after the machine
 * changes.
 */
#include "host/sdl/frame_exchange.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/screen_image.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/mouse_cursor.h"
#include "machine/mouse_driver.h"
#include "machine/vga/vga.h"

namespace host::sdl {
namespace {

class StillHost : public machine::Host {
 public:
  uint64_t now_ns() override { return 0; }
  void input_poll(machine::Machine&, machine::InputPoll) override {}
  void wait_for_key(machine::Machine&) override {}
  void console_out(std::string_view) override {}
  // Declared not to return, so it ends the test process instead of falling through.
  [[noreturn]] void exit_process(int) override { std::abort(); }
};

TEST(FrameExchange, TheWindowTakesOnlyTheNewestFrameAndEachOnce) {
  FrameExchange exchange;
  Frame shown;
  EXPECT_FALSE(exchange.take(shown));
  Frame first;
  first.cursor_x = 1;
  exchange.publish(first);
  Frame second;
  second.cursor_x = 2;
  exchange.publish(second);
  ASSERT_TRUE(exchange.take(shown));
  EXPECT_EQ(shown.cursor_x, 2);
  EXPECT_EQ(shown.planes.size(), 4u * kVisiblePlaneBytes);
  EXPECT_FALSE(exchange.take(shown));
}

TEST(FrameExchange, AFrameIsShownWhenTheLoudspeakerReachesItsPlaceInTheSound) {
  FrameExchange exchange;
  Frame shown;
  for (int i = 1; i <= 3; ++i) {
    Frame f;
    f.cursor_x = i;
    exchange.publish(f, 1000 * static_cast<uint64_t>(i));
  }
  EXPECT_FALSE(exchange.take(shown, 999)) << "the loudspeaker is not there yet";
  EXPECT_EQ(exchange.next_stamp(), 1000u);
  // Stamps 1000 and 2000 are both reached at 2500. Taking frame 2 also drops frame 1, and frame 3
  // stays queued.
  ASSERT_TRUE(exchange.take(shown, 2500));
  EXPECT_EQ(shown.cursor_x, 2) << "the newest one reached; the first is passed over";
  EXPECT_EQ(exchange.next_stamp(), 3000u);
  // A position equal to the stamp counts as reached.
  ASSERT_TRUE(exchange.take(shown, 3000));
  EXPECT_EQ(shown.cursor_x, 3);
  EXPECT_FALSE(exchange.next_stamp());
  // More frames than may wait: the oldest go.
  for (int i = 1; i <= static_cast<int>(FrameExchange::kWaitingFrames) + 2; ++i) {
    Frame f;
    f.cursor_x = i;
    exchange.publish(f, 4000 + static_cast<uint64_t>(i));
  }
  // The queue was empty before the loop, so of the stamps from 4001 up exactly the two oldest,
  // 4001 and 4002, are gone.
  EXPECT_EQ(exchange.next_stamp(), 4003u);
}

TEST(FrameExchange, AFrameShowsThePlanesThroughTheDacWithTheCursorOnTop) {
  StillHost host;
  machine::MachineConfig config;
  config.sb_base.reset();
  machine::Machine m(host, config);
  m.vga().set_mode(0x12);
  m.vga().set_refresh(true);
  m.mouse().call({0, 0, 0, 0});
  m.mouse().call({1, 0, 0, 0});
  m.mouse().move_to(100, 50);
  Frame frame;
  read_frame(m, frame);
  // Filled with a colour the picture does not contain, so a checked pixel that compose_frame
  // failed to write would show.
  std::vector<uint32_t> pixels(640 * 480, 0x123456);
  compose_frame(frame, pixels.data());
  // The screen is colour 0 (black); the cursor's fill is white, its outline
  // black, and the rest of the picture untouched by it.
  int white = 0;
  for (int cy = 0; cy < machine::MouseCursor::kHeight; ++cy) {
    for (int cx = 0; cx < machine::MouseCursor::kWidth; ++cx) {
      // The mouse position marks the hot spot, so the cursor's top left corner lies kHotX and
      // kHotY before it.
      const int x = 100 - machine::MouseCursor::kHotX + cx;
      const int y = 50 - machine::MouseCursor::kHotY + cy;
      const bool fill = machine::MouseCursor::pixel(cx, cy) == machine::CursorPixel::kFill;
      EXPECT_EQ(pixels[y * 640 + x], fill ? 0xFFFFFFu : 0x000000u);
      white += fill;
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_EQ(pixels[0], 0x000000u);
  // With the refresh off everything is black, the cursor too.
  m.vga().set_refresh(false);
  read_frame(m, frame);
  compose_frame(frame, pixels.data());
  EXPECT_EQ(pixels, std::vector<uint32_t>(640 * 480, 0));
}

TEST(FrameExchange, AFrameMatchesTheScreenUntilAnyByteOfItChanges) {
  StillHost host;
  machine::MachineConfig config;
  config.sb_base.reset();
  machine::Machine m(host, config);
  m.vga().set_mode(0x12);
  struct Case {
    int plane;
    int offset;
  };
  // Each plane's first and last byte, and bytes between the compare's steps.
  for (const Case c : {Case{0, 0}, Case{0, 7}, Case{1, 8}, Case{2, 12345},
                       Case{3, kVisiblePlaneBytes - 1}, Case{3, kVisiblePlaneBytes - 8}}) {
    Frame frame;
    read_frame(m, frame);
    ASSERT_TRUE(frame_matches(m, frame));
    // Flipping one bit changes the byte whatever it held, and the same flip below restores it for
    // the next case.
    m.vga().plane(c.plane)[c.offset] ^= 0x10;
    EXPECT_FALSE(frame_matches(m, frame)) << "plane " << c.plane << " byte " << c.offset;
    m.vga().plane(c.plane)[c.offset] ^= 0x10;
    EXPECT_TRUE(frame_matches(m, frame)) << "plane " << c.plane << " byte " << c.offset;
  }
  // Past the visible screen the planes do not count.
  Frame frame;
  read_frame(m, frame);
  // Offsets count from 0, so this is the first byte past the visible part.
  m.vga().plane(0)[kVisiblePlaneBytes] ^= 0x10;
  EXPECT_TRUE(frame_matches(m, frame));
}

}  // namespace
}  // namespace host::sdl
