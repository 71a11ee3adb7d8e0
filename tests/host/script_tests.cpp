/*
 * Checks the parser that turns a script's text into a list of steps for the headless host, and the
 * number reader beside it. Each step carries its kind, its arguments and the line it came from.
 * The first bad line gives an error with its number and a message, and the steps before it are
 * kept. Tables of cases feed one line or word at a time, so a new rule usually needs just another
 * row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/script.h"

namespace host {
namespace {

TEST(ParseNumber, DecimalAndHexWithinTheLimit) {
  struct Case {
    const char* word;
    uint64_t max;
    std::optional<uint64_t> expected;
  };
  // The limit itself is allowed: 1000 passes, while 1001 and 0x3E9 (also 1001) don't. 0x7B is 7 *
  // 16 + 11 = 123. The last word has more digits than 64 bits can hold and must give no value
  // instead of a wrapped one.
  const Case cases[] = {
      {"0", 10, 0},        {"123", 1000, 123},   {"0x7B", 1000, 123},
      {"0X7b", 1000, 123}, {"0x", 1000, {}},     {"", 1000, {}},
      {"-1", 1000, {}},    {"12a", 1000, {}},    {"1001", 1000, {}},
      {"0x3E9", 1000, {}}, {"1000", 1000, 1000}, {"99999999999999999999999", UINT64_MAX, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_number(c.word, c.max), c.expected) << c.word;
  }
}

TEST(ParseScript, EachStepWithItsArguments) {
  Script s = parse_script(
      "key 65 0x51 F1 Shift-Tab\n"
      "mouse 639 479\n"
      "mouse 10 20 3\n"
      "ctrl down\n"
      "ctrl up\n"
      "scroll on\n"
      "scroll off\n"
      "wait 0x10\n"
      "shot out/a.png\n"
      "text a.txt\n"
      "at 1500\n"
      "at 0x0\n");
  // The message is read from the error only if this check fails, since gtest evaluates the
  // streamed part just then. Without an error there would be nothing to dereference.
  ASSERT_FALSE(s.error) << s.error->message;
  ASSERT_EQ(s.steps.size(), 12u);
  EXPECT_EQ(s.steps[0].kind, StepKind::kKey);
  // Plain numbers stay as they are. Named keys without a character are 0x100 plus the scan code:
  // F1 is 0x3B and gives 0x13B, Shift-Tab is 0x0F and gives 0x10F.
  EXPECT_EQ(s.steps[0].keys, (std::vector<uint16_t>{65, 0x51, 0x13B, 0x10F}));
  EXPECT_EQ(s.steps[1].kind, StepKind::kMouse);
  EXPECT_EQ(s.steps[1].x, 639);
  EXPECT_EQ(s.steps[1].y, 479);
  // The button mask may be left out and is then 0.
  EXPECT_EQ(s.steps[1].buttons, 0);
  EXPECT_EQ(s.steps[2].buttons, 3);
  EXPECT_EQ(s.steps[3].kind, StepKind::kCtrl);
  EXPECT_TRUE(s.steps[3].on);
  EXPECT_FALSE(s.steps[4].on);
  EXPECT_EQ(s.steps[5].kind, StepKind::kScroll);
  EXPECT_TRUE(s.steps[5].on);
  EXPECT_FALSE(s.steps[6].on);
  EXPECT_EQ(s.steps[7].kind, StepKind::kWait);
  EXPECT_EQ(s.steps[7].wait_ms, 16u);
  EXPECT_EQ(s.steps[8].kind, StepKind::kShot);
  EXPECT_EQ(s.steps[8].file, "out/a.png");
  EXPECT_EQ(s.steps[9].kind, StepKind::kText);
  EXPECT_EQ(s.steps[9].file, "a.txt");
  EXPECT_EQ(s.steps[10].kind, StepKind::kAt);
  EXPECT_EQ(s.steps[10].at_ms, 1500u);
  EXPECT_EQ(s.steps[11].kind, StepKind::kAt);
  EXPECT_EQ(s.steps[11].at_ms, 0u);
}

TEST(ParseScript, CommentsAndBlankLinesAreSkippedButCounted) {
  Script s = parse_script(
      "# a comment\n"
      "\n"
      "   \t\n"
      "   # indented comment\n"
      "key 13   # trailing comment\r\n"
      "wait 5#not a comment start, so a bad number\n");
  ASSERT_TRUE(s.error);
  EXPECT_EQ(s.error->line, 6);
  ASSERT_EQ(s.steps.size(), 1u);
  EXPECT_EQ(s.steps[0].line, 5);
  EXPECT_EQ(s.steps[0].keys, std::vector<uint16_t>{13});
}

TEST(ParseScript, TypeTakesTheRestOfTheLineAsCodePage437) {
  // Neither the '#' nor the blank at the end of the first line is dropped here, unlike in other
  // steps. The line end is, including the \r of the second line.
  Script s = parse_script("type Grüße, Ärger #1 \ntype  x\r\n");
  ASSERT_FALSE(s.error) << s.error->message;
  ASSERT_EQ(s.steps.size(), 2u);
  const std::string expected =
      "Gr\x81\xE1"
      "e, \x8Erger #1 ";
  std::vector<uint16_t> codes(expected.begin(), expected.end());
  // Where char is signed, 0x81 widens to 0xFF81. The mask brings it back to 0x81, the code the
  // parser gives.
  for (auto& c : codes) c &= 0xFF;
  EXPECT_EQ(s.steps[0].keys, codes);
  // Only the one blank after the word separates; the second is typed.
  EXPECT_EQ(s.steps[1].keys, (std::vector<uint16_t>{' ', 'x'}));
}

TEST(ParseScript, MalformedLinesNameTheLineAndTheProblem) {
  struct Case {
    const char* line;
    const char* message_part;
  };
  // Several rows sit just past a limit: x 640 on a screen 640 wide, mask 8 after the three button
  // bits, and 86400001 ms, where a day has 86,400,000. In the last rows, E2 82 AC is valid UTF-8
  // without a counterpart in the code page, C3 lacks its second byte, and C0 A0 is an overlong
  // form of a blank.
  const Case cases[] = {
      {"jump 3", "unknown step 'jump'"},
      {"key", "expected key codes"},
      {"key 0x200", "bad key code '0x200'"},
      {"key F13", "unknown key 'F13'"},
      {"key 12x", "bad key code"},
      {"mouse 10", "expected 'mouse X Y [BUTTONS]'"},
      {"mouse 640 0", "bad x '640'"},
      {"mouse 0 480", "bad y '480'"},
      {"mouse 1 2 8", "bad button mask '8'"},
      {"mouse 1 2 3 4", "expected 'mouse X Y [BUTTONS]'"},
      {"ctrl on", "expected 'ctrl down' or 'ctrl up'"},
      {"scroll", "expected 'scroll on' or 'scroll off'"},
      {"wait", "expected 'wait MS'"},
      {"wait -5", "bad time '-5'"},
      {"at", "expected 'at MS'"},
      {"at 5 ms", "expected 'at MS'"},
      {"at 5ms", "bad time '5ms'"},
      {"at 86400001", "bad time '86400001'"},  // more than a day
      {"shot", "expected 'shot FILE'"},
      {"text a b", "expected 'text FILE'"},
      {"type", "expected text after 'type'"},
      {"type \xE2\x82\xAC", "U+20AC has no code page 437 form"},
      {"type \xC3", "not valid UTF-8"},
      {"type \xC0\xA0", "not valid UTF-8"},
  };
  for (const Case& c : cases) {
    // The tested line is always the third, after a step and a blank line. The valid line behind it
    // must not hide the error or change its number.
    Script s = parse_script(std::string("key 1\n\n") + c.line + "\nkey 2\n");
    ASSERT_TRUE(s.error) << c.line;
    EXPECT_EQ(s.error->line, 3) << c.line;
    EXPECT_NE(s.error->message.find(c.message_part), std::string::npos)
        << c.line << " gave: " << s.error->message;
  }
}

TEST(ParseScript, EmptyScriptHasNoSteps) {
  for (const char* text : {"", "\n\n", "# only a comment"}) {
    Script s = parse_script(text);
    EXPECT_FALSE(s.error);
    EXPECT_TRUE(s.steps.empty());
  }
}

}  // namespace
}  // namespace host
