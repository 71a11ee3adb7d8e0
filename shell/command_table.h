// The commands the key and mouse maps can start, as one table of function
// pointers. bind_commands() (bind_commands.h) fills it with the editor's
// operations; a command that the editor does not have (yet) stays null and
// its key or panel field does nothing. Tests replace entries with recorders
// to see what the maps call.
#pragma once

#include <cstdint>

struct CommandTable {
  // Sound: playback, recording, oscilloscope, sound dialogs.
  void (*Abspielen)(uint8_t* first, uint8_t* end) = nullptr;
  void (*Digital)(uint32_t start, uint32_t end) = nullptr;
  void (*Oszi)(uint16_t mode) = nullptr;
  void (*SoundConfig)(uint16_t button) = nullptr;
  void (*FilterMenue)() = nullptr;
  void (*SetMixPort)(uint8_t reg, uint8_t value) = nullptr;

  // Files.
  void (*Laden)(uint8_t mode) = nullptr;
  void (*Speichern)(uint32_t start, uint32_t end) = nullptr;

  // Clipboard and effects.
  void (*Ausschneiden)(uint8_t button) = nullptr;
  void (*Einsetzen)(uint8_t button) = nullptr;
  void (*Ersetzen)(uint8_t button) = nullptr;
  void (*Loeschen)(uint32_t start, uint32_t end) = nullptr;
  void (*AendLaut)(uint32_t start, uint32_t end, uint8_t mode) = nullptr;
  void (*Ausblenden)(uint32_t start, uint32_t end, int32_t redraw) = nullptr;
  void (*Einblenden)(uint32_t start, uint32_t end, int32_t redraw) = nullptr;
  void (*MaxLaut)(uint32_t start, uint32_t end) = nullptr;
  void (*Rueckw)(uint32_t start, uint32_t end, int32_t mode) = nullptr;
  void (*PC_Amiga)(uint32_t start, uint32_t end) = nullptr;
  void (*Hochpass)(uint32_t start, uint32_t end) = nullptr;
  void (*EnhHigh)(uint32_t start, uint32_t end) = nullptr;
  void (*Tiefpass)(uint32_t start, uint32_t end) = nullptr;
  void (*Rauschfilter)(uint32_t start, uint32_t end) = nullptr;
  void (*Echo)(uint32_t start, uint32_t end, int32_t delay, int32_t passes) = nullptr;
  void (*Hall)(uint32_t start, uint32_t end) = nullptr;
  void (*Robotize)(uint32_t start, uint32_t end) = nullptr;
  void (*slow)(uint32_t start, uint32_t end, int32_t unused) = nullptr;
  void (*fast)(uint32_t start, uint32_t end, int32_t unused) = nullptr;

  // View.
  void (*VOCdisp)(uint32_t start, uint32_t end) = nullptr;
  void (*PARAdisp)() = nullptr;
  void (*AendAusschnitt)(uint16_t x, uint16_t y, uint16_t button) = nullptr;
  void (*SetAuss)(uint8_t slot, uint16_t button) = nullptr;
  void (*ZoomIn)() = nullptr;
  void (*ZoomOut)() = nullptr;
  void (*SetTon)(uint8_t t) = nullptr;
  void (*SetEinheit)(uint8_t u) = nullptr;
  void (*SetMix)(uint8_t m) = nullptr;
  void (*SetRepeat)(uint8_t r) = nullptr;
  void (*DispRegler)(uint16_t x, uint16_t y, uint16_t value, uint16_t erase,
                     uint16_t step) = nullptr;
  void (*Hilfe)() = nullptr;

  // Shell.
  void (*QuitPrg)() = nullptr;
  // Undo and redo of the changes to the recording (Ctrl-Z, Ctrl-Y).
  void (*Rueckgaengig)() = nullptr;
  void (*Wiederholen)() = nullptr;

  // Mouse reading, so the maps' waits for the release can be driven in tests.
  uint16_t (*mouse_now)(uint16_t* x, uint16_t* y, uint16_t* buttons) = nullptr;
  void (*mouse_)(uint8_t on) = nullptr;
};

extern CommandTable commands;

// Calls a command if it is bound.
template <typename... Params, typename... Args>
inline void run(void (*command)(Params...), Args... args) {
  if (command) command(static_cast<Params>(args)...);
}
