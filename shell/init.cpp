#include <algorithm>
#include <cstdio>
#include <cstring>

#include "machine/pc.h"
#include "screen/video.h"
#include "shell/config.h"
#include "shell/config_steps.h"
#include "store/settings.h"
#include "sound/mixer_driver.h"
#include "sound/dsp_driver.h"
#include "store/buffers.h"

namespace {

// Bound on both buffer sizes; 0 leaves them as read (see config.h).
uint32_t buffer_size_cap = 0;

void print_line(const char* text) {
  pc::console_write(text);
  pc::console_write("\n");
}

bool mouse_driver_present() {
  pc::MouseRegs regs;
  regs.ax = 0;
  return pc::mouse_call(regs).ax != 0;
}

// Resets the card, completes its ports and sets the mixer in the direction
// Set-Vol chose.
void set_up_sound_blaster() {
  if (SB_reset() != 1) {
    config_abort("SoundBlaster-Karte nicht vorhanden oder defekt, Programmabbruch !!",
                 kExitNoSoundBlaster);
  }
  SB_add_base();
  SetVOL(static_cast<uint8_t>(SETVOL));
}

void report_mixer() {
  pc::console_printf("Master-Volume links->%d, rechts->%d\n", MasterVOLl, MasterVOLr);
  pc::console_printf("VOC-Volume links->%d, rechts->%d\n", VOCVOLl, VOCVOLr);
  pc::console_printf("Line-In Volume links->%d, rechts->%d\n", LineVOLl, LineVOLr);
  pc::console_printf("Microphon-Volume ->%d\n", MicVOL);
  pc::console_printf("Compact-Disk Volume ->%d\n", CDVOL);
  pc::console_printf("ADC-Selector  ->%xhex\n", ADC);
  pc::console_printf("ADC1-Selector ->%xhex\n", ADC1);
}

}  // namespace

void set_buffer_size_cap(uint32_t bytes) { buffer_size_cap = bytes; }

void Init() {
  for (auto& slot : Auss) {
    slot[0] = 0;
    slot[1] = 10;
  }
  if (!mouse_driver_present()) {
    config_abort("Kein Maustreiber im System installiert, Programmabbruch !", kExitNoMouse);
  }
  if (!VGA()) config_abort("Keine VGA-Karte im System, Programmabbruch !", kExitNoVga);

  open_config();
  read_settings();

  // Sizes are checked before anything is allocated; a failed allocation
  // stops before any buffer is used.
  check_settings();
  if (buffer_size_cap != 0) {
    VOClength = std::min(VOClength, buffer_size_cap);
    BUFlength = std::min(BUFlength, buffer_size_cap);
  }
  init_selection_state();
  if (!allocate_buffers(VOClength, BUFlength)) {
    config_abort("Nicht genug Speicher f\x81r Edit- und Clip-Buffer, Programmabbruch !",
                 kExitOutOfMemory);
  }

  read_devices();
  if (std::strstr(INSoundCard, "SoundBlaster") || std::strstr(OUTSoundCard, "SoundBlaster")) {
    set_up_sound_blaster();
  }
  INsound = device_code(INSoundCard, "A/D");
  OUTsound = device_code(OUTSoundCard, "D/A");
  if (INsound == 4 || OUTsound == 4) {
    config_abort("Sorry, aber die AdLib Gold - SoundKarte wird noch nicht unterst\x81tzt !",
                 kExitAdLibGold);
  }
  close_config();
  if (INsound == -1) {
    config_abort("Falsche Angabe bei 'INSoundCard' in ZIRPEN.INI, Programmabbruch !",
                 kExitMissingKey);
  }
  if (OUTsound == -1) {
    config_abort("Falsche Angabe bei 'OUTSoundCard' in ZIRPEN.INI, Programmabbruch !",
                 kExitMissingKey);
  }
  if (INsound == 3 || OUTsound == 3) report_mixer();
  print_line("L\x94sche Edit-Buffer...");
  // The whole edit buffer becomes silence. The erase command would leave the
  // last four to seven samples of the buffer undefined and then redraw the
  // waveform and the panel, which in text mode would send the panel's values
  // to the console; the graphics screen is drawn from scratch right after, so
  // only the silence is written here.
  std::memset(VOCp, 0x7F, VOClength);
}
