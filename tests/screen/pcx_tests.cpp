/*
 * Checks the PCX encoder from a single line up to the command line tool. Encoded bytes are
 * compared with hand-worked ones, then whole screens are encoded, decoded again by the program's
 * own loader and compared with what was drawn. The last tests cover the exit codes of the tool and
 * whether it leaves a file behind.
 */
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "screen/draw.h"
#include "screen/picture.h"
#include "tests/screen/picture_fixture.h"
#include "tools/pcxmake/demo_recipe.h"
#include "tools/pcxmake/pcx_encode.h"
#include "tools/pcxmake/pcx_tool.h"

namespace {

// draw_pixels_tests.cpp has a LineCase too; the unnamed namespaces keep the two types apart.
struct LineCase {
  friend std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }
  std::string name;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> encoded;
};

class PcxLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PcxLineTest, EncodesRunsOfAtMost63AndGuardsHighBytes) {
  // The byte already in the buffer must survive, since the encoder appends to its output and does
  // not replace it.
  std::vector<uint8_t> out = {0x99};
  pcx_encode_line(GetParam().bytes.data(), GetParam().bytes.size(), out);
  std::vector<uint8_t> expected = {0x99};
  expected.insert(expected.end(), GetParam().encoded.begin(), GetParam().encoded.end());
  EXPECT_EQ(out, expected);
}

