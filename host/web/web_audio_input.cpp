/*
 * Forwards capture starts and stops to the page, and passes its blocks and answers on, bumping the
 * wake-up after each so a sleeping read looks again.
 */
#include "host/web/web_audio_input.h"

#include <emscripten/threading.h>

namespace host::web {

void WebAudioInput::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  // The gate has the new session number before the page can answer for it.
  if (active) gate_.start_session(++sessions_);
  MAIN_THREAD_ASYNC_EM_ASM({ if (Module.zirpenCapture) Module.zirpenCapture($0, $1); },
                           active ? 1 : 0, sessions_);
  if (active) rate_hz_ = gate_.await_session_rate(rate_hz_);
}

void WebAudioInput::push(const float* frames, size_t count) {
  buffer_.push(frames, count);
  wakeup_.bump();
}

void WebAudioInput::asking(uint32_t session, bool asking) {
  gate_.session_asking(session, asking);
  wakeup_.bump();
}

void WebAudioInput::failed(uint32_t session) {
  gate_.session_failed(session);
  wakeup_.bump();
}

}  // namespace host::web
