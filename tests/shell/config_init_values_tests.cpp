// What the start-up routine leaves behind when it succeeds: the settings read
// from the file, the buffers and view, the card and its mixer, and what it
// printed on the way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/shell/config_init_run.h"

namespace {

using config_test::InitRun;
using config_test::minimal_ini;
using config_test::run_init;
using config_test::run_init_fixture;

// Covers the way from file to global to mixer register in one run. The levels reappear as hex
// digits, left channel first: MasterVOLl 13 and MasterVOLr 14 give mix02 de, and VOCVOLl 11 with
// VOCVOLr 12 give mix04 bc. The single CD level 6 fills both halves of mix08. MicVOL 7 arrives
// halved and rounded down, as 03 in mix0A. ADC and ADC1 go unchanged to mix0C and mix0E.
TEST(InitValues, FullFileSetsEverySetting) {
  const InitRun run = run_init_fixture("full.ini");
  // Stops here on a failed start, as otherwise each lookup below would add a failure of its own.
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Values are compared as the text the child printed: ADC, the ports and the mixer registers in
  // hex, the rest in decimal.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Repeat", "1"},
      {"Ton", "1"},
      {"PlaySpeed", "22050"},
      {"Sek", "1"},
      {"Stereo", "0"},
      {"VOClength", "200000"},
      {"BUFlength", "65536"},
      {"Pal", "2"},
      {"VOCVOLl", "11"},
      {"VOCVOLr", "12"},
      {"LineVOLl", "9"},
      {"LineVOLr", "10"},
      {"MicVOL", "7"},
      {"CDVOL", "6"},
      {"MasterVOLl", "13"},
      {"MasterVOLr", "14"},
      // CD (0x13), input filter off (0x20), high band (0x08).
      {"ADC", "3b"},
      {"ADC1", "31"},
      {"SETVOL", "0"},
      {"DIRMaske", "samples/*.voc"},
      {"BigOszi", "1"},
      {"INSoundCard", "SoundBlasterPro"},
      {"OUTSoundCard", "SoundBlasterPro"},
      {"ADPort", "2f0"},
      {"DAPort", "378"},
      {"INsound", "3"},
      {"OUTsound", "3"},
      // The card at its default base with the port set completed.
      {"SB_Port", "220"},
      {"SB_MIX_REG_Port", "224"},
      {"SB_MIX_DATA_Port", "225"},
      {"SB_WRITE_COMM_Port", "22c"},
      {"SB_DATA_AVAI_Port", "22e"},
      // The configured volumes written to the mixer, left in the high nibble.
      {"mix02", "de"},
      {"mix04", "bc"},
      {"mix2E", "9a"},
      {"mix08", "66"},
      {"mix0A", "03"},
      {"mix0C", "3b"},
      {"mix0E", "31"},
      {"mix32", "99"}};
  // The name goes into the failure text because the same line checks each entry.
  for (const auto& [name, value] : expected) EXPECT_EQ(run[name], value) << name;
  // The order matters. The Set-Vol line comes first, then the mixer report, and the clearing of
  // the buffer ends the list.
  const std::vector<std::string> printed = {"Set-Vol=manual",
                                            "Master-Volume links->13, rechts->14",
                                            "VOC-Volume links->11, rechts->12",
                                            "Line-In Volume links->9, rechts->10",
                                            "Microphon-Volume ->7",
                                            "Compact-Disk Volume ->6",
                                            "ADC-Selector  ->3bhex",
                                            "ADC1-Selector ->31hex",
                                            "Lösche Edit-Buffer..."};
  // Compares the whole vector, so an additional line fails the test as well as a missing one.
  EXPECT_EQ(run.lines, printed);
}

// Compares complete runs instead of single values, so a setting later added to the child's
// printout is covered without a change here.
TEST(InitValues, LineOrderDoesNotMatter) {
  const InitRun in_order = run_init_fixture("full.ini");
  const InitRun reversed = run_init_fixture("full_reversed.ini");
  // Guards against two failed starts, whose empty settings would be equal. The first run needs no
  // such check: if it alone failed, its empty map would differ from this one.
  ASSERT_EQ(reversed.exit_code, 0) << reversed.err;
  EXPECT_EQ(reversed.settings, in_order.settings);
  EXPECT_EQ(reversed.lines, in_order.lines);
}

