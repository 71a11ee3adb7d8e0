// Video mode, display refresh, VGA detection and the DAC palette registers.
#include "screen/video.h"

#include "machine/pc.h"

void GraphMode(uint8_t mode) { pc::bios_set_mode(mode); }

void Monitor_(uint8_t on) { pc::bios_display_refresh(on != 0); }

// Display combination code 7 (analogue mono) or 8 (analogue colour) in BL
// means a VGA.
int VGA() {
  const uint8_t code = pc::bios_display_combination();
  return code == 7 || code == 8 ? 1 : 0;
}

void setPal(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  pc::out(0x3C8, index);
  pc::out(0x3C9, red);
  pc::out(0x3C9, green);
  pc::out(0x3C9, blue);
}
