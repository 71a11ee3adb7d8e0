// The command line: a file, --help, --version and the usage errors.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "launch/command_line.h"

namespace {

using launch::Request;

// Checks how the arguments after the program name become a request, and what the help and version
// texts contain. Each LineCase pairs arguments with the expected result; parse puts a program name
// in front and calls the launcher's parser, and the parameterized test compares only the fields
// that matter for the request. Two plain tests cover the fixed texts.
struct LineCase {
  const char* name;
  std::vector<const char*> args;  // after the program name
  Request request;
  // nullptr and "" differ: an empty argument still counts as a file name.
  const char* file;   // nullptr: no file
  const char* error;  // for kUsageError
};

// googletest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

launch::CommandLine parse(const std::vector<const char*>& args) {
  std::vector<const char*> argv = {"zirpen"};
  argv.insert(argv.end(), args.begin(), args.end());
  return launch::parse_command_line(static_cast<int>(argv.size()), argv.data());
}

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCases, Parses) {
  const LineCase& c = GetParam();
  const launch::CommandLine line = parse(c.args);
  EXPECT_EQ(line.request, c.request);
  // For help and version the file is not looked at, so these cases do not settle whether a name
  // given beside them is kept.
  if (c.request == Request::kRun) {
    // Must be an ASSERT, since the comparison below dereferences the file.
    ASSERT_EQ(line.file.has_value(), c.file != nullptr);
    if (c.file) {
      EXPECT_EQ(*line.file, c.file);
    }
  }
  if (c.request == Request::kUsageError) {
    EXPECT_EQ(line.error, c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Launch, CommandLineCases,
    ::testing::Values(
        LineCase{"nothing", {}, Request::kRun, nullptr, ""},
        LineCase{"file", {"take 1.voc"}, Request::kRun, "take 1.voc", ""},
        LineCase{"empty_name_is_a_file", {""}, Request::kRun, "", ""},
        LineCase{"lone_dash_is_a_file", {"-"}, Request::kRun, "-", ""},
        LineCase{"dashes_end_options", {"--", "-x.voc"}, Request::kRun, "-x.voc", ""},
        LineCase{"help_after_dashes_is_a_file", {"--", "--help"}, Request::kRun, "--help", ""},
        LineCase{"help", {"--help"}, Request::kHelp, nullptr, ""},
        LineCase{"version", {"--version"}, Request::kVersion, nullptr, ""},
        LineCase{"help_behind_a_file", {"a.voc", "--help"}, Request::kHelp, nullptr, ""},
        LineCase{
            "first_of_help_and_version", {"--version", "--help"}, Request::kVersion, nullptr, ""},
        LineCase{"unknown_short",
                 {"-x"},
                 Request::kUsageError,
                 nullptr,
                 "zirpen: unbekannte Option '-x' (zirpen --help zeigt den Aufruf)"},
        LineCase{"no_abbreviation",
                 {"--hel"},
                 Request::kUsageError,
                 nullptr,
                 "zirpen: unbekannte Option '--hel' (zirpen --help zeigt den Aufruf)"},
        LineCase{"unknown_before_help",
                 {"-h", "--help"},
                 Request::kUsageError,
                 nullptr,
                 "zirpen: unbekannte Option '-h' (zirpen --help zeigt den Aufruf)"},
        LineCase{"two_files",
                 {"a.voc", "b.voc"},
                 Request::kUsageError,
                 nullptr,
                 "zirpen: nur eine DATEI erlaubt, 'b.voc' ist zu viel (zirpen --help zeigt den "
                 "Aufruf)"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineTexts, VersionNamesTheProgramAndTheLinuxEdition) {
  EXPECT_EQ(launch::version_text(),
            std::string("ZIRPEN V1.81 f\u00fcr Linux, Version ") + ZIRPEN_LINUX_VERSION + "\n");
}

TEST(CommandLineTexts, UsageShowsEveryWayToCallTheProgram) {
  const std::string usage = launch::usage_text();
  // Only the first line is fixed word for word; of the rest just the parts listed below must occur
  // somewhere.
  EXPECT_EQ(usage.rfind("Aufruf: zirpen [DATEI]\n", 0), 0u);
  for (const char* part : {"--help", "--version", "zirpen.ini", "XDG_DATA_HOME"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
