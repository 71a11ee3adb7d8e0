#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "shell/config.h"
#include "tests/shell/config_text_stream.h"

namespace {

using config_test::TextStream;

struct SearchCase {
  friend std::ostream& operator<<(std::ostream& os, const SearchCase& c) { return os << c.name; }
  const char* name;
  const char* text;
  const char* key;
  int found;
  const char* rest;  // what follows the stream position when found
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsKeyAndPositionsBehindIt) {
  const SearchCase& c = GetParam();
  TextStream stream(c.text);
  ASSERT_EQ(search(stream.get(), c.key), c.found);
  if (c.found) {
    EXPECT_EQ(stream.rest(), c.rest);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Search,
    ::testing::Values(
        SearchCase{"plain", "Repeat=yes\n", "Repeat", 1, "yes\n"},
        SearchCase{"later_line", "Stereo=no\nRepeat=yes\n", "Repeat", 1, "yes\n"},
        SearchCase{"missing", "Stereo=no\n", "Repeat", 0, ""},
        SearchCase{"empty_file", "", "Repeat", 0, ""},
        // One character behind the key is consumed, whatever it is.
        SearchCase{"blank_before_equals", "EditSize =100000\n", "EditSize", 1, "=100000\n"},
        // All but the last key character, then any character: found.
        SearchCase{"short_by_one", "Repea=yes\n", "Repeat", 1, "yes\n"},
        SearchCase{"short_by_two", "Repe=yes\n", "Repeat", 0, ""},
        SearchCase{"short_by_one_at_end", "Repea", "Repeat", 1, ""},
        // The first occurrence wins, also inside a comment or another word.
        SearchCase{"in_comment", "; the Oszi: aus\nOszi=klein\n", "Oszi", 1, " aus\nOszi=klein\n"},
        SearchCase{"inside_word", "XRepeat=no\nRepeat=yes\n", "Repeat", 1, "no\nRepeat=yes\n"},
        SearchCase{"prefix_key", "VOC-Volume/left=3\nVOC-Volume/right=9\n", "VOC-Volume/right", 1,
                   "9\n"},
        // The character that ends a run is not a new start: "RRepeat" hides the key.
        SearchCase{"restart_char_skipped", "RRepeat=yes\n", "Repeat", 0, ""},
        SearchCase{"restart_char_skipped_then_found", "RRepeat=no Repeat=yes\n", "Repeat", 1,
                   "yes\n"},
        SearchCase{"case_sensitive", "repeat=yes\n", "Repeat", 0, ""},
        SearchCase{"key_at_file_end", "Repeat", "Repeat", 1, ""}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// A byte equal to the key's terminator behind the key is consumed like any
// other character; the search never looks past the end of the key.
TEST(SearchNul, NulByteBehindTheKeyIsTheConsumedCharacter) {
  const std::string text("Oszi\0aus\n", 9);
  TextStream stream(text);
  ASSERT_EQ(search(stream.get(), "Oszi"), 1);
  EXPECT_EQ(stream.rest(), "aus\n");
}

TEST(SearchRestart, EverySearchStartsAtTheBeginning) {
  TextStream stream("Stereo=yes\nRepeat=yes\nTimeDisplay=no\n");
  ASSERT_EQ(search(stream.get(), "TimeDisplay"), 1);
  ASSERT_EQ(search(stream.get(), "Stereo"), 1);
  EXPECT_EQ(stream.rest(), "yes\nRepeat=yes\nTimeDisplay=no\n");
  // A failed search leaves the stream at its end; the next one still works.
  ASSERT_EQ(search(stream.get(), "Palette"), 0);
  ASSERT_EQ(search(stream.get(), "Repeat"), 1);
  EXPECT_EQ(stream.rest(), "yes\nTimeDisplay=no\n");
}

}  // namespace

namespace {

// The shipped file: the search finds every key it holds at the start of its
// own line, so no other text in the file can take a key's place.
TEST(ShippedConfiguration, EveryKeyIsFoundAtItsOwnLine) {
  const char* const keys[] = {"Repeat",
                              "SoundOutput",
                              "SampleRate",
                              "TimeDisplay",
                              "Stereo",
                              "EditSize",
                              "BufferSize",
                              "Palette",
                              "VOC-Volume/right",
                              "VOC-Volume/left",
                              "LineInVolume/right",
                              "LineInVolume/left",
                              "Micro-Volume",
                              "CD-Volume",
                              "Master-Volume/right",
                              "Master-Volume/left",
                              "ADC-Channel",
                              "Rec-Filter",
                              "Play-Filter",
                              "Rec-Freq",
                              "Set-Vol",
                              "FileMask",
                              "Oszi",
                              "INSoundCard",
                              "OUTSoundCard",
                              "INPortAdress",
                              "OUTPortAdress"};
  FILE* file = std::fopen(CONFIG_RUN_DIR "/zirpen.ini", "r");
  ASSERT_NE(file, nullptr);
  std::string text;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    const std::string line_start = std::string(key) + "=";
    const size_t own_line = text.find("\n" + line_start) != std::string::npos
                                ? text.find("\n" + line_start) + 1
                                : (text.rfind(line_start, 0) == 0 ? 0 : std::string::npos);
    if (search(file, key) == 0) {
      EXPECT_EQ(own_line, std::string::npos) << "in the file but not found";
      continue;
    }
    ASSERT_NE(own_line, std::string::npos) << "found outside a line of its own";
    EXPECT_EQ(static_cast<size_t>(std::ftell(file)), own_line + line_start.size());
  }
  std::fclose(file);
}

}  // namespace
