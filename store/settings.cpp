/*
 * Holds the settings as plain globals and gives them their start values, first through a static
 * initialiser and again whenever reset_settings() is called.
 */
#include "store/settings.h"

uint8_t Repeat;
uint8_t Ton;
uint8_t Sek;
uint8_t Stereo;
int32_t Pal;
int32_t VOCVOLr, VOCVOLl, LineVOLr, LineVOLl, MicVOL, CDVOL, MasterVOLr, MasterVOLl;
uint32_t ADC;
uint32_t ADC1;
uint32_t SETVOL;
char DIRMaske[68];
uint8_t BigOszi;
char INSoundCard[28];
char OUTSoundCard[28];
uint32_t ADPort;
uint32_t DAPort;
int8_t INsound;
int8_t OUTsound;

namespace {
// Static initialisation puts the start values in place before main runs.
const bool kInitialised = (reset_settings(), true);
}  // namespace

void reset_settings() {
  Repeat = Ton = Sek = Stereo = 0;
  Pal = 1;
  VOCVOLr = VOCVOLl = LineVOLr = LineVOLl = CDVOL = MasterVOLr = MasterVOLl = 15;
  MicVOL = 8;
  ADC = 0x11;
  ADC1 = 0x11;
  SETVOL = 0;
  // Ending the string at its first byte is enough to empty it; the bytes behind it keep their old
  // content.
  DIRMaske[0] = 0;
  BigOszi = 0;
  INSoundCard[0] = OUTSoundCard[0] = 0;
  ADPort = DAPort = 0;
  INsound = OUTsound = -1;
}
