/*
 * Checks the conversions between code page 437 bytes, Unicode code points and UTF-8 text. Single
 * characters are tested first, then whole strings, where text going to UTF-8 keeps every byte and
 * text coming from it loses whatever is malformed or has no byte.
 */
#include "machine/cp437.h"

#include <gtest/gtest.h>

namespace {

using namespace machine;

TEST(Cp437, CharactersOfGermanMessagesAndFontMapBothWays) {
  struct Case {
    uint8_t byte;
    char32_t code_point;
  };
  // Each pair is checked in both directions. 0x0A stays a line feed, so line ends survive
  // conversion.
  for (const Case& c : {Case{'A', U'A'}, Case{0x81, U'ü'}, Case{0x84, U'ä'}, Case{0x94, U'ö'},
                        Case{0x8E, U'Ä'}, Case{0x99, U'Ö'}, Case{0x9A, U'Ü'}, Case{0xE1, U'ß'},
                        Case{0x82, U'é'}, Case{0x80, U'Ç'}, Case{0x9E, U'₧'}, Case{0xB3, U'│'},
                        Case{0xC9, U'╔'}, Case{0xDB, U'█'}, Case{0xE6, U'µ'}, Case{0xF8, U'°'},
                        Case{0xFE, U'■'}, Case{0xFF, U'\u00A0'}, Case{0x0A, U'\n'}}) {
    EXPECT_EQ(cp437_to_unicode(c.byte), c.code_point) << "byte " << int{c.byte};
    EXPECT_EQ(unicode_to_cp437(c.code_point), c.byte) << "byte " << int{c.byte};
  }
}

TEST(Cp437, EveryByteSurvivesRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = cp437_to_unicode(static_cast<uint8_t>(b));
    // Coming back to the same byte for all 256 values also means that no two bytes share a code
    // point.
    EXPECT_EQ(unicode_to_cp437(cp), b) << "byte " << b;
    if (b >= 0x80) {
      EXPECT_GE(cp, 0xA0u) << "upper half shows no control character";
    }
    // Built by length, so byte 0 is tested as a one-character string too.
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(one)), one) << "byte " << b;
  }
}

TEST(Cp437, LookAlikesTypedAsOtherCharacters) {
  // These work one way only: 0xE1 converts back to ß, not to β. A character with no byte gives
  // nullopt, not a substitute.
  EXPECT_EQ(unicode_to_cp437(U'β'), 0xE1);
  EXPECT_EQ(unicode_to_cp437(U'μ'), 0xE6);
  EXPECT_EQ(unicode_to_cp437(U'€'), std::nullopt);
  EXPECT_EQ(unicode_to_cp437(U'ő'), std::nullopt);
}

TEST(Cp437, MessagesConvertToUtf8) {
  EXPECT_EQ(cp437_to_utf8("ZIRPEN.INI kann nicht ge\x94" "ffnet werden"),
            "ZIRPEN.INI kann nicht geöffnet werden");
  EXPECT_EQ(cp437_to_utf8("L\x94sche Edit-Buffer...\n"), "Lösche Edit-Buffer...\n");
  EXPECT_EQ(cp437_to_utf8("Gr\x94\xE1" "e \x9A" "ber"), "Größe Über");
  // The explicit length of 3 carries the zero byte into the conversion, which must not stop there.
  EXPECT_EQ(cp437_to_utf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(cp437_to_utf8(""), "");
}

TEST(Cp437, TypedTextConvertsAndDropsWhatTheFontLacks) {
  struct Case {
    const char* utf8;
    std::string cp437;
  };
  // Dropped input leaves no placeholder: "5 €" keeps its blank and ends there. After a broken
  // sequence, reading resumes at the next byte that can stand alone, so the "(" after a lone 0xC3
  // survives.
  for (const Case& c : std::initializer_list<Case>{
           {"Lösche", "L\x94sche"},
           {"äöüÄÖÜßé", "\x84\x94\x81\x8E\x99\x9A\xE1\x82"},
           {"5 €", "5 "},              // no euro sign in the font
           {"a😀b", "ab"},             // four-byte sequence without a place
           {"a\xC3", "a"},             // sequence cut short at the end
           {"a\x80z", "az"},           // stray continuation byte
           {"\xC0\xAF", ""},           // overlong form of '/'
           {"\xED\xA0\x80x", "x"},     // surrogate half
           {"\xC3(x", "(x"},           // lead byte without continuation
       }) {
    EXPECT_EQ(utf8_to_cp437(c.utf8), c.cp437) << c.utf8;
  }
}

}  // namespace
