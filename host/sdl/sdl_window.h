// The window itself, on the main thread: titled "ZIRPEN V1.81", the 640 x 480
// screen scaled by a whole factor (2 when the display has room, else 1) and
// kept whole-factor scaled with black bars when resized. It turns the
// window's events into input for the program (InputQueue) and presents the
// frames the program's thread hands over (FrameExchange).
//
// Input: the mouse in screen pixels (buttons left 1, right 2, middle 4); keys
// through sdl_keys.h; left Ctrl held sets BIOS flags 2 bit 0 (let go, or the
// window losing the focus, clears it); Scroll Lock or Pause toggles BIOS
// flags 1 bit 4. Closing the window types 'Q', which the program's key map
// takes as quit, and holds left Ctrl, which ends a transfer first (a
// repeating playback would otherwise never read the Q).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/sdl/frame_exchange.h"
#include "host/sdl/input_queue.h"

namespace host::sdl {

class SdlWindow {
 public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

  // Opens the window (SDL's video must be initialised); null when it
  // cannot, with SDL's reason left in SDL_GetError().
  static std::unique_ptr<SdlWindow> open(InputQueue& input);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }

  // One window event: input is queued for the program.
  void handle(const SDL_Event& e);
  // The newest frame from frames that the loudspeaker has reached (heard,
  // see FrameExchange), or the last one again if the window was exposed or
  // resized; nothing otherwise.
  void present(FrameExchange& frames, uint64_t heard = FrameExchange::kEverything);
  uint64_t frames_presented() const { return frames_presented_; }

 private:
  SdlWindow(InputQueue& input, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);
  void move_mouse(int x, int y);

  InputQueue& input_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  uint16_t buttons_ = 0;
  bool suppress_text_ = false;  // the key just pressed already gave its code
  bool have_frame_ = false;
  bool redraw_ = false;         // exposed or resized: show the frame again
  Frame frame_;
  std::vector<uint32_t> pixels_;
  uint64_t frames_presented_ = 0;
};

}  // namespace host::sdl
