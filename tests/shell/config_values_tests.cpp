#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/config.h"
#include "tests/shell/config_text_stream.h"

namespace {

using config_test::TextStream;

struct DecimalCase {
  const char* text;
  bool ok;
  int64_t value;
  const char* rest;  // left behind the read: the white space after it is skipped
};

TEST(ReadDecimal, Cases) {
  const DecimalCase cases[] = {
      {"12000\nNext", true, 12000, "Next"},
      {"  \t 42  \r\n\n  Next", true, 42, "Next"},  // white space and line ends both sides
      {"\n\n7", true, 7, ""},                       // an empty line: the next number
      {"-15 x", true, -15, "x"},
      {"+8", true, 8, ""},
      {"100000abc", true, 100000, "abc"},  // digits end at the first non-digit
      {"=100000", false, 0, "=100000"},    // the blank-before-equals line
      {"abc", false, 0, "abc"},
      {"", false, 0, ""},
      {"-", false, 0, ""},
      {"007", true, 7, ""},
      {"4294967296", true, 4294967296, ""},              // wider than 32 bits: kept for the caller
      {"99999999999999999999999", true, INT64_MAX, ""},  // saturates
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(c.text);
    TextStream stream(c.text);
    int64_t value = 0;
    EXPECT_EQ(read_decimal(stream.get(), &value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(stream.rest(), c.rest);
  }
}

TEST(ReadDecimal, FailureLeavesTheTargetUnchanged) {
  TextStream stream("=5");
  int64_t value = 1234;
  EXPECT_FALSE(read_decimal(stream.get(), &value));
  EXPECT_EQ(value, 1234);
}

struct HexCase {
  const char* text;
  bool ok;
  uint32_t value;
  const char* rest;
};

TEST(ReadHex, Cases) {
  const HexCase cases[] = {
      {"378\n", true, 0x378, ""},
      {"0x2F8 rest", true, 0x2F8, "rest"},
      {"0XaBc", true, 0xABC, ""},
      {"  ff\n\nNext", true, 0xFF, "Next"},
      {"0xg", true, 0, "g"},  // "0x" without digits reads as 0
      {"0", true, 0, ""},
      {"-1", true, 0xFFFFFFFF, ""},
      {"123456789", true, 0x23456789, ""},  // only the low 32 bits
      {"zz", false, 0xDEAD, "zz"},
      {"", false, 0xDEAD, ""},
  };
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.text);
    TextStream stream(c.text);
    uint32_t value = 0xDEAD;
    EXPECT_EQ(read_hex(stream.get(), &value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(stream.rest(), c.rest);
  }
}

struct WordCase {
  const char* text;
  size_t size;
  bool ok;
  const char* word;
  const char* rest;
};

TEST(ReadWord, Cases) {
  const WordCase cases[] = {
      {"yes\nStereo=no", 8, true, "yes", "Stereo=no"},
      {"  klein  \r\n", 8, true, "klein", ""},
      {"\nSoundOutput=yes", 8, true, "SoundOu", ""},  // empty value: the next word, cut
      {"\nyes", 8, true, "yes", ""},
      {"Line-In\n", 8, true, "Line-In", ""},           // exactly 7 characters fit
      {"absolutely-yes\nX", 8, true, "absolut", "X"},  // longer words are cut, the rest dropped
      {"gro\xE1\n", 8, true, "gro\xE1", ""},           // bytes above 127 are word characters
      {"SoundBlasterPro", 28, true, "SoundBlasterPro", ""},
      {"samples/*.voc", 68, true, "samples/*.voc", ""},
      {"", 8, false, "", ""},
      {"   \n\n", 8, false, "", ""},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.text);
    TextStream stream(c.text);
    std::string buffer(c.size + 8, '#');  // guard bytes behind the buffer
    buffer.replace(0, 3, "old");
    EXPECT_EQ(read_word(stream.get(), buffer.data(), c.size), c.ok);
    EXPECT_STREQ(buffer.c_str(), c.word);
    EXPECT_EQ(buffer.substr(c.size), std::string(8, '#')) << "nothing written past the buffer";
    EXPECT_EQ(stream.rest(), c.rest);
  }
}

TEST(ReadWord, LongWordsAreCutToEveryBufferSize) {
  const std::string long_word(200, 'A');
  for (size_t size : {size_t{8}, size_t{28}, size_t{68}}) {
    SCOPED_TRACE(size);
    TextStream stream(long_word + "\nNext");
    std::string buffer(size + 4, '#');
    ASSERT_TRUE(read_word(stream.get(), buffer.data(), size));
    EXPECT_EQ(std::string(buffer.c_str()), std::string(size - 1, 'A'));
    EXPECT_EQ(buffer.substr(size), "####");
    EXPECT_EQ(stream.rest(), "Next");
  }
}

}  // namespace
