/*
 * Turns script text into a list of steps, line by line, and stops at the first malformed line. A
 * line is trimmed, split into words and matched on its first word; the helpers of a LineParser
 * made for that line check the arguments and note what fails. A step joins the script only when
 * nothing failed, so a script with an error still holds the good steps before it.
 */
#include "host/headless/script.h"

#include <cctype>
#include <cstdio>

#include "machine/utf8.h"
#include "machine/cp437.h"
#include "machine/key_codes.h"

namespace host {
namespace {

constexpr uint64_t kMaxKeyCode = 0x1FF;  // 0x100 + scan code
// One day, 86,400,000 ms; the limit for both `wait` and `at`.
constexpr uint64_t kMaxWaitMs = 24ull * 60 * 60 * 1000;

std::string hex(char32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(cp));
  return buffer;
}

// '\r' counts as blank, so lines that end in CR LF parse like those that end in LF.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits into blank-separated words; a word starting with '#' ends the line.
std::vector<std::string_view> words_of(std::string_view s) {
  // The words are views into s and are valid only as long as the text behind it.
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_blank(s[i])) ++i;
    // The '#' is looked at only where a word begins, so "a#b" stays one word.
    if (i >= s.size() || s[i] == '#') break;
    size_t start = i;
    while (i < s.size() && !is_blank(s[i])) ++i;
    words.push_back(s.substr(start, i - start));
  }
  return words;
}

struct LineParser {
  int line;
  std::optional<ScriptError> error;

  void fail(std::string message) {
    // The first failure wins: "mouse 900 900" reports the bad x, not the y.
    if (!error) error = ScriptError{line, std::move(message)};
  }

  std::optional<uint64_t> number(std::string_view word, uint64_t max, const char* what) {
    auto value = parse_number(word, max);
    // Callers may go on with 0 after a failure; the noted error keeps that step out of the script.
    if (!value) fail(std::string("bad ") + what + " '" + std::string(word) + "'");
    return value;
  }

  // One of two words for a flag step, e.g. down/up.
  std::optional<bool> choice(const std::vector<std::string_view>& w, const char* yes,
                             const char* no) {
    if (w.size() == 2 && w[1] == yes) return true;
    if (w.size() == 2 && w[1] == no) return false;
    fail(std::string("expected '") + std::string(w[0]) + " " + yes + "' or '" + std::string(w[0]) +
         " " + no + "'");
    return std::nullopt;
  }
};

}  // namespace

std::optional<uint64_t> parse_number(std::string_view word, uint64_t max) {
  unsigned base = 10;
  // A bare "0x" is too short to count as hex, stays decimal and fails on the 'x'.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    base = 16;
    word.remove_prefix(2);
  }
  if (word.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : word) {
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
      digit = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    } else {
      return std::nullopt;
    }
    // Tested before the multiplication, so value can neither pass max nor wrap. With max 639,
    // "639" passes because 63 <= (639 - 9) / 10 = 63, while "640" fails because 64 > (639 - 0) /
    // 10 = 63. The digit alone is tested first, since max - digit would wrap for a 9 against max
    // 7.
    if (digit > max || value > (max - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

Script parse_script(std::string_view text) {
  Script script;
  int line_number = 0;
  while (!text.empty() && !script.error) {
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line_number;

    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;

    LineParser p{line_number, std::nullopt};
    ScriptStep step;
    step.line = line_number;
    std::vector<std::string_view> w = words_of(line);
    // There is at least one word, since line is neither empty nor a comment.
    std::string_view command = w[0];

    if (command == "type") {
      // The text starts after the one blank that follows the word and runs
      // to the end of the line, trailing blanks included.
      std::string_view rest = raw;
      // The text comes from raw, not from w, because the split would lose blanks and cut it at a
      // '#'. Just the one '\r' of a CR LF line end goes.
      if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
      while (is_blank(rest.front())) rest.remove_prefix(1);
      rest.remove_prefix(4);
      if (rest.empty() || !is_blank(rest.front())) {
        p.fail("expected text after 'type'");
      } else {
        // Any further blanks belong to the text: two blanks before an 'a' give the keys ' ' and
        // 'a'.
        rest.remove_prefix(1);
        step.kind = StepKind::kKey;
        auto code_points = machine::decode_utf8(rest);
        if (!code_points) p.fail("text is not valid UTF-8");
        for (char32_t cp : code_points.value_or(std::vector<char32_t>{})) {
          auto byte = machine::unicode_to_cp437(cp);
          if (!byte) {
            p.fail("character U+" + hex(cp) + " has no code page 437 form");
            break;
          }
          step.keys.push_back(*byte);
        }
      }
    } else if (command == "key") {
      step.kind = StepKind::kKey;
      if (w.size() < 2) p.fail("expected key codes after 'key'");
      for (size_t i = 1; i < w.size(); ++i) {
        // A word that starts with a digit is a code, anything else a key name.
        if (std::isdigit(static_cast<unsigned char>(w[i][0]))) {
          // "key 65" is the single code 65, not the keys '6' and '5'. The limit 0x1FF keeps the
          // value within the 16 bits of a key.
          if (auto v = p.number(w[i], kMaxKeyCode, "key code")) step.keys.push_back(*v);
        } else if (auto code = machine::key_code_by_name(w[i])) {
          step.keys.push_back(static_cast<uint16_t>(*code));
        } else {
          p.fail("unknown key '" + std::string(w[i]) + "'");
        }
      }
    } else if (command == "mouse") {
      step.kind = StepKind::kMouse;
      if (w.size() < 3 || w.size() > 4) {
        p.fail("expected 'mouse X Y [BUTTONS]'");
      } else {
        step.x = p.number(w[1], 639, "x").value_or(0);
        step.y = p.number(w[2], 479, "y").value_or(0);
        if (w.size() == 4) step.buttons = p.number(w[3], 7, "button mask").value_or(0);
      }
    } else if (command == "ctrl") {
      step.kind = StepKind::kCtrl;
      step.on = p.choice(w, "down", "up").value_or(false);
    } else if (command == "scroll") {
      step.kind = StepKind::kScroll;
      step.on = p.choice(w, "on", "off").value_or(false);
    } else if (command == "wait") {
      step.kind = StepKind::kWait;
      if (w.size() != 2) {
        p.fail("expected 'wait MS'");
      } else {
        step.wait_ms = p.number(w[1], kMaxWaitMs, "time").value_or(0);
      }
    } else if (command == "at") {
      step.kind = StepKind::kAt;
      if (w.size() != 2) {
        p.fail("expected 'at MS'");
      } else {
        step.at_ms = p.number(w[1], kMaxWaitMs, "time").value_or(0);
      }
    } else if (command == "shot" || command == "text") {
      step.kind = command == "shot" ? StepKind::kShot : StepKind::kText;
      if (w.size() != 2) {
        p.fail("expected '" + std::string(command) + " FILE'");
      } else {
        step.file = std::string(w[1]);
      }
    } else {
      p.fail("unknown step '" + std::string(command) + "'");
    }

    if (p.error) {
      script.error = p.error;
    } else {
      script.steps.push_back(std::move(step));
    }
  }
  return script;
}

}  // namespace host
