#include "sound/dsp_driver.h"

#include "machine/pc.h"
#include "store/settings.h"

uint32_t SB_Port;
uint32_t SB_RESET_Port;
uint32_t SB_READ_DATA_Port;
uint32_t SB_WRITE_COMM_Port;
uint32_t SB_DATA_AVAI_Port;
uint32_t SB_MIX_REG_Port;
uint32_t SB_MIX_DATA_Port;

namespace {

constexpr uint32_t kFirstBase = 0x210;
constexpr uint32_t kLastBase = 0x260;
constexpr uint32_t kBaseStep = 0x10;
// The reset line must stay high for at least 3 microseconds.
constexpr int kResetPulseLoops = 2000;
// Reads of the read-data port before a base counts as silent.
constexpr int kAnswerPolls = 15000;
constexpr uint8_t kResetAnswer = 0xAA;
// The DSP is ready within microseconds; the status waits give up after this
// many reads so a card that stops answering cannot hang the editor.
constexpr int kStatusPolls = 100000;

bool card_found = false;

const bool kInitialised = (reset_sound_blaster(), true);

uint16_t port(uint32_t global) { return static_cast<uint16_t>(global); }

// An empty counting loop the compiler must keep: the counter is volatile.
void reset_pulse_wait() {
  volatile int counter = 0;
  while (counter < kResetPulseLoops) counter = counter + 1;
}

}  // namespace

void SB_set_offsets() {
  SB_RESET_Port = 0x06;
  SB_READ_DATA_Port = 0x0A;
  SB_WRITE_COMM_Port = 0x0C;
  SB_DATA_AVAI_Port = 0x0E;
  SB_MIX_REG_Port = 0x04;
  SB_MIX_DATA_Port = 0x05;
}

void reset_sound_blaster() {
  (void)kInitialised;
  SB_Port = 0;
  SB_set_offsets();
  card_found = false;
}

uint32_t SB_reset() {
  SB_Port = kFirstBase;
  SB_READ_DATA_Port += kFirstBase;
  SB_RESET_Port += kFirstBase;
  for (;;) {
    pc::out(port(SB_RESET_Port), 1);
    reset_pulse_wait();
    pc::out(port(SB_RESET_Port), 0);
    for (int i = 0; i < kAnswerPolls; ++i) {
      if (pc::in(port(SB_READ_DATA_Port)) == kResetAnswer) {
        card_found = true;
        return 1;
      }
    }
    SB_Port += kBaseStep;
    SB_RESET_Port += kBaseStep;
    SB_READ_DATA_Port += kBaseStep;
    if (SB_Port > kLastBase) {
      card_found = false;
      return 0;
    }
  }
}

void SB_add_base() {
  SB_MIX_REG_Port += SB_Port;
  SB_MIX_DATA_Port += SB_Port;
  SB_WRITE_COMM_Port += SB_Port;
  SB_DATA_AVAI_Port += SB_Port;
}

bool SB_found() { return card_found; }

void SB_write(uint8_t value) {
  for (int i = 0; i < kStatusPolls && (pc::in(port(SB_WRITE_COMM_Port)) & 0x80); ++i) {
  }
  pc::out(port(SB_WRITE_COMM_Port), value);
}

void SB_speaker(uint8_t on) { SB_write(on ? 0xD1 : 0xD3); }

void speaker(uint8_t on) {
  if (is_blaster(INsound) || is_blaster(OUTsound)) SB_speaker(on);
}

void SB_out(uint8_t sample) {
  SB_write(0x10);
  SB_write(sample);
}

uint8_t SB_read_data() {
  for (int i = 0; i < kStatusPolls && !(pc::in(port(SB_DATA_AVAI_Port)) & 0x80); ++i) {
  }
  return pc::in(port(SB_READ_DATA_Port));
}

uint8_t SB_in() {
  SB_write(0x20);
  return SB_read_data();
}
