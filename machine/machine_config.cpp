// MachineConfig::from_environment: which devices the emulated PC has.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "machine/machine.h"

namespace machine {

namespace {
constexpr uint16_t kLowestSbBase = 0x210;
constexpr uint16_t kHighestSbBase = 0x260;

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

bool is_none(std::string_view value) {
  if (value.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if ((value[i] | 0x20) != "none"[i]) return false;
  }
  return true;
}

// "300" or "0x300": a port number in hex, or nothing.
std::optional<uint16_t> parse_port(std::string_view value) {
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
    value.remove_prefix(2);
  if (value.empty() || value.size() > 4) return std::nullopt;
  unsigned port = 0;
  for (char c : value) {
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
      digit = static_cast<unsigned>((c | 0x20) - 'a' + 10);
    } else {
      return std::nullopt;
    }
    port = port * 16 + digit;
  }
  return static_cast<uint16_t>(port);
}

// A base the card's jumpers allow (0x210 .. 0x260 in steps of 0x10), or nothing.
std::optional<uint16_t> parse_sb_base(std::string_view value) {
  const std::optional<uint16_t> base = parse_port(value);
  if (!base || *base < kLowestSbBase || *base > kHighestSbBase || *base % 0x10 != 0) {
    return std::nullopt;
  }
  return base;
}

// A converter's port from its variable: unset keeps the default, "none"
// leaves the converter out, a value that is no port keeps the default and
// says so on standard error.
void read_converter_port(const char* name, std::optional<uint16_t>& port) {
  const std::string_view value = variable(name);
  if (value.empty()) return;
  if (is_none(value)) {
    port.reset();
  } else if (const std::optional<uint16_t> parsed = parse_port(value)) {
    port = parsed;
  } else {
    std::fprintf(stderr, "zirpen: %s=%.*s is no port (hex, 0x optional, or none); using 0x%x\n",
                 name, static_cast<int>(value.size()), value.data(), unsigned{port.value_or(0)});
  }
}

}  // namespace

MachineConfig MachineConfig::from_environment() {
  MachineConfig config;
  if (is_none(variable("ZIRPEN_MOUSE"))) config.has_mouse = false;
  if (is_none(variable("ZIRPEN_VGA"))) config.has_vga = false;
  const std::string_view sb = variable("ZIRPEN_SB");
  if (is_none(sb)) {
    config.sb_base.reset();
  } else if (const std::optional<uint16_t> base = parse_sb_base(sb)) {
    config.sb_base = base;
  }
  // Any other value leaves the card at its default base 0x220.
  read_converter_port("ZIRPEN_DA_PORT", config.da_port);
  read_converter_port("ZIRPEN_AD_PORT", config.ad_port);
  config.port_log_path = std::string(variable("ZIRPEN_PORT_LOG"));
  return config;
}

}  // namespace machine
