// Code page 437, the character set of the program's texts and of the screen
// font: conversion of typed Unicode characters to code page 437 and of
// console text from code page 437 to UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace machine {

// The Unicode code point a code page 437 byte shows. 0 to 31 and 127 are the
// control characters as themselves (the console passes them through).
char32_t cp437_to_unicode(uint8_t byte);
// The code page 437 byte for a Unicode code point, or nothing when the
// character has no place in code page 437.
std::optional<uint8_t> unicode_to_cp437(char32_t code_point);

// Whole texts. Characters without a code page 437 form are dropped when
// converting to code page 437; invalid UTF-8 bytes are dropped too.
std::string cp437_to_utf8(std::string_view cp437);
std::string utf8_to_cp437(std::string_view utf8);

}  // namespace machine
