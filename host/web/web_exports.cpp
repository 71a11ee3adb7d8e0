/*
 * The page's C entry points into the running host: key, mouse and focus events become queued
 * input, frames go out as canvas bytes, and captured sound comes in. Frames and capture blocks
 * pass through static buffers that later calls reuse, so the page must finish with a returned
 * pointer before asking again. For capture it calls web_capture_block, fills that memory, then
 * calls web_capture_push.
 */
#include "host/web/web_exports.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/web/web_figures.h"
#include "host/web/web_keys.h"
#include "host/web/web_session.h"

using host::sdl::InputEvent;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

host::web::WebHost& web_host() { return host::web::session_host(); }

void push(const InputEvent& e) { web_host().input().push(e); }

// The main thread's frame and its pixels.
host::sdl::Frame shown;
std::vector<uint32_t> composed(kWidth * kHeight);
std::vector<uint8_t> rgba(kWidth * kHeight * 4);
// The main thread's block of captured frames.
std::vector<float> capture_block;

// The frame as RGBA bytes for the canvas.
const uint8_t* to_rgba(const host::sdl::Frame& frame) {
  host::sdl::compose_frame(frame, composed.data());
  for (size_t i = 0; i < composed.size(); ++i) {
    const uint32_t p = composed[i];
    // The pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x00AA5500
    // becomes the bytes AA 55 00 FF.
    rgba[4 * i] = static_cast<uint8_t>(p >> 16);
    rgba[4 * i + 1] = static_cast<uint8_t>(p >> 8);
    rgba[4 * i + 2] = static_cast<uint8_t>(p);
    rgba[4 * i + 3] = 255;
  }
  return rgba.data();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int web_key_down(const char* key, const char* code, int mods) {
  using host::web::KeyPress;
  // The bits of mods add up: 5 is shift with alt.
  const KeyPress press = host::web::key_down(
      key, code, {.shift = (mods & 1) != 0, .ctrl = (mods & 2) != 0, .alt = (mods & 4) != 0});
  switch (press.kind) {
    case KeyPress::Kind::kNone:
      return 0;
    case KeyPress::Kind::kLeftCtrl:
      push({InputEvent::Kind::kLeftCtrl, 1});
      return 1;
    case KeyPress::Kind::kScrollLock:
      push({InputEvent::Kind::kScrollLockToggle});
      return 1;
    case KeyPress::Kind::kCodes:
      for (int c : press.codes) push({InputEvent::Kind::kKey, c});
      return 1;
  }
  return 0;
}

EMSCRIPTEN_KEEPALIVE void web_key_up(const char* code) {
  // Other keys are complete once pressed; left Ctrl is a held state and needs its release.
  if (std::string_view(code) == "ControlLeft") push({InputEvent::Kind::kLeftCtrl, 0});
}

EMSCRIPTEN_KEEPALIVE void web_mouse_move(int x, int y) {
  // Positions outside the screen stick to its edge: x 700 becomes 639, and -3 becomes 0.
  push({InputEvent::Kind::kMouseMove, std::clamp(x, 0, kWidth - 1),
        std::clamp(y, 0, kHeight - 1)});
}

EMSCRIPTEN_KEEPALIVE void web_mouse_buttons(int mask) {
  push({InputEvent::Kind::kButtons, mask & 7});
}

// A key released while the page lacks focus may send no event, which would leave Ctrl held.
EMSCRIPTEN_KEEPALIVE void web_blur() { push({InputEvent::Kind::kLeftCtrl, 0}); }

EMSCRIPTEN_KEEPALIVE const uint8_t* web_take_frame() {
  host::web::WebHost& host = web_host();
  // Null means nothing new is due, and shown keeps the previous picture.
  if (!host.frames().take(shown, host.heard_frames())) return nullptr;
  return to_rgba(shown);
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_shown_frame_without_pointer() {
  // The pointer is hidden in a copy, so shown stays intact, but the pixels overwrite those
  // web_take_frame returned.
  host::sdl::Frame plain = shown;
  plain.cursor_visible = false;
  return to_rgba(plain);
}

EMSCRIPTEN_KEEPALIVE uintptr_t web_sound_ring() {
  return reinterpret_cast<uintptr_t>(web_host().output().ring());
}

EMSCRIPTEN_KEEPALIVE uintptr_t web_wakeup_word() {
  return reinterpret_cast<uintptr_t>(web_host().wakeup().counter());
}

EMSCRIPTEN_KEEPALIVE int web_sound_rate() { return host::web::WebAudioOutput::kRateHz; }

EMSCRIPTEN_KEEPALIVE float* web_capture_block(int count) {
  // Growing the block can move it, so a pointer from an earlier call may be stale.
  capture_block.resize(static_cast<size_t>(std::max(count, 0)));
  return capture_block.data();
}

EMSCRIPTEN_KEEPALIVE void web_capture_push(int count) {
  // Never reads past the block: after a request for 128 frames, a push of 200 delivers 128.
  web_host().input_device().push(capture_block.data(),
                                 std::min(static_cast<size_t>(std::max(count, 0)), capture_block.size()));
}

EMSCRIPTEN_KEEPALIVE void web_capture_restart(int session, int rate) {
  web_host().input_device().restart(static_cast<uint32_t>(session),
                                    static_cast<uint32_t>(std::max(rate, 1)));
}

EMSCRIPTEN_KEEPALIVE void web_capture_asking(int session, int asking) {
  web_host().input_device().asking(static_cast<uint32_t>(session), asking != 0);
}

EMSCRIPTEN_KEEPALIVE void web_capture_failed(int session) {
  web_host().input_device().failed(static_cast<uint32_t>(session));
}

EMSCRIPTEN_KEEPALIVE double web_machine_ms() { return web_host().machine_ns_seen() / 1e6; }

EMSCRIPTEN_KEEPALIVE double web_slept_ms() { return host::web::slept_ns() / 1e6; }
}