// A run is stored as 0xC0 plus its length, then the value. 80 equal bytes exceed the limit of 63
// and split into 63 (0xFF) and 17 (0xD1). A lone byte of 0xC0 or more needs a run of one, 0xC1, or
// it would be taken for a length itself.
INSTANTIATE_TEST_SUITE_P(
    Lines, PcxLineTest,
    ::testing::Values(LineCase{"LowLiteral", {0x12}, {0x12}},
                      LineCase{"HighestLiteral", {0xBF}, {0xBF}},
                      LineCase{"LoneHighByte", {0xC0}, {0xC1, 0xC0}},
                      LineCase{"LoneFF", {0x01, 0xFF, 0x01}, {0x01, 0xC1, 0xFF, 0x01}},
                      LineCase{"ShortRun", {0x01, 0x02, 0x02}, {0x01, 0xC2, 0x02}},
                      LineCase{"Run63", std::vector<uint8_t>(63, 0), {0xFF, 0x00}},
                      LineCase{"Run80", std::vector<uint8_t>(80, 0xAA), {0xFF, 0xAA, 0xD1, 0xAA}},
                      LineCase{"Empty", {}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(ScreenTest, HeaderDescribesA640x480PictureIn4PlanesWithTheDacColours) {
  setPal(57, 63, 0, 21);  // colour 9
  const std::vector<uint8_t> file = pcx_encode_screen(vga());
  // Stops the test here if the file is too short, because the checks below index into the header.
  ASSERT_GE(file.size(), kPcxHeaderBytes);
  // Only the first 12 entries are given and compared. The last four are little-endian words for
  // the last column and row: 0x027F is 639 and 0x01DF is 479.
  const std::array<uint8_t, 16> start = {0x0A, 5, 1, 1, 0, 0, 0, 0, 0x7F, 0x02, 0xDF, 0x01};
  EXPECT_TRUE(std::equal(start.begin(), start.begin() + 12, file.begin()));
  EXPECT_EQ(file[65], 4);
  EXPECT_EQ(file[66], 80);
  EXPECT_EQ(file[67], 0);
  EXPECT_EQ(file[68], 1);
  EXPECT_EQ(file[69], 0);
  // Colour 0 black, colour 15 white, colour 9 as set (6 bits scaled to 8).
  EXPECT_EQ(file[16], 0);
  EXPECT_EQ(file[16 + 45], 255);
  EXPECT_EQ(file[16 + 46], 255);
  EXPECT_EQ(file[16 + 47], 255);
  // Three bytes per colour from offset 16 on, so colour 9 starts at 16 + 27. The 6-bit values
  // scale by 255 / 63: 63 gives 255 and 21 gives 85.
  EXPECT_EQ(file[16 + 27], 255);
  EXPECT_EQ(file[16 + 28], 0);
  EXPECT_EQ(file[16 + 29], 85);
  // A black screen: every plane line is one run of 63 and one of 17 zeros.
  EXPECT_EQ(file.size(), kPcxHeaderBytes + 480 * 4 * 4);
}

TEST_F(ScreenTest, EncodedScreenDecodesToTheSamePlanes) {
  // A fixed start value makes the noise the same in each run, so a failure can be repeated.
  uint32_t seed = 99;
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < kScreenBytes; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // Mostly runs, with stretches of noise and bytes of 0xC0 and more.
      vga().plane(p)[i] =
          (i / 40) % 3 == 0 ? static_cast<uint8_t>(seed >> 24) : static_cast<uint8_t>(i / 200 * 37);
    }
  }
  std::array<std::vector<uint8_t>, 4> planes;
  // Copied before encoding, because xdecode later writes into the same video memory and the
  // original contents would be gone.
  for (int p = 0; p < 4; ++p) planes[p].assign(vga().plane(p), vga().plane(p) + kScreenBytes);
  const std::vector<uint8_t> file = pcx_encode_screen(vga());
  GraphMode(0x12);
  xdecode(file.data(), file.size());
  for (int p = 0; p < 4; ++p) {
    EXPECT_TRUE(std::equal(planes[p].begin(), planes[p].end(), vga().plane(p))) << "plane " << p;
  }
}

// The pcxmake tool's demo picture loads back pixel for pixel.
TEST_F(PictureTest, PcxmakeDemoPictureLoadsBackUnchanged) {
  // The tool writes zirpen.000 into the current directory, where xload(0) then looks for picture
  // 0.
  const std::string command = std::string(PCXMAKE_PATH) + " demo zirpen.000";
  ASSERT_EQ(std::system(command.c_str()), 0);
  draw_demo_picture();
  const auto drawn = screen();
  // Makes sure there is something to compare; two empty screens would be equal as well.
  EXPECT_GT(pixels_not(0).size(), 5000u);
  GraphMode(0x12);
  ASSERT_EQ(xload(0), 1);
  EXPECT_EQ(screen(), drawn);
}

// A recipe that asks for a key, used as the one that fails: the tool must answer it with exit code
// 1 and write no file.
void read_a_key() { (void)pc::key_read(); }

struct ToolCase {
  friend std::ostream& operator<<(std::ostream& os, const ToolCase& c) { return os << c.name; }
  std::string name;
  std::vector<std::string> args;
  int exit_code;
  // Whether out.pcx exists after the call.
  bool writes;
};

class PcxToolTest : public PictureTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(PcxToolTest, ExitCodes) {
  const ToolCase& c = GetParam();
  std::vector<std::string> args = {"pcxtest"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings inside args, so args must be complete before this loop and
  // must not grow after it.
  for (auto& a : args) argv.push_back(a.data());
  const std::vector<PictureRecipe> recipes = {demo_recipe(), {"keys", read_a_key}};
  EXPECT_EQ(pcx_tool_main(static_cast<int>(argv.size()), argv.data(), recipes), c.exit_code);
  EXPECT_EQ(std::filesystem::exists("out.pcx"), c.writes);
}

// Code 2 stands for a wrong call, with arguments missing or a recipe name not in the list; code 1
// for a proper call that fails while drawing or writing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PcxToolTest,
    ::testing::Values(ToolCase{"Written", {"demo", "out.pcx"}, 0, true},
                      ToolCase{"NoArguments", {}, 2, false},
                      ToolCase{"MissingFile", {"demo"}, 2, false},
                      ToolCase{"UnknownRecipe", {"nosuch", "out.pcx"}, 2, false},
                      ToolCase{"UnwritableFile", {"demo", "no/such/dir/out.pcx"}, 1, false},
                      ToolCase{"RecipeFails", {"keys", "out.pcx"}, 1, false}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

}  // namespace