// Starts from the smallest file that works, so what isn't one of its five keys must come from the
// program's own start values.
TEST(InitValues, BuffersAndViewAfterStart) {
  const InitRun run = run_init(minimal_ini());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["VOClength"], "100000");
  EXPECT_EQ(run["BUFlength"], "50000");
  // The child looked at each of the 100000 bytes; 1 means that all of them are 0x7F.
  EXPECT_EQ(run["silence"], "1");
  EXPECT_EQ(run["clipboard"], "1");
  // Clearing the buffer draws nothing: no panel values reach the console.
  EXPECT_TRUE(run.redraw_lines.empty()) << run.redraw_lines.front();
  // The first zoom level is in use and spans the whole edit buffer, from 0 to VOClength. A
  // different EditSize in minimal_ini changes the expected end too.
  EXPECT_EQ(run["ZoomNr"], "0");
  EXPECT_EQ(run["Zoom0"], "0");
  EXPECT_EQ(run["Zoom1"], "100000");
  EXPECT_EQ(run["Auss0"], "10");
  EXPECT_EQ(run["Auss1"], "100");
  // 1 only if each entry of Auss holds the pair 0 and 10.
  EXPECT_EQ(run["slots"], "1");
  // Keys that are not in the file keep their start values.
  const std::vector<std::pair<std::string, std::string>> defaults = {
      {"Repeat", "0"},
      {"Ton", "0"},
      {"PlaySpeed", "12000"},
      {"Sek", "0"},
      {"Stereo", "0"},
      {"Pal", "1"},
      {"VOCVOLl", "15"},
      {"MicVOL", "8"},
      {"MasterVOLr", "15"},
      {"ADC", "11"},
      {"ADC1", "11"},
      {"SETVOL", "0"},
      {"BigOszi", "0"},
      {"ADPort", "0"},
      {"DAPort", "0"},
      {"INsound", "0"},
      {"OUTsound", "0"},
      // Without a Sound Blaster named the port globals keep their offsets.
      {"SB_Port", "0"},
      {"SB_MIX_REG_Port", "4"}};
  // ADC and ADC1 read 11 in hex, which is 17, while the volume 15 is decimal; the child chooses
  // the base per setting.
  for (const auto& [name, value] : defaults) EXPECT_EQ(run[name], value) << name;
  // No Sound Blaster Pro: no mixer report, only the clearing line.
  EXPECT_EQ(run.lines, std::vector<std::string>{"Lösche Edit-Buffer..."});
}

// One line of the file and the one setting it should lead to. Filled by position, like the table
// rows below.
struct ValueCase {
  friend std::ostream& operator<<(std::ostream& os, const ValueCase& c) { return os << c.name; }
  const char* name;
  // Needs its own newline at the end, because the minimal file follows directly. An empty string
  // tests the default.
  std::string extra_lines;  // in front of a minimal file
  // The name as the child prints it, without the @; a misspelt one fails as not printed.
  const char* setting;
  // The printed text, so hex without 0x for ADC, ADC1 and the ports. A std::string, since one row
  // builds its value at run time.
  std::string value;
};

class InitValue : public ::testing::TestWithParam<ValueCase> {};

// Checks only the named setting, so a side effect on another one would go unnoticed here. A line
// that Init should refuse belongs to the InitFatal cases instead.
TEST_P(InitValue, LineGivesSetting) {
  const ValueCase& c = GetParam();
  const InitRun run = run_init(minimal_ini(c.extra_lines));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run[c.setting], c.value);
}

