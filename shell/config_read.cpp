#include <cstdio>
#include <cstring>

#include "machine/pc.h"
#include "shell/config.h"
#include "shell/config_steps.h"
#include "store/settings.h"
#include "store/buffers.h"
#include "store/sample_rate.h"
#include "store/undo_history.h"

namespace {

constexpr const char* kConfigFileName = "zirpen.ini";

// The configuration file, open only while Init reads it.
FILE* config_file = nullptr;

// The general word buffer: 7 characters and the terminator.
char word[8];

bool contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// A key whose value is one word; false when the key is not in the file.
bool find_word(FILE* stream, const char* key) {
  if (!search(stream, key)) return false;
  read_word(stream, word, sizeof word);
  return true;
}

// A "yes" switch: set to 1 when the word contains "yes".
void read_switch(FILE* stream, const char* key, uint8_t* flag) {
  if (find_word(stream, key) && contains(word, "yes")) *flag = 1;
}

// A decimal value kept as a signed 32-bit number (low 32 bits).
void read_int(FILE* stream, const char* key, int32_t* target) {
  int64_t value;
  if (search(stream, key) && read_decimal(stream, &value)) {
    *target = static_cast<int32_t>(static_cast<uint32_t>(value));
  }
}

// A decimal size or rate: values that do not fit 32 bits are kept as all
// ones so the checks before allocation refuse them.
bool read_unsigned(FILE* stream, const char* key, uint32_t* target) {
  if (!search(stream, key)) return false;
  int64_t value;
  if (read_decimal(stream, &value)) {
    *target = value < 0 || value > int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(value);
  }
  return true;
}

// The whole word occurs inside the given text ("on" for "on", "o", "n").
bool word_inside(const char* text) { return std::strstr(text, word) != nullptr; }

void read_filters(FILE* stream) {
  if (find_word(stream, "ADC-Channel")) {
    if (contains(word, "Micro")) ADC = 0x11;
    if (contains(word, "CD")) ADC = 0x13;
    if (contains(word, "Line-In")) ADC = 0x17;
  }
  // Bit 0x20 set turns a filter off; bit 0x08 selects the high input band.
  if (find_word(stream, "Rec-Filter")) {
    if (word_inside("on"))
      ADC &= ~0x20u;
    else
      ADC |= 0x20u;
  }
  if (find_word(stream, "Play-Filter")) {
    if (word_inside("on"))
      ADC1 &= ~0x20u;
    else
      ADC1 |= 0x20u;
  }
  if (find_word(stream, "Rec-Freq")) {
    if (word_inside("high"))
      ADC |= 0x08u;
    else
      ADC &= ~0x08u;
  }
}

void read_oszi(FILE* stream) {
  if (!find_word(stream, "Oszi")) return;
  if (contains(word, "aus")) {
    BigOszi = 2;
  } else if (contains(word, "klein")) {
    BigOszi = 0;
  } else if (contains(word, "gro\xE1") || contains(word, "gross")) {
    BigOszi = 1;
  } else {
    char message[96];
    std::snprintf(message, sizeof message,
                  "Angabe '%s' als Oszi-Wert falsch (muss aus,klein oder gro\xE1 sein).", word);
    config_abort(message, kExitBadOszi);
  }
}

// The undo budget in MiB: 0 (or less) switches undo off; a value that
// cannot be read keeps the default, as with the other optional numbers.
void read_undo_size(FILE* stream) {
  int64_t mib;
  if (search(stream, "UndoSize") && read_decimal(stream, &mib)) set_undo_size_mib(mib);
}

}  // namespace

void open_config() {
  config_file = std::fopen(kConfigFileName, "r");
  if (!config_file) {
    config_abort(
        "ZIRPEN.INI kann nicht ge\x94"
        "ffnet werden, Programmabbruch !",
        kExitNoConfigFile);
  }
}

void close_config() {
  if (config_file) std::fclose(config_file);
  config_file = nullptr;
}

