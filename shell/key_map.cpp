/*
 * Turns a key code into an editor command. key_command searches a constant table sorted by code
 * and calls the action stored there, which runs its commands through the shared command table or
 * calls a view helper. Actions take no arguments; the ranges they pass on come from globals that
 * hold the selection, the recording and the buffers.
 */
#include "shell/key_map.h"

#include <algorithm>
#include <iterator>

#include "shell/command_table.h"
#include "store/settings.h"
#include "shell/view_commands.h"
#include "store/buffers.h"

namespace {

// The whole recording and the selection, as the keys pass them.
#define ALL 0u, VOClast
// Expands to two arguments, so one name fills the start and end of a command's range. The actions
// capture nothing, so the globals are read at each key press, not when the table is built.
#define SEL Auss0, Auss1

// A Repeat value other than 1 leads to 1, so from 0 the first press passes 1 and not 2.
void toggle_repeat() {
  run(commands.SetRepeat, Repeat == 1 ? 2 : 1);
  run(commands.PARAdisp);
}

// Picks a mode directly, where the switch in the right-hand panel area steps from 0 to 1 to 2 and
// back to 0.
void set_trace(uint8_t mode) {
  BigOszi = mode;
  run(commands.PARAdisp);
}

// Codes must stay ascending and unique, because key_command finds them by binary search and an
// entry out of place can become unreachable. Ranges up to VOClength span the whole edit buffer,
// those up to VOClast end with the recording.
constexpr KeyBinding kKeys[] = {
    {0x08, [] { run(commands.Abspielen, BUFp, BUFp + BUFletzte); }},
    {0x09, [] { run(commands.Digital, SEL); }},
    {0x0D, [] { run(commands.Abspielen, VOCp + Auss0, VOCp + Auss1); }},
    {0x18, [] { show_level0(VOClength); }},
    {0x19, [] { run(commands.Wiederholen); }},
    {0x1A, [] { run(commands.Rueckgaengig); }},
    {0x20, [] { run(commands.Abspielen, VOCp, VOCp + VOClast); }},
    {0x21, [] { run(commands.Echo, ALL, 0, 0); }},
    {0x22, [] { run(commands.Hall, ALL); }},
    {0x24, [] { run(commands.AendLaut, ALL, 1); }},
    {0x25, [] { run(commands.AendLaut, ALL, 2); }},
    {0x31, [] { run(commands.Echo, SEL, 0, 0); }},
    {0x32, [] { run(commands.Hall, SEL); }},
    {0x34, [] { run(commands.AendLaut, SEL, 1); }},
    {0x35, [] { run(commands.AendLaut, SEL, 2); }},
    {0x41, [] { run(commands.Ausblenden, ALL, 1); }},
    {0x42, [] { run(commands.SetEinheit, 2); }},
    {0x43, [] { run(commands.PC_Amiga, ALL); }},
    {0x45, [] { run(commands.Einblenden, ALL, 1); }},
    {0x48, [] { run(commands.Hochpass, ALL); }},
    {0x4C, [] { run(commands.Loeschen, ALL); }},
    {0x4D, [] { run(commands.MaxLaut, ALL); }},
    {0x4F, [] { run(commands.Oszi, 2); }},
    {0x51, [] { run(commands.QuitPrg); }},
    {0x52, [] { run(commands.Rueckw, ALL, 1); }},
    {0x53, [] { run(commands.SetTon, 2); }},
    {0x54, [] { run(commands.Tiefpass, ALL); }},
    {0x55, [] { run(commands.EnhHigh, ALL); }},
    {0x58, [] { show_level0(VOClast); }},
    {0x5A, [] { run(commands.Rauschfilter, ALL); }},
    {0x61, [] { run(commands.Ausblenden, SEL, 1); }},
    {0x62, [] { run(commands.SetEinheit, 1); }},
    {0x63, [] { run(commands.PC_Amiga, SEL); }},
    {0x65, [] { run(commands.Einblenden, SEL, 1); }},
    {0x68, [] { run(commands.Hochpass, SEL); }},
    {0x6C, [] { run(commands.Loeschen, SEL); }},
    {0x6D, [] { run(commands.MaxLaut, SEL); }},
    {0x6F, [] { run(commands.Oszi, 1); }},
    {0x72, [] { run(commands.Rueckw, SEL, 1); }},
    {0x73, [] { run(commands.SetTon, 1); }},
    {0x74, [] { run(commands.Tiefpass, SEL); }},
    {0x75, [] { run(commands.EnhHigh, SEL); }},
    {0x78, [] { run(commands.ZoomOut); }},
    {0x79, [] { run(commands.ZoomIn); }},
    {0x7A, [] { run(commands.Rauschfilter, SEL); }},
    {0x10F, [] { run(commands.Digital, 0u, VOClength); }},
    {0x13B, [] { run(commands.Hilfe); }},
    {0x13C, [] { set_trace(0); }},
    {0x13D, [] { set_trace(1); }},
    {0x13E, [] { set_trace(2); }},
    {0x13F, [] { toggle_repeat(); }},
    {0x140, [] { run(commands.Ausschneiden, 1); }},
    {0x141, [] { run(commands.Einsetzen, 1); }},
    {0x142, [] { run(commands.Ersetzen, 1); }},
    {0x143, [] { run(commands.Speichern, SEL); }},
    {0x144, [] { run(commands.Laden, 1); }},
    {0x147, [] {
       // A plain assignment draws nothing, so the panel redraw has to follow it.
       PlaySpeed = defPlaySpeed;
       run(commands.PARAdisp);
     }},
    {0x14B, [] { speed_up(100, 100000); }},
    {0x14D, [] { speed_down(100); }},
    {0x159, [] { run(commands.Ausschneiden, 2); }},
    {0x15A, [] { run(commands.Einsetzen, 2); }},
    {0x15B, [] { run(commands.Ersetzen, 2); }},
    {0x15C, [] { run(commands.Speichern, ALL); }},
    {0x15D, [] { run(commands.Laden, 2); }},
    {0x173, [] { speed_up(1000, 100000); }},
    {0x174, [] { speed_down(1000); }},
    {0x185, [] { run(commands.slow, Auss0, VOClast, 2); }},
    {0x186, [] { run(commands.fast, SEL, 2); }},
    {0x187, [] { run(commands.slow, ALL, 2); }},
    {0x188, [] { run(commands.fast, ALL, 2); }},
};

#undef ALL
#undef SEL

}  // namespace

std::span<const KeyBinding> key_bindings() { return kKeys; }

void key_command(int code) {
  // Finds the first entry not below the wanted code. For 0x23 that is 0x24, so the equality test
  // fails and nothing runs.
  auto it = std::lower_bound(std::begin(kKeys), std::end(kKeys), code,
                             [](const KeyBinding& k, int c) { return k.code < c; });
  // The end test comes first because a code above 0x188 yields the end iterator, which must not be
  // dereferenced.
  if (it != std::end(kKeys) && it->code == code) it->action();
}