// The ADC rows add up in hex: 11 for the microphone, 13 for CD, 17 for line, plus 20 with the
// filter off and 8 for the high band, so line, off and high give 17 + 20 + 8 = 3f. Matching runs
// in two directions: yes! counts because it contains yes, whereas o, n, hi and igh count because
// they are parts of on and high, and higher does not. Text is cut, not refused: 67 characters of a
// file mask, 27 of a card name. Where a row repeats a key of the minimal file, the row's line wins
// as the first one found.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitValue,
    ::testing::Values(
        ValueCase{"repeat_yes", "Repeat=yes\n", "Repeat", "1"},
        ValueCase{"repeat_contains_yes", "Repeat=yes!\n", "Repeat", "1"},
        ValueCase{"repeat_no", "Repeat=no\n", "Repeat", "0"},
        ValueCase{"repeat_upper", "Repeat=YES\n", "Repeat", "0"},
        ValueCase{"repeat_short_key", "Repea=yes\n", "Repeat", "1"},
        ValueCase{"repeat_blank_after_equals", "Repeat=   yes\n", "Repeat", "1"},
        ValueCase{"sound_output", "SoundOutput=yes\n", "Ton", "1"},
        ValueCase{"time_display", "TimeDisplay=yes\n", "Sek", "1"},
        ValueCase{"stereo", "Stereo=yes\n", "Stereo", "1"},
        ValueCase{"sample_rate", "SampleRate=8000\n", "PlaySpeed", "8000"},
        ValueCase{"sample_rate_slowest", "SampleRate=19\n", "PlaySpeed", "19"},
        ValueCase{"sample_rate_unreadable", "SampleRate=schnell\n", "PlaySpeed", "12000"},
        ValueCase{"palette", "Palette=3\n", "Pal", "3"},
        ValueCase{"palette_negative", "Palette=-2\n", "Pal", "-2"},
        // Volumes are not range-checked.
        ValueCase{"volume_unchecked", "CD-Volume=40\n", "CDVOL", "40"},
        ValueCase{"adc_micro", "ADC-Channel=Micro\n", "ADC", "11"},
        ValueCase{"adc_cd", "ADC-Channel=CD-ROM\n", "ADC", "13"},
        ValueCase{"adc_line", "ADC-Channel=Line-In\n", "ADC", "17"},
        ValueCase{"adc_later_test_wins", "ADC-Channel=MicroCD\n", "ADC", "13"},
        ValueCase{"adc_unknown", "ADC-Channel=Radio\n", "ADC", "11"},
        ValueCase{"adc_line_filter_off", "ADC-Channel=Line-In\nRec-Filter=off\n", "ADC", "37"},
        ValueCase{"adc_line_filter_off_high",
                  "ADC-Channel=Line-In\nRec-Filter=off\nRec-Freq=high\n", "ADC", "3f"},
        ValueCase{"rec_filter_on", "Rec-Filter=on\n", "ADC", "11"},
        ValueCase{"rec_filter_o", "Rec-Filter=o\n", "ADC", "11"},
        ValueCase{"rec_filter_n", "Rec-Filter=n\n", "ADC", "11"},
        ValueCase{"rec_filter_off", "Rec-Filter=off\n", "ADC", "31"},
        ValueCase{"rec_filter_upper_on", "Rec-Filter=ON\n", "ADC", "31"},
        ValueCase{"rec_filter_yes", "Rec-Filter=yes\n", "ADC", "31"},
        ValueCase{"play_filter_on", "Play-Filter=on\n", "ADC1", "11"},
        ValueCase{"play_filter_off", "Play-Filter=off\n", "ADC1", "31"},
        ValueCase{"rec_freq_hi", "Rec-Freq=hi\n", "ADC", "19"},
        ValueCase{"rec_freq_igh", "Rec-Freq=igh\n", "ADC", "19"},
        ValueCase{"rec_freq_low", "Rec-Freq=low\n", "ADC", "11"},
        ValueCase{"rec_freq_high_then_word", "Rec-Freq=higher\n", "ADC", "11"},
        ValueCase{"set_vol_auto", "Set-Vol=auto\n", "SETVOL", "1"},
        ValueCase{"set_vol_other", "Set-Vol=manual\n", "SETVOL", "0"},
        ValueCase{"oszi_aus", "Oszi=aus\n", "BigOszi", "2"},
        ValueCase{"oszi_klein", "Oszi=klein\n", "BigOszi", "0"},
        ValueCase{"oszi_gross", "Oszi=gross\n", "BigOszi", "1"},
        ValueCase{"oszi_gross_cp437", "Oszi=gro\xE1\n", "BigOszi", "1"},
        ValueCase{"oszi_first_hit_wins", "Oszi=ausgro\xE1\n", "BigOszi", "2"},
        ValueCase{"file_mask", "FileMask=C:\\SOUND\\*.VOC\n", "DIRMaske", "C:\\SOUND\\*.VOC"},
        // An empty value takes the next word of the file.
        ValueCase{"file_mask_empty", "FileMask=\nEditSize=100000\n", "DIRMaske", "EditSize=100000"},
        ValueCase{"file_mask_cut", "FileMask=" + std::string(100, 'm') + "\n", "DIRMaske",
                  std::string(67, 'm')},
        ValueCase{"in_sound_blaster_pro", "INSoundCard=SoundBlasterPro\n", "INsound", "3"},
        ValueCase{"in_sound_blaster", "INSoundCard=SoundBlaster\n", "INsound", "2"},
        ValueCase{"out_none", "OUTSoundCard=none\n", "OUTsound", "0"},
        ValueCase{"in_none_wins_last", "INSoundCard=SoundBlasterPro/none\n", "INsound", "0"},
        ValueCase{"in_converter", "INSoundCard=A/D\nINPortAdress=300\n", "INsound", "1"},
        ValueCase{"in_converter_port", "INSoundCard=A/D\nINPortAdress=300\n", "ADPort", "300"},
        ValueCase{"out_converter_port", "OUTSoundCard=D/A\nOUTPortAdress=0x378\n", "DAPort", "378"},
        ValueCase{"in_card_name_cut", "INSoundCard=SoundBlasterPro_with_a_very_long_name\n",
                  "INSoundCard", "SoundBlasterPro_with_a_very"},
        // A note in front that holds the key: its place wins.
        ValueCase{"key_in_note", "; Repeat: yes oder no\nRepeat=no\n", "Repeat", "1"},
        // The undo budget in MiB: 0 or less switches undo off, a value that
        // cannot be read keeps the default of 256.
        ValueCase{"undo_size_default", "", "UndoSize", "256"},
        ValueCase{"undo_size", "UndoSize=16\n", "UndoSize", "16"},
        ValueCase{"undo_size_off", "UndoSize=0\n", "UndoSize", "0"},
        ValueCase{"undo_size_negative", "UndoSize=-3\n", "UndoSize", "0"},
        ValueCase{"undo_size_unreadable", "UndoSize=viel\n", "UndoSize", "256"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The text search for keys doesn't leave out comments. 2 is the value that the word aus gives, so
// a note about a key can decide the setting if it stands before the real line.
TEST(InitValues, KeyInACommentWins) {
  const InitRun run = run_init_fixture("key_in_comment.ini");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["BigOszi"], "2");
}

// The ß is byte E1 in code page 437 and DF in Latin-1. Only the first is recognised, so a
// configuration saved by an editor with another encoding no longer starts.
TEST(InitValues, GrossInCodePage437IsAccepted) {
  const InitRun cp437 = run_init_fixture("gross_cp437.ini");
  ASSERT_EQ(cp437.exit_code, 0) << cp437.err;
  EXPECT_EQ(cp437["BigOszi"], "1");
  const InitRun latin1 = run_init_fixture("gross_latin1.ini");
  // The exit code of a refused Oszi word. No setting is looked up in this run, because none was
  // printed.
  EXPECT_EQ(latin1.exit_code, 2);
}

// Both directions use a converter, which is value 1 of INsound and OUTsound, each with a port of
// its own. The port numbers are read as hex and printed as hex, so 300 in the result is 0x300.
TEST(InitValues, ConvertersFromAFileWithCarriageReturns) {
  const InitRun run = run_init_fixture("crlf_converters.ini");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["INsound"], "1");
  EXPECT_EQ(run["OUTsound"], "1");
  EXPECT_EQ(run["ADPort"], "300");
  EXPECT_EQ(run["DAPort"], "378");
  EXPECT_EQ(run["DIRMaske"], "*.voc");
  // 0 is the start value, which changes only when a card is found.
  EXPECT_EQ(run["SB_Port"], "0") << "no card is probed for converters";
}