void config_abort(const char* message, int code) {
  pc::console_write(message);
  pc::console_write("\n");
  close_config();
  pc::exit(code);
}

void config_missing(const char* key, int code) {
  char message[96];
  std::snprintf(message, sizeof message,
                "Angabe '%s=' in ZIRPEN.INI nicht gefunden, Programmabbruch !", key);
  config_abort(message, code);
}

void config_invalid(const char* key, int code) {
  char message[96];
  std::snprintf(message, sizeof message,
                "Angabe '%s=' in ZIRPEN.INI ung\x81ltig, Programmabbruch !", key);
  config_abort(message, code);
}

void read_settings() {
  FILE* stream = config_file;
  read_switch(stream, "Repeat", &Repeat);
  read_switch(stream, "SoundOutput", &Ton);
  read_unsigned(stream, "SampleRate", &PlaySpeed);
  read_switch(stream, "TimeDisplay", &Sek);
  read_switch(stream, "Stereo", &Stereo);
  if (!read_unsigned(stream, "EditSize", &VOClength)) config_missing("EditSize", kExitEditSize);
  if (!read_unsigned(stream, "BufferSize", &BUFlength)) {
    config_missing("BufferSize", kExitMissingKey);
  }
  read_int(stream, "Palette", &Pal);
  read_int(stream, "VOC-Volume/right", &VOCVOLr);
  read_int(stream, "VOC-Volume/left", &VOCVOLl);
  read_int(stream, "LineInVolume/right", &LineVOLr);
  read_int(stream, "LineInVolume/left", &LineVOLl);
  read_int(stream, "Micro-Volume", &MicVOL);
  read_int(stream, "CD-Volume", &CDVOL);
  read_int(stream, "Master-Volume/right", &MasterVOLr);
  read_int(stream, "Master-Volume/left", &MasterVOLl);
  read_filters(stream);
  SETVOL = 0;
  if (find_word(stream, "Set-Vol")) {
    pc::console_printf("Set-Vol=%s\n", word);
    SETVOL = contains(word, "auto") ? 1 : 0;
  }
  if (!search(stream, "FileMask")) config_missing("FileMask", kExitMissingKey);
  read_word(stream, DIRMaske, sizeof DIRMaske);
  read_oszi(stream);
  read_undo_size(stream);
}

void check_settings() {
  if (VOClength == 0 || VOClength > kMaxBufferSize) config_invalid("EditSize", kExitEditSize);
  if (BUFlength == 0 || BUFlength > kMaxBufferSize) config_invalid("BufferSize", kExitMissingKey);
  if (!sample_rate_usable(PlaySpeed)) config_invalid("SampleRate", kExitMissingKey);
}

void read_devices() {
  FILE* stream = config_file;
  if (!search(stream, "INSoundCard")) config_missing("INSoundCard", kExitMissingKey);
  read_word(stream, INSoundCard, sizeof INSoundCard);
  if (!search(stream, "OUTSoundCard")) config_missing("OUTSoundCard", kExitMissingKey);
  read_word(stream, OUTSoundCard, sizeof OUTSoundCard);
  if (search(stream, "INPortAdress")) {
    read_hex(stream, &ADPort);
  } else if (contains(INSoundCard, "A/D")) {
    config_missing("INPortAdress", kExitMissingKey);
  }
  if (search(stream, "OUTPortAdress")) {
    read_hex(stream, &DAPort);
  } else if (contains(OUTSoundCard, "D/A")) {
    config_missing("OUTPortAdress", kExitMissingKey);
  }
}

int8_t device_code(const char* name, const char* converter) {
  int8_t code = -1;
  if (contains(name, converter)) code = 1;
  if (contains(name, "SoundBlaster")) code = 2;
  if (contains(name, "SoundBlasterPro")) code = 3;
  if (contains(name, "AdLibGold")) code = 4;
  if (contains(name, "none")) code = 0;
  return code;
}
