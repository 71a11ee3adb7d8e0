// Every way the start-up routine ends the program: the message it prints (as
// UTF-8 on standard output) and the exit code.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/shell/config_init_run.h"

namespace {

using config_test::minimal_ini;
using config_test::run_init;

// One start-up that must fail. The table below fills it by position, so the order of the fields is
// part of its contract: a field added in the middle shifts the values of each row.
struct FatalCase {
  // GoogleTest prints the parameter of a failing case through this operator; without it the report
  // would show the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const FatalCase& c) { return os << c.name; }
  const char* name;
  // std::nullopt runs Init in a folder without zirpen.ini, which is not the same as an empty
  // string, since that would create an empty file.
  std::optional<std::string> ini;
  // Variables for the child process, such as ZIRPEN_SB set to none; an empty list adds nothing.
  host::testing::EnvironmentList env;
  // Several errors share a code, for instance 4 for a missing BufferSize and for an unknown sound
  // card, so the code alone doesn't tell which check fired.
  int exit_code;
  const char* message;  // the last line printed
};

// It needs no set-up of its own, because each case gets its own folder and child process from
// run_init.
class InitFatal : public ::testing::TestWithParam<FatalCase> {};

// Runs one row in a child and compares how it ended. The child is needed because Init ends the
// whole process on these errors, which would take the test program with it.
TEST_P(InitFatal, PrintsMessageAndExits) {
  const FatalCase& c = GetParam();
  const config_test::InitRun run = run_init(c.ini, c.env);
  // The child's standard error is added to a failure, as it may be the only trace of a crash or of
  // a problem in the test helper.
  EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
  // This has to stop the test, because back() on an empty vector is undefined.
  ASSERT_FALSE(run.lines.empty()) << run.err;
  // Only the last line counts, so settings reported on the way don't disturb the case. Lines
  // printed after the buffer clearing go to redraw_lines, so a message that came that late would
  // not be found here.
  EXPECT_EQ(run.lines.back(), c.message);
  // The child prints its settings only after Init has returned, so a single entry in the map
  // proves that start-up went on past the error.
  EXPECT_TRUE(run.settings.empty()) << "Init must not return";
}

// Lacks both sizes, so that a case can supply one and leave the other out. minimal_ini can't serve
// there because it brings both. As this is a plain array, the text put in front must be a
// std::string for + to work.
const char kNoSizeLines[] = "FileMask=*.voc\nINSoundCard=none\nOUTSoundCard=none\n";
// The value that takes a device away when given to ZIRPEN_MOUSE, ZIRPEN_VGA or ZIRPEN_SB.
const std::string kNone = "none";

// Rows built with minimal_ini put the bad line in front of the valid one, and the first hit
// counts: EditSize=0 is found before EditSize=100000. Rows for a missing key spell the file out
// instead. 2147483648 is 2^31, one above the largest signed 32-bit number; 4294967396 is 2^32 +
// 100 and would pass as 100 if it were cut to 32 bits. SampleRate=18 is the neighbour of 19, which
// the value tests accept. Rows with two errors fix the order of the checks. Names become test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitFatal,
    ::testing::Values(
        FatalCase{"no_config_file",
                  std::nullopt,
                  {},
                  1,
                  "ZIRPEN.INI kann nicht geöffnet werden, Programmabbruch !"},
        // The machine checks come before the file is looked at.
        FatalCase{"no_mouse_before_file",
                  std::nullopt,
                  {{"ZIRPEN_MOUSE", kNone}},
                  7,
                  "Kein Maustreiber im System installiert, Programmabbruch !"},
        FatalCase{"no_vga_before_file",
                  std::nullopt,
                  {{"ZIRPEN_VGA", kNone}},
                  6,
                  "Keine VGA-Karte im System, Programmabbruch !"},
        FatalCase{"no_mouse_before_vga",
                  std::nullopt,
                  {{"ZIRPEN_MOUSE", kNone}, {"ZIRPEN_VGA", kNone}},
                  7,
                  "Kein Maustreiber im System installiert, Programmabbruch !"},
        FatalCase{"edit_size_missing",
                  std::string("BufferSize=50000\n") + kNoSizeLines,
                  {},
                  3,
                  "Angabe 'EditSize=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        FatalCase{"buffer_size_missing",
                  std::string("EditSize=50000\n") + kNoSizeLines,
                  {},
                  4,
                  "Angabe 'BufferSize=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        // A blank before the equals sign leaves the size at 0, which cannot work.
        FatalCase{"edit_size_blank_before_equals",
                  minimal_ini("EditSize =100000\n"),
                  {},
                  3,
                  "Angabe 'EditSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"edit_size_zero",
                  minimal_ini("EditSize=0\n"),
                  {},
                  3,
                  "Angabe 'EditSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"edit_size_negative",
                  minimal_ini("EditSize=-1\n"),
                  {},
                  3,
                  "Angabe 'EditSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"edit_size_above_2g",
                  minimal_ini("EditSize=2147483648\n"),
                  {},
                  3,
                  "Angabe 'EditSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"edit_size_wraps_32_bits",
                  minimal_ini("EditSize=4294967396\n"),
                  {},
                  3,
                  "Angabe 'EditSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"buffer_size_zero",
                  minimal_ini("BufferSize=0\n"),
                  {},
                  4,
                  "Angabe 'BufferSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"buffer_size_no_digits",
                  minimal_ini("BufferSize=viel\n"),
                  {},
                  4,
                  "Angabe 'BufferSize=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"sample_rate_zero",
                  minimal_ini("SampleRate=0\n"),
                  {},
                  4,
                  "Angabe 'SampleRate=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"sample_rate_too_slow",
                  minimal_ini("SampleRate=18\n"),
                  {},
                  4,
                  "Angabe 'SampleRate=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"sample_rate_too_fast",
                  minimal_ini("SampleRate=1180001\n"),
                  {},
                  4,
                  "Angabe 'SampleRate=' in ZIRPEN.INI ungültig, Programmabbruch !"},
        FatalCase{"file_mask_missing",
                  "EditSize=1000\nBufferSize=1000\nINSoundCard=none\nOUTSoundCard=none\n",
                  {},
                  4,
                  "Angabe 'FileMask=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        FatalCase{"oszi_unknown",
                  minimal_ini("Oszi=mittel\n"),
                  {},
                  2,
                  "Angabe 'mittel' als Oszi-Wert falsch (muss aus,klein oder groß sein)."},
        // The ß of another code page is another byte; it shows as the code
        // page 437 character of that byte.
        FatalCase{"oszi_gross_latin1",
                  minimal_ini("Oszi=gro\xDF\n"),
                  {},
                  2,
                  "Angabe 'gro▀' als Oszi-Wert falsch (muss aus,klein oder groß sein)."},
        FatalCase{"oszi_before_devices",
                  "EditSize=1000\nBufferSize=1000\nFileMask=x\nOszi=?\n",
                  {},
                  2,
                  "Angabe '?' als Oszi-Wert falsch (muss aus,klein oder groß sein)."},
        FatalCase{"in_card_missing",
                  "EditSize=1000\nBufferSize=1000\nFileMask=x\nOUTSoundCard=none\n",
                  {},
                  4,
                  "Angabe 'INSoundCard=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        FatalCase{"out_card_missing",
                  "EditSize=1000\nBufferSize=1000\nFileMask=x\nINSoundCard=none\n",
                  {},
                  4,
                  "Angabe 'OUTSoundCard=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        // A converter input needs its port even when the output port is given.
        FatalCase{"ad_without_port",
                  minimal_ini("INSoundCard=A/D\nOUTPortAdress=378\n"),
                  {},
                  4,
                  "Angabe 'INPortAdress=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        FatalCase{"da_without_port",
                  minimal_ini("OUTSoundCard=D/A\nINPortAdress=300\n"),
                  {},
                  4,
                  "Angabe 'OUTPortAdress=' in ZIRPEN.INI nicht gefunden, Programmabbruch !"},
        FatalCase{"in_card_unknown",
                  minimal_ini("INSoundCard=Mikrofon\n"),
                  {},
                  4,
                  "Falsche Angabe bei 'INSoundCard' in ZIRPEN.INI, Programmabbruch !"},
        // D/A names the output's converter only.
        FatalCase{"in_card_named_da",
                  minimal_ini("INSoundCard=D/A\nINPortAdress=300\n"),
                  {},
                  4,
                  "Falsche Angabe bei 'INSoundCard' in ZIRPEN.INI, Programmabbruch !"},
        FatalCase{"out_card_speaker",
                  minimal_ini("OUTSoundCard=Speaker\n"),
                  {},
                  4,
                  "Falsche Angabe bei 'OUTSoundCard' in ZIRPEN.INI, Programmabbruch !"},
        FatalCase{"in_checked_before_out",
                  minimal_ini("INSoundCard=Mikrofon\nOUTSoundCard=Speaker\n"),
                  {},
                  4,
                  "Falsche Angabe bei 'INSoundCard' in ZIRPEN.INI, Programmabbruch !"},
        // A name whose recognised part lies beyond the 27 characters kept.
        FatalCase{"in_card_name_cut",
                  minimal_ini("INSoundCard=abcdefghijklmnopqrstuvwxyz_none\n"),
                  {},
                  4,
                  "Falsche Angabe bei 'INSoundCard' in ZIRPEN.INI, Programmabbruch !"},
        FatalCase{"adlib_gold_in",
                  minimal_ini("INSoundCard=AdLibGold\n"),
                  {},
                  6,
                  "Sorry, aber die AdLib Gold - SoundKarte wird noch nicht unterstützt !"},
        // AdLib Gold is refused before an unrecognised name is.
        FatalCase{"adlib_gold_before_unknown",
                  minimal_ini("INSoundCard=Mikrofon\nOUTSoundCard=AdLibGold\n"),
                  {},
                  6,
                  "Sorry, aber die AdLib Gold - SoundKarte wird noch nicht unterstützt !"},
        FatalCase{"sound_blaster_absent",
                  minimal_ini("OUTSoundCard=SoundBlaster\n"),
                  {{"ZIRPEN_SB", kNone}},
                  2,
                  "SoundBlaster-Karte nicht vorhanden oder defekt, Programmabbruch !!"},
        // The card is set up before the device names are checked.
        FatalCase{"sound_blaster_absent_before_names",
                  minimal_ini("INSoundCard=SoundBlasterPro+AdLibGold\n"),
                  {{"ZIRPEN_SB", kNone}},
                  2,
                  "SoundBlaster-Karte nicht vorhanden oder defekt, Programmabbruch !!"}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this predefined macro.
#define CONFIG_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature instead. The question sits in an inner #if because a
// preprocessor without that feature test could not parse it on the same line as the defined()
// check.
#define CONFIG_TEST_ADDRESS_SANITIZER 1
#endif
#endif

// 1500000000 is below 2^31 and so passes the range check, but the limit of 2^30 = 1073741824 bytes
// leaves no room for it. The failure therefore comes from the allocation and not from the reading
// of the file.
TEST(InitFatalOutput, FailedAllocationStopsBeforeAnyBufferIsUsed) {
#ifdef CONFIG_TEST_ADDRESS_SANITIZER
  // The skip returns from the test body at once, so no child is started under the limit.
  GTEST_SKIP() << "the address sanitizer reserves the address space a limit would cut";
#endif
  // Sizes the checks accept, in a process that may not have that much.
  const config_test::InitRun run =
      config_test::run_init_with_memory_limit(minimal_ini("EditSize=1500000000\n"), 1ull << 30);
  // 5 belongs to the failed allocation. The helper ends the child with 99 if the limit could not
  // be set, which keeps the two apart.
  EXPECT_EQ(run.exit_code, 5) << run.err;
  ASSERT_FALSE(run.lines.empty()) << run.err;
  // If the clearing had begun, its line would be the last one kept in lines, so this comparison
  // also shows that the program ended before it.
  EXPECT_EQ(run.lines.back(), "Nicht genug Speicher für Edit- und Clip-Buffer, Programmabbruch !");
  EXPECT_TRUE(run.settings.empty());
}

// Set-Vol is reported while the file is still being evaluated, so its line is already out when the
// Oszi word is refused.
TEST(InitFatalOutput, SetVolLineComesBeforeALaterError) {
  const config_test::InitRun run = run_init(minimal_ini("Set-Vol=auto\nOszi=riesig\n"));
  EXPECT_EQ(run.exit_code, 2);
  // Exactly the report and the error. It must stop the test on a mismatch, since the next line
  // indexes the vector.
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0], "Set-Vol=auto");
}

// The word has 11 letters and r-i-e-s-e-n-g are the 7 that remain. A whole word with gross in it
// would be a candidate for BigOszi 1, so the cut decides between a start and an error.
TEST(InitFatalOutput, OszisWordIsCutToSevenCharacters) {
  const config_test::InitRun run = run_init(minimal_ini("Oszi=riesengross\n"));
  // 2 is also the code of an absent Sound Blaster; the message below settles which error it was.
  EXPECT_EQ(run.exit_code, 2);
  ASSERT_FALSE(run.lines.empty());
  // "riesengross" holds "gross", but only "rieseng" is kept.
  EXPECT_EQ(run.lines.back(),
            "Angabe 'rieseng' als Oszi-Wert falsch (muss aus,klein oder groß sein).");
}

}  // namespace
