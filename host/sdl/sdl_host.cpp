#include "host/sdl/sdl_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/screen_image.h"
#include "host/sdl/sdl_keys.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_cursor.h"
#include "machine/mouse_driver.h"
#include "machine/vga/vga.h"

namespace host::sdl {
namespace {

constexpr const char* kTitle = "ZIRPEN V1.81";
constexpr int kQuitKey = 'Q';  // the program's key for quitting

// The largest whole factor up to 2 at which the screen fits the display.
int initial_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const bool fits_twice =
      usable.w >= 2 * SdlHost::kScreenWidth && usable.h >= 2 * SdlHost::kScreenHeight;
  return fits_twice ? 2 : 1;
}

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

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl: cannot start video: %s\n", SDL_GetError());
    return nullptr;
  }
  const int scale = initial_scale();
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                       kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   kScreenWidth, kScreenHeight)
               : nullptr;
  if (!texture) {
    std::fprintf(stderr, "sdl: cannot open window: %s\n", SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // Whole-factor scaling; the rest of a resized window stays black. Mouse
  // positions in events arrive in screen pixels through the same mapping.
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return std::unique_ptr<SdlHost>(new SdlHost(window, renderer, texture));
}

SdlHost::SdlHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : window_(window),
      renderer_(renderer),
      texture_(texture),
      start_(std::chrono::steady_clock::now()),
      shown_planes_(4 * kVisiblePlaneBytes),
      pixels_(static_cast<size_t>(kScreenWidth) * kScreenHeight) {}

SdlHost::~SdlHost() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

uint64_t SdlHost::now_ns() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now() - start_)
                                   .count());
}

void SdlHost::input_poll(machine::Machine& m, machine::InputPoll kind) {
  using machine::InputPoll;
  if (kind == InputPoll::kTimer || kind == InputPoll::kKeyboardFlags) {
    // Transfers read these in tight loops: look at the window only now and
    // then, and never sleep.
    const uint64_t now = now_ns();
    if (now - last_events_ns_ >= kEventIntervalNs) handle_events(m);
    present_if_due(m);
    return;
  }
  // The program waits for the user: look at the window every few
  // milliseconds and sleep in between unless something arrived.
  bool changed = false;
  if (now_ns() - last_events_ns_ >= kIdleEventIntervalNs) changed = handle_events(m);
  present_if_due(m);
  if (!changed) SDL_Delay(kIdleSleepMs);
}

void SdlHost::wait_for_key(machine::Machine& m) {
  handle_events(m);
  while (m.keyboard().empty()) {
    present_if_due(m);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(kFrameIntervalNs / 1'000'000))) {
      handle(m, e);
      handle_events(m);
    }
  }
}

void SdlHost::touched(machine::Machine& m) {
  const uint64_t now = now_ns();
  if (now - last_frame_ns_ < kFrameIntervalNs) return;
  // Keep the window answering while the program is busy.
  handle_events(m);
  present_if_due(m);
}

void SdlHost::console_out(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void SdlHost::exit_process(int code) {
  std::fflush(nullptr);
  SDL_Quit();
  std::_Exit(code);
}

bool SdlHost::handle_events(machine::Machine& m) {
  last_events_ns_ = now_ns();
  bool changed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) changed |= handle(m, e);
  return changed;
}

bool SdlHost::handle(machine::Machine& m, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      m.keyboard().push(kQuitKey);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        m.bios_data().set_left_ctrl(false);
      }
      // Exposed or resized: the next frame is drawn even if unchanged.
      shown_any_ = false;
      return false;
    case SDL_MOUSEMOTION:
      move_mouse(m, e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const uint16_t bit = button_bit(e.button.button);
      buttons_ = e.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
      move_mouse(m, e.button.x, e.button.y);
      m.mouse().set_buttons(buttons_);
      return true;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = e.key.keysym.sym;
      suppress_text_ = false;
      if (sym == SDLK_LCTRL) {
        m.bios_data().set_left_ctrl(true);
        return true;
      }
      if (toggles_scroll_lock(sym)) {
        if (!e.key.repeat) m.bios_data().set_scroll_lock(!m.bios_data().scroll_lock());
        return true;
      }
      if (auto code = key_code_for(sym, e.key.keysym.mod)) {
        m.keyboard().push(*code);
        // Alt with a letter may also type the letter as text.
        suppress_text_ = sym >= 0x20 && sym < 0x80;
        return true;
      }
      return false;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_LCTRL) {
        m.bios_data().set_left_ctrl(false);
        return true;
      }
      return false;
    case SDL_TEXTINPUT: {
      if (suppress_text_) {
        suppress_text_ = false;
        return false;
      }
      const std::vector<int> codes = text_key_codes(e.text.text);
      for (int code : codes) m.keyboard().push(code);
      return !codes.empty();
    }
    default:
      return false;
  }
}

void SdlHost::move_mouse(machine::Machine& m, int x, int y) {
  m.mouse().move_to(std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1));
}

void SdlHost::present_if_due(machine::Machine& m) {
  const uint64_t now = now_ns();
  if (now - last_frame_ns_ < kFrameIntervalNs) return;
  last_frame_ns_ = now;

  const machine::Vga& vga = m.vga();
  const machine::MouseDriver& mouse = m.mouse();
  const std::array<uint32_t, 16> palette = screen_palette(vga);
  bool same = shown_any_ && shown_refresh_ == vga.refresh_on() && shown_palette_ == palette &&
              shown_cursor_ == mouse.visible() && shown_cursor_x_ == mouse.x() &&
              shown_cursor_y_ == mouse.y();
  for (int p = 0; p < 4 && same; ++p) {
    same = std::memcmp(shown_planes_.data() + p * kVisiblePlaneBytes, vga.plane(p),
                       kVisiblePlaneBytes) == 0;
  }
  if (same) return;

  for (int p = 0; p < 4; ++p) {
    std::memcpy(shown_planes_.data() + p * kVisiblePlaneBytes, vga.plane(p), kVisiblePlaneBytes);
  }
  shown_palette_ = palette;
  shown_refresh_ = vga.refresh_on();
  shown_cursor_ = mouse.visible();
  shown_cursor_x_ = mouse.x();
  shown_cursor_y_ = mouse.y();
  shown_any_ = true;
  present();
  // The program gets a whole frame's time to run before the next one.
  last_frame_ns_ = now_ns();
}

void SdlHost::present() {
  if (shown_refresh_) {
    planes_to_pixels(shown_planes_.data(), shown_palette_, pixels_.data());
  } else {
    std::fill(pixels_.begin(), pixels_.end(), 0);
  }
  // The cursor belongs to the picture: it goes dark with the refresh too.
  if (shown_cursor_ && shown_refresh_) {
    using machine::MouseCursor;
    for (int cy = 0; cy < MouseCursor::kHeight; ++cy) {
      for (int cx = 0; cx < MouseCursor::kWidth; ++cx) {
        const int x = shown_cursor_x_ - MouseCursor::kHotX + cx;
        const int y = shown_cursor_y_ - MouseCursor::kHotY + cy;
        if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) continue;
        switch (MouseCursor::pixel(cx, cy)) {
          case machine::CursorPixel::kOutline:
            pixels_[y * kScreenWidth + x] = 0x000000;
            break;
          case machine::CursorPixel::kFill:
            pixels_[y * kScreenWidth + x] = 0xFFFFFF;
            break;
          case machine::CursorPixel::kTransparent:
            break;
        }
      }
    }
  }
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kScreenWidth * sizeof(uint32_t));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace host::sdl
