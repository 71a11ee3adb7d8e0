/*
 * Fills a local command table, wraps the entries that change the recording, and only then
 * publishes the result in the global `commands`. Entries start out null and record_changes skips
 * null ones, so binding has to come before wrapping.
 */
#include "shell/bind_commands.h"

#include "effects/effect_commands.h"
#include "screen/help.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/waveform.h"
#include "shell/change_recording.h"
#include "shell/command_table.h"
#include "shell/startup.h"
#include "shell/undo_commands.h"
#include "sound/mixer_driver.h"
#include "sound/sound_dialogs.h"
#include "sound/transfer_commands.h"
#include "files/file_commands.h"

void bind_commands() {
  CommandTable t;
  t.Abspielen = Abspielen;
  t.Digital = Digital;
  t.Oszi = Oszi;
  // The panel passes its button state to the device dialog; it has no use
  // for it.
  t.SoundConfig = [](uint16_t) { SoundConfig(); };
  t.FilterMenue = FilterMenue;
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
  t.Rueckgaengig = Rueckgaengig;
  t.Wiederholen = Wiederholen;
  // The changing commands keep what they alter in the undo history.
  record_changes(t);
  // Copied after the wrapping because record_changes edits only t; copied earlier, the global
  // table would hold the bare commands and what they alter would miss the undo history.
  commands = t;
  // SetAuss plays a slot through this pointer, not through the table, so replacing
  // commands.Abspielen later leaves slot playback as it is.
  SlotAbspielen = Abspielen;
}
