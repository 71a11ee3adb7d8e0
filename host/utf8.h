// Strict UTF-8 decoding and encoding of Unicode code points, for script text
// and for the text the headless host reads off the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The code points of a UTF-8 text; nothing when the text is not valid UTF-8
// (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
std::optional<std::vector<char32_t>> decode_utf8(std::string_view text);

// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace host
