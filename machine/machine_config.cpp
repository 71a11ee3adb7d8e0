// MachineConfig::from_environment: which devices the emulated PC has.
#include <cstdlib>
#include <string>
#include <string_view>

#include "machine/machine.h"

namespace machine {

namespace {
constexpr uint16_t kLowestSbBase = 0x210;
constexpr uint16_t kHighestSbBase = 0x260;

bool is_none(std::string_view value) {
  if (value.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if ((value[i] | 0x20) != "none"[i]) return false;
  }
  return true;
}

// "220" or "0x220": a base the card's jumpers allow (0x210 .. 0x260 in steps
// of 0x10), or nothing.
std::optional<uint16_t> parse_sb_base(std::string_view value) {
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
    value.remove_prefix(2);
  if (value.empty() || value.size() > 4) return std::nullopt;
  unsigned base = 0;
  for (char c : value) {
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
      digit = static_cast<unsigned>((c | 0x20) - 'a' + 10);
    } else {
      return std::nullopt;
    }
    base = base * 16 + digit;
  }
  if (base < kLowestSbBase || base > kHighestSbBase || base % 0x10 != 0) return std::nullopt;
  return static_cast<uint16_t>(base);
}

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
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
  return config;
}

}  // namespace machine
