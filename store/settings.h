// Settings read from zirpen.ini at start-up and changed later only by the
// commands that own them. reset_settings() restores the start values.
#pragma once

#include <cstdint>

extern uint8_t Repeat;     // repeat mode of playback
extern uint8_t Ton;        // sound output while recording and monitoring
extern uint8_t Sek;        // panel shows positions as time (1) or samples (0)
extern uint8_t Stereo;     // stereo playback
extern int32_t Pal;        // colour preset
extern int32_t VOCVOLr, VOCVOLl, LineVOLr, LineVOLl, MicVOL, CDVOL, MasterVOLr, MasterVOLl;
extern uint32_t ADC;       // mixer input-setting register 0x0C value
extern uint32_t ADC1;      // mixer output-setting register 0x0E value
extern uint32_t SETVOL;    // 1: take the volumes from the mixer at start-up
extern char DIRMaske[68];  // file mask of the file selector
extern uint8_t BigOszi;    // trace size: 0 small, 1 large, 2 off
extern char INSoundCard[28];
extern char OUTSoundCard[28];
extern uint32_t ADPort;    // port of the A/D converter
extern uint32_t DAPort;    // port of the D/A converter
extern int8_t INsound;     // input device code (-1 not recognised)
extern int8_t OUTsound;    // output device code

void reset_settings();
