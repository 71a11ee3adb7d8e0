// The real editor, run headless: a save name is shortened by typing blanks
// over the end of a long one (the mask field only overwrites). The length
// check judges the name without those blanks, so a long name refused once,
// or a long configured file mask, does not block every later name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/editor_run.h"

namespace {

using editor_test::kSmallIni;
using editor_test::make_run_folder;
using editor_test::run_editor;

std::string with_mask(const std::string& mask) {
  std::string ini = kSmallIni;
  ini.replace(ini.find("FileMask=*.voc"), 14, "FileMask=" + mask);
  return ini;
}

// A name typed over the field's old text, with blanks over the rest of it.
std::string typed_over(const std::string& name, size_t old_length) {
  return "type " + name + std::string(old_length - name.size(), ' ') + "\n";
}

TEST(SaveName, BlanksOverALongNameDoNotCountAgainstItsLength) {
  const std::string long_name(55, 'n');
  struct Case {
    const char* what;
    std::string ini;
    std::string script;  // F9 has been pressed
    bool refused_first;  // the script looks at the refusal in refused.txt
  };
  const Case cases[] = {
      {"a 55-character name refused first", kSmallIni,
       "type " + long_name + "\nkey Enter\ntext refused.txt\n" + typed_over("x.voc", 55), true},
      {"a 60-character file mask from the configuration", with_mask(std::string(60, 'm')),
       typed_over("x.voc", 60), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = make_run_folder(c.ini);
    const auto r = run_editor(dir, "key F9\n" + c.script + "key Enter\nkey 0x51\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The selection after start-up, samples 10 to 100, as a voice file.
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(dir + "/x.voc", ec), 90u + 31u) << ec.message();
    if (c.refused_first) {
      const auto lines = host::testing::read_text_lines(dir + "/refused.txt");
      ASSERT_GT(lines.size(), 2u);
      EXPECT_EQ(lines[2], "Pfad zu lang (max. 50 Zeichen) !");
    }
  }
}

}  // namespace
