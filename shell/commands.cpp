/*
 * Binds the editor's functions directly into a local table, without undo wrappers, and copies it
 * to the global `commands` at the end. Entries not named here, Rueckgaengig and Wiederholen among
 * them, stay null, and run() skips them.
 */
#include "shell/commands.h"

#include "effects/commands.h"
#include "screen/help.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/waveform.h"
#include "shell/startup.h"
#include "sound/mixer.h"
#include "store/files.h"



void bind_commands() {
  CommandTable t;
  // Playback, recording, the oscilloscope and the sound dialogs are not part
  // of this editor yet: their keys and panel fields stay without a command.
  t.SetMixPort = SetMixPort;

  t.Laden = Laden;
  t.Speichern = Speichern;

  t.Ausschneiden = Ausschneiden;
  t.Einsetzen = Einsetzen;
  t.Ersetzen = Ersetzen;
  t.Loeschen = Loeschen;
  t.AendLaut = AendLaut;
  t.Ausblenden = Ausblenden;
  t.Einblenden = Einblenden;
  t.MaxLaut = MaxLaut;
  t.Rueckw = Rueckw;
  t.PC_Amiga = PC_Amiga;
  t.Hochpass = Hochpass;
  t.EnhHigh = EnhHigh;
  t.Tiefpass = Tiefpass;
  t.Rauschfilter = Rauschfilter;
  t.Echo = Echo;
  t.Hall = Hall;
  t.Robotize = Robotize;
  t.slow = slow;
  t.fast = fast;

  t.VOCdisp = VOCdisp;
  t.PARAdisp = PARAdisp;
  t.AendAusschnitt = AendAusschnitt;
  t.SetAuss = SetAuss;
  t.ZoomIn = ZoomIn;
  t.ZoomOut = ZoomOut;
  t.SetTon = SetTon;
  t.SetEinheit = SetEinheit;
  t.SetMix = SetMix;
  t.SetRepeat = SetRepeat;
  t.DispRegler = DispRegler;
  t.Hilfe = Hilfe;

  t.QuitPrg = QuitPrg;
  t.mouse_now = mouse_now;
  t.mouse_ = mouse_;
  // Overwrites the whole table, so an entry put into `commands` before this call, such as a test's
  // recorder, is lost; replacements have to come afterwards.
  commands = t;
}
