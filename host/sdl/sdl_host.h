// The window host: the emulated PC in an SDL2 window titled "ZIRPEN V1.81".
//
// The 640 x 480 screen is scaled by a whole factor (2 when the display has
// room, else 1) and stays whole-factor scaled with black bars when the window
// is resized. A frame is drawn at most every 16 ms, whenever the program
// touches the machine or asks for input, and only when the screen, the
// palette or the mouse cursor changed. The cursor is drawn over the screen
// from the mouse driver's state.
//
// Input: the mouse in screen pixels (buttons left 1, right 2, middle 4); keys
// through sdl_keys.h; left Ctrl held sets BIOS flags 2 bit 0; Scroll Lock or
// Pause toggles BIOS flags 1 bit 4. Closing the window types 'Q', which the
// program's key map takes as quit.
//
// While the program waits for input, mouse and key polls look at the window
// every 4 ms, and a poll that finds nothing new sleeps 2 ms, so an idle
// editor leaves the processor alone.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "machine/host.h"

namespace host::sdl {

class SdlHost final : public machine::Host {
 public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;
  static constexpr uint64_t kFrameIntervalNs = 16'000'000;
  static constexpr uint64_t kEventIntervalNs = 1'000'000;
  static constexpr int kIdleSleepMs = 2;
  static constexpr uint64_t kIdleEventIntervalNs = 4'000'000;

  // Opens the window; nothing when SDL cannot (no display), with the reason
  // on standard error.
  static std::unique_ptr<SdlHost> open();
  ~SdlHost() override;

  SDL_Window* window() const { return window_; }

  uint64_t now_ns() override;
  void input_poll(machine::Machine& m, machine::InputPoll kind) override;
  void wait_for_key(machine::Machine& m) override;
  void touched(machine::Machine& m) override;
  void console_out(std::string_view utf8) override;
  [[noreturn]] void exit_process(int code) override;

 private:
  SdlHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);

  // Delivers every pending window event; true when one changed the input.
  bool handle_events(machine::Machine& m);
  bool handle(machine::Machine& m, const SDL_Event& e);
  void move_mouse(machine::Machine& m, int window_x, int window_y);
  // Presents a frame if one is due and the picture changed.
  void present_if_due(machine::Machine& m);
  void present();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::chrono::steady_clock::time_point start_;
  uint64_t last_frame_ns_ = 0;
  uint64_t last_events_ns_ = 0;
  uint16_t buttons_ = 0;
  bool suppress_text_ = false;  // the key just pressed already gave its code

  // What the last frame showed, to skip frames that would look the same.
  std::vector<uint8_t> shown_planes_;
  std::array<uint32_t, 16> shown_palette_{};
  bool shown_refresh_ = false;
  int shown_cursor_x_ = -1, shown_cursor_y_ = -1;
  bool shown_cursor_ = false;
  bool shown_any_ = false;
  std::vector<uint32_t> pixels_;
};

}  // namespace host::sdl
