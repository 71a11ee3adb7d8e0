/*
 * Events go in at handle(), which turns them into entries on the input queue; frames come out at
 * present(), which composes one into pixels and copies it through a streaming texture. open()
 * builds window, renderer and texture and gives them to the object, whose destructor frees them.
 * The two paths meet in redraw_: a window event sets it, and the next present() shows the kept
 * frame again. suppress_text_ links a key press to the text event after it, so events must be
 * handled in the order they came.
 */
#include "host/sdl/sdl_window.h"

#include <algorithm>

#include "host/sdl/sdl_keys.h"
#include "machine/mouse_driver.h"

namespace host::sdl {
namespace {

constexpr const char* kTitle = "ZIRPEN V1.81";
constexpr int kQuitKey = 'Q';  // the program's key for quitting

// The largest whole factor up to 2 at which the screen fits the display.
int initial_scale() {
  SDL_Rect usable;
  // Without usable bounds the unscaled size is the fallback. An area of 1920 x 1080 has room for
  // 1280 x 960 and gives 2; 1366 x 768 is too low and gives 1.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const bool fits_twice = usable.w >= 2 * SdlWindow::kScreenWidth &&
                          usable.h >= 2 * SdlWindow::kScreenHeight;
  return fits_twice ? 2 : 1;
}

// Other buttons give 0, which leaves the mask as it is whether set or cleared.
uint16_t button_bit(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return machine::MouseDriver::kButtonLeft;
    case SDL_BUTTON_RIGHT:
      return machine::MouseDriver::kButtonRight;
    case SDL_BUTTON_MIDDLE:
      return machine::MouseDriver::kButtonMiddle;
    default:
      return 0;
  }
}

InputEvent left_ctrl(bool down) { return {InputEvent::Kind::kLeftCtrl, down ? 1 : 0}; }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(InputQueue& input) {
  const int scale = initial_scale();
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                       kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   kScreenWidth, kScreenHeight)
               : nullptr;
  // A failed step leaves null for the steps after it, so this one test covers all three.
  if (!texture) {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    return nullptr;
  }
  // Whole-factor scaling; the rest of a resized window stays black. Mouse
  // positions in events arrive in screen pixels through the same mapping.
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return std::unique_ptr<SdlWindow>(new SdlWindow(input, window, renderer, texture));
}

SdlWindow::SdlWindow(InputQueue& input, SDL_Window* window, SDL_Renderer* renderer,
                     SDL_Texture* texture)
    : input_(input),
      window_(window),
      renderer_(renderer),
      texture_(texture),
      pixels_(static_cast<size_t>(kScreenWidth) * kScreenHeight) {}

// The texture belongs to the renderer and the renderer to the window, so they go in that order.
SdlWindow::~SdlWindow() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      input_.push(left_ctrl(true));
      input_.push({InputEvent::Kind::kKey, kQuitKey});
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The key-up goes elsewhere once the focus is gone, so the key would otherwise seem
          // held.
          input_.push(left_ctrl(false));
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          // The frame is drawn again even if unchanged.
          redraw_ = true;
          break;
        default:
          break;
      }
      return;
    case SDL_MOUSEMOTION:
      move_mouse(e.motion.x, e.motion.y);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const uint16_t bit = button_bit(e.button.button);
      // The queue entry carries the whole state, so the mask keeps the buttons already held: right
      // pressed while left is down gives 1 | 2 = 3.
      buttons_ = e.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
      // The position is queued ahead of the buttons, so the press takes effect where it happened.
      move_mouse(e.button.x, e.button.y);
      input_.push({InputEvent::Kind::kButtons, buttons_});
      return;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = e.key.keysym.sym;
      // A new press clears a suppression whose text event never came; it would swallow a later
      // character.
      suppress_text_ = false;
      if (sym == SDLK_LCTRL) {
        input_.push(left_ctrl(true));
      } else if (toggles_scroll_lock(sym)) {
        // Auto-repeat would flip the state again and again while the key is held.
        if (!e.key.repeat) input_.push({InputEvent::Kind::kScrollLockToggle});
      } else if (auto code = key_code_for(sym, e.key.keysym.mod)) {
        input_.push({InputEvent::Kind::kKey, *code});
        // Alt with a letter may also type the letter as text.
        suppress_text_ = sym >= 0x20 && sym < 0x80;
      }
      return;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_LCTRL) input_.push(left_ctrl(false));
      return;
    case SDL_TEXTINPUT:
      if (suppress_text_) {
        suppress_text_ = false;
        return;
      }
      for (int code : text_key_codes(e.text.text)) input_.push({InputEvent::Kind::kKey, code});
      return;
    default:
      return;
  }
}

// A position outside the screen lands on its nearest edge: x = -5 becomes 0, x = 700 becomes 639.
void SdlWindow::move_mouse(int x, int y) {
  input_.push({InputEvent::Kind::kMouseMove, std::clamp(x, 0, kScreenWidth - 1),
               std::clamp(y, 0, kScreenHeight - 1)});
}

void SdlWindow::present(FrameExchange& frames, uint64_t heard) {
  // A new frame wins over a redraw. Before the first frame a redraw request stays set and nothing
  // is drawn.
  if (frames.take(frame_, heard)) {
    have_frame_ = true;
  } else if (!(redraw_ && have_frame_)) {
    return;
  }
  redraw_ = false;
  compose_frame(frame_, pixels_.data());
  // The pitch is in bytes: 640 pixels of 4 bytes make 2560 per row.
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kScreenWidth * sizeof(uint32_t));
  // The clear also blackens the bars, which the copy does not cover.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  ++frames_presented_;
}

}  // namespace host::sdl
