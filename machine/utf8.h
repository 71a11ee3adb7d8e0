// UTF-8 decoding and encoding of Unicode code points: console text, typed
// text, script text and the text read off the screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace machine {

// Decodes the UTF-8 sequence at text[i] and advances i past it. Returns
// nothing for an invalid sequence (stray continuation byte, cut short,
// overlong form, surrogate, beyond U+10FFFF); i then moves past its first
// byte only, so a caller can skip it and go on.
std::optional<char32_t> next_code_point(std::string_view text, size_t& i);

// The code points of a whole text; nothing when any part is not valid UTF-8.
std::optional<std::vector<char32_t>> decode_utf8(std::string_view text);

// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace machine
