/*
 * Moves volumes and settings between the program's globals and the mixer, selecting each register
 * through the index port before touching the data port. SB_add_base() must follow a successful
 * probe first: SB_found() is already true while the mixer ports still hold bare offsets.
 */
#include "sound/mixer_driver.h"

#include "machine/pc.h"
#include "store/settings.h"
#include "sound/dsp_driver.h"

namespace {

// A left and a right level 0-15 packed into one register byte.
uint8_t pair(int32_t left, int32_t right) {
  // Left 12 and right 5 give 0xC5; nothing is masked, so a right level of 16 would carry into the
  // left half.
  return static_cast<uint8_t>(static_cast<uint32_t>(left) * 16 + static_cast<uint32_t>(right));
}

}  // namespace

uint8_t GetMixPort(uint8_t reg) {
  if (!SB_found()) return 0xFF;
  pc::out(static_cast<uint16_t>(SB_MIX_REG_Port), reg);
  return pc::in(static_cast<uint16_t>(SB_MIX_DATA_Port));
}

void SetMixPort(uint8_t reg, uint8_t value) {
  if (!SB_found()) return;
  pc::out(static_cast<uint16_t>(SB_MIX_REG_Port), reg);
  pc::out(static_cast<uint16_t>(SB_MIX_DATA_Port), value);
}

void SetVOL(uint8_t fromCard) {
  // Without a found card each read gives 0xFF, so the levels become 15 and MicVOL 30.
  if (fromCard) {
    // The master's right side comes from the slider's register, its left
    // side from the full register.
    MasterVOLr = GetMixPort(kMixMasterSlider) & 15;
    MasterVOLl = GetMixPort(kMixMaster) / 16;
    const uint8_t voc = GetMixPort(kMixVoc);
    VOCVOLr = voc & 15;
    VOCVOLl = voc / 16;
    const uint8_t line = GetMixPort(kMixLine);
    LineVOLr = line & 15;
    LineVOLl = line / 16;
    CDVOL = GetMixPort(kMixCd) & 15;
    MicVOL = (GetMixPort(kMixMic) & 15) * 2;
    ADC = GetMixPort(kMixInput);
    ADC1 = GetMixPort(kMixOutput);
    return;
  }
  SetMixPort(kMixMaster, pair(MasterVOLl, MasterVOLr));
  SetMixPort(kMixVoc, pair(VOCVOLl, VOCVOLr));
  SetMixPort(kMixLine, pair(LineVOLl, LineVOLr));
  SetMixPort(kMixCd, pair(CDVOL, CDVOL));
  // Halving drops an odd level's lowest bit: 7 goes out as 3, which loads as 6.
  SetMixPort(kMixMic, static_cast<uint8_t>(MicVOL / 2));
  SetMixPort(kMixInput, static_cast<uint8_t>(ADC));
  SetMixPort(kMixOutput, static_cast<uint8_t>(ADC1));
}