// A missing Set-Vol acts like any word other than auto: the program's levels are written to the
// card. Level 15 on both channels becomes ff, and the microphone's 8 is halved to 04.
TEST(InitValues, WithoutSetVolTheStartValuesGoToTheMixer) {
  const InitRun run = run_init(minimal_ini("OUTSoundCard=SoundBlasterPro\n"));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["SETVOL"], "0");
  const std::vector<std::pair<std::string, std::string>> registers = {
      {"mix02", "ff"}, {"mix04", "ff"}, {"mix2E", "ff"}, {"mix08", "ff"},
      {"mix0A", "04"}, {"mix0C", "11"}, {"mix0E", "11"}};
  // Reads the registers of the emulated card, so it shows what reached the mixer and not just what
  // the globals hold.
  for (const auto& [name, value] : registers) EXPECT_EQ(run[name], value) << name;
  ASSERT_FALSE(run.lines.empty());
  // The report begins directly with the master volume, as there is no Set-Vol line without the
  // key.
  EXPECT_EQ(run.lines.front(), "Master-Volume links->15, rechts->15");
}

// With auto the direction is reversed and the card's levels overwrite the globals. The file still
// names a left master level of 2, to show that the card takes precedence over it.
TEST(InitValues, SetVolAutoTakesTheVolumesFromTheCard) {
  // The card's power-on mixer: levels 9, microphone 4 (read back doubled).
  const InitRun run =
      run_init(minimal_ini("Set-Vol=auto\nINSoundCard=SoundBlasterPro\n"
                           "Master-Volume/left=2\n"));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["SETVOL"], "1");
  // 9 from the card, not the 2 of the file.
  EXPECT_EQ(run["MasterVOLl"], "9");
  EXPECT_EQ(run["VOCVOLr"], "9");
  // The register's 4 times two, the reverse of the halving done when the level is written.
  EXPECT_EQ(run["MicVOL"], "8");
  EXPECT_EQ(run["ADC"], "11");
  // Had the file's level been written, the left digit would be 2.
  EXPECT_EQ(run["mix02"], "99") << "reading writes nothing";
  // The same report as in manual mode, now with the levels read from the card.
  const std::vector<std::string> printed = {"Set-Vol=auto",
                                            "Master-Volume links->9, rechts->9",
                                            "VOC-Volume links->9, rechts->9",
                                            "Line-In Volume links->9, rechts->9",
                                            "Microphon-Volume ->8",
                                            "Compact-Disk Volume ->9",
                                            "ADC-Selector  ->11hex",
                                            "ADC1-Selector ->11hex",
                                            "Lösche Edit-Buffer..."};
  EXPECT_EQ(run.lines, printed);
}

