// A command table whose every entry writes its name and arguments into a
// log, so the map tests can see which command a key or a click reaches and
// with which range. Pointer arguments are written as offsets into the edit
// buffer (VOCp+n) or the clipboard (BUFp+n).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/command_table.h"
#include "store/buffers.h"

namespace recorder {

inline std::vector<std::string> calls;
// Mouse states the recorded mouse_now hands out one by one; then all buttons up.
struct MouseState {
  uint16_t x, y, b;
};
inline std::deque<MouseState> mouse_script;

template <typename T>
std::string arg(T v) {
  if constexpr (std::is_pointer_v<T>) {
    const auto* p = reinterpret_cast<const uint8_t*>(v);
    if (p >= BUFp && p <= BUFp + BUFlength) return "BUFp+" + std::to_string(p - BUFp);
    return "VOCp+" + std::to_string(p - VOCp);
  } else {
    return std::to_string(static_cast<long long>(v));
  }
}

template <typename... A>
void log(const char* name, A... a) {
  std::string s = name;
  s += "(";
  bool first = true;
  ((s += (first ? "" : ","), s += arg(a), first = false), ...);
  s += ")";
  calls.push_back(s);
}

inline MouseState last_mouse{0, 0, 0};

// Hands out the next scripted state; once the script is used up, the last
// position with all buttons up.
inline uint16_t mouse_now(uint16_t* x, uint16_t* y, uint16_t* b) {
  if (mouse_script.empty()) {
    last_mouse.b = 0;
  } else {
    last_mouse = mouse_script.front();
    mouse_script.pop_front();
  }
  const MouseState& m = last_mouse;
  *x = m.x;
  *y = m.y;
  *b = m.b;
  return m.b;
}

#define ZIRPEN_RECORD(name) t.name = [](auto... a) { recorder::log(#name, a...); }

// Installs the recording table (all commands bound) and clears the log.
inline void install() {
  CommandTable t;
  ZIRPEN_RECORD(Abspielen);
  ZIRPEN_RECORD(Digital);
  ZIRPEN_RECORD(Oszi);
  ZIRPEN_RECORD(SoundConfig);
  ZIRPEN_RECORD(FilterMenue);
  ZIRPEN_RECORD(SetMixPort);
  ZIRPEN_RECORD(Laden);
  ZIRPEN_RECORD(Speichern);
  ZIRPEN_RECORD(Ausschneiden);
  ZIRPEN_RECORD(Einsetzen);
  ZIRPEN_RECORD(Ersetzen);
  ZIRPEN_RECORD(Loeschen);
  ZIRPEN_RECORD(AendLaut);
  ZIRPEN_RECORD(Ausblenden);
  ZIRPEN_RECORD(Einblenden);
  ZIRPEN_RECORD(MaxLaut);
  ZIRPEN_RECORD(Rueckw);
  ZIRPEN_RECORD(PC_Amiga);
  ZIRPEN_RECORD(Hochpass);
  ZIRPEN_RECORD(EnhHigh);
  ZIRPEN_RECORD(Tiefpass);
  ZIRPEN_RECORD(Rauschfilter);
  ZIRPEN_RECORD(Echo);
  ZIRPEN_RECORD(Hall);
  ZIRPEN_RECORD(Robotize);
  ZIRPEN_RECORD(slow);
  ZIRPEN_RECORD(fast);
  ZIRPEN_RECORD(VOCdisp);
  ZIRPEN_RECORD(PARAdisp);
  ZIRPEN_RECORD(AendAusschnitt);
  ZIRPEN_RECORD(SetAuss);
  ZIRPEN_RECORD(ZoomIn);
  ZIRPEN_RECORD(ZoomOut);
  ZIRPEN_RECORD(SetTon);
  ZIRPEN_RECORD(SetEinheit);
  ZIRPEN_RECORD(SetMix);
  ZIRPEN_RECORD(SetRepeat);
  ZIRPEN_RECORD(DispRegler);
  ZIRPEN_RECORD(Hilfe);
  ZIRPEN_RECORD(QuitPrg);
  ZIRPEN_RECORD(Rueckgaengig);
  ZIRPEN_RECORD(Wiederholen);
  t.mouse_now = recorder::mouse_now;
  ZIRPEN_RECORD(mouse_);
  commands = t;
  calls.clear();
  mouse_script.clear();
  last_mouse = {0, 0, 0};
}

#undef ZIRPEN_RECORD

}  // namespace recorder