// Value 2 gets its mixer set like the Pro, seen in CD level 3 as 33 in both halves of mix08, but
// the volume report is printed for the Pro only.
TEST(InitValues, PlainSoundBlasterSetsTheMixerWithoutReport) {
  const InitRun run = run_init(minimal_ini("OUTSoundCard=SoundBlaster\nCD-Volume=3\n"));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["OUTsound"], "2");
  EXPECT_EQ(run["mix08"], "33");
  // Just the clearing line: this is what tells the plain card from the Pro on the console.
  EXPECT_EQ(run.lines, std::vector<std::string>{"Lösche Edit-Buffer..."});
}

// Ties the tests to the zirpen.ini in the run folder. Whoever changes one of these settings there
// has to change the expected value here too. The path is joined by literal concatenation, so
// CONFIG_RUN_DIR must be defined as a quoted string.
TEST(InitValues, ShippedConfigurationStarts) {
  const InitRun run = run_init(config_test::file_text(CONFIG_RUN_DIR "/zirpen.ini"));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run["INsound"], "3");
  EXPECT_EQ(run["OUTsound"], "3");
  EXPECT_EQ(run["PlaySpeed"], "22050");
  EXPECT_EQ(run["DIRMaske"], "samples/*.voc");
  // 0 is what Oszi=klein gives, and also the start value when the key is absent.
  EXPECT_EQ(run["BigOszi"], "0");
  EXPECT_EQ(run["silence"], "1");
  // back() below needs at least one line.
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "L\u00f6sche Edit-Buffer...");
}

// The environment moves the emulated card to 0x250, and Init has to find it there without any
// entry in the file. The other ports follow the base at fixed distances of 4, 5, C and E, so 250
// gives 254, 255, 25c and 25e, just as 220 gives 224, 225, 22c and 22e in the full file.
TEST(InitValues, CardFoundAtAnotherBase) {
  const InitRun run = run_init(minimal_ini("INSoundCard=SoundBlaster\n"), {{"ZIRPEN_SB", "0x250"}});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The base must be right first; if the probing stopped elsewhere, the four derived ports below
  // would be off by the same amount.
  EXPECT_EQ(run["SB_Port"], "250");
  EXPECT_EQ(run["SB_MIX_REG_Port"], "254");
  EXPECT_EQ(run["SB_MIX_DATA_Port"], "255");
  EXPECT_EQ(run["SB_WRITE_COMM_Port"], "25c");
  EXPECT_EQ(run["SB_DATA_AVAI_Port"], "25e");
}

}  // namespace
