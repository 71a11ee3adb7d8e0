/*
 * Builds run-length coded picture files in the test's temporary folder, loads them with xload and
 * compares the VGA planes with the expected bytes. The number given to xload selects the file by
 * its ending, so a test writes the file first and then loads it. A fresh machine starts with
 * colour 0 everywhere, so tests of what must stay untouched paint another colour or mark the
 * off-screen memory beforehand. write_state_is_plain() itself writes 0x3C to the last byte of the
 * top row, so it has to follow the pixel checks.
 */
#include <ostream>
#include <string>

#include "screen/picture.h"
#include "tests/screen/picture_fixture.h"

namespace {

std::vector<uint8_t> repeat(size_t n, uint8_t value) { return std::vector<uint8_t>(n, value); }

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One scan line of 4 planes x 80 bytes, each plane a constant byte, in runs.
std::vector<uint8_t> solid_line(uint8_t colour) {
  std::vector<uint8_t> out;
  // A byte with both top bits set is a run: its low six bits count the copies of the byte after
  // it. 0xFF gives 63 and 0xD1 gives 17, together the 80 bytes of one plane. Colour 5 is binary
  // 0101, so planes 0 and 2 get 0xFF and planes 1 and 3 get 0x00.
  for (int p = 0; p < 4; ++p) {
    const uint8_t v = (colour >> p & 1) ? 0xFF : 0x00;
    out.insert(out.end(), {0xFF, v, 0xD1, v});  // 63 + 17 bytes
  }
  return out;
}

TEST_F(PictureTest, ScanLinesArriveAsPlanes0To3OfTheSameRow) {
  paint_screen(7);
  write_file("zirpen.000", picture(4, 80, solid_line(5) + solid_line(10)));
  EXPECT_EQ(xload(0), 1);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(at(x, 0), 5) << x;
    ASSERT_EQ(at(x, 1), 10) << x;
    // The file holds two lines, so row 2 must keep the painted colour.
    ASSERT_EQ(at(x, 2), 7) << x;
  }
  EXPECT_TRUE(write_state_is_plain());
}

struct RunCase {
  // GoogleTest prints the parameter of a failed case through this operator, here as the case name.
  friend std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.name; }
  std::string name;
  std::vector<uint8_t> data;
  std::vector<uint8_t> plane0;  // expected first bytes of plane 0
};

class PictureRunTest : public PictureTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PictureRunTest, DecodesRunsAndLiterals) {
  const RunCase& c = GetParam();
  write_file("zirpen.000", picture(4, 80, c.data));
  EXPECT_EQ(xload(0), 1);
  for (size_t i = 0; i < c.plane0.size(); ++i) EXPECT_EQ(vga().plane(0)[i], c.plane0[i]) << i;
  // Each case decodes to fewer than 80 bytes, so the first line never gets past plane 0.
  for (int p = 1; p < 4; ++p) EXPECT_EQ(vga().plane(p)[0], 0) << p;
}

// 0xC0 is a run of length zero: 0x55 is consumed without output and 0x12 becomes byte 0. A picture
// byte of 0xC5 would itself read as a run, so it needs the prefix 0xC1, while 0xBF is the highest
// value that can stand alone. The final 0x00 of each expectation shows that output stopped there.
INSTANTIATE_TEST_SUITE_P(
    Runs, PictureRunTest,
    ::testing::Values(RunCase{"EmptyRunSkipsItsValue", {0xC0, 0x55, 0x12}, {0x12, 0x00}},
                      RunCase{"SingleRunOfAHighByte", {0xC1, 0xC5, 0x07}, {0xC5, 0x07, 0x00}},
                      RunCase{"RunOfThree", {0xC3, 0x81, 0xBF}, {0x81, 0x81, 0x81, 0xBF, 0x00}},
                      RunCase{"LongestRun",
                              {0xFF, 0x01, 0x02},
                              repeat(63, 0x01) + std::vector<uint8_t>{0x02, 0x00}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(PictureTest, WhichPicksTheFile) {
  write_file("zirpen.000", picture(4, 80, solid_line(1)));
  write_file("zirpen.001", picture(4, 80, solid_line(2)));
  write_file("zirpen.002", picture(4, 80, solid_line(3)));
  for (uint8_t which = 0; which < 3; ++which) {
    EXPECT_EQ(xload(which), 1);
    EXPECT_EQ(at(320, 0), which + 1);
  }
}

TEST_F(PictureTest, MissingFileReturns0AndLeavesTheScreen) {
  paint_screen(9);
  const auto before = screen();
  EXPECT_EQ(xload(0), 0);
  EXPECT_EQ(screen(), before);
  EXPECT_TRUE(write_state_is_plain());
}

TEST_F(PictureTest, OtherNumbersOpenNothing) {
  // The file exists, so the 0 from xload(3) comes from the number and not from a missing file.
  write_file("zirpen.003", picture(4, 80, solid_line(4)));
  paint_screen(9);
  const auto before = screen();
  EXPECT_EQ(xload(3), 0);
  EXPECT_EQ(xload(255), 0);
  EXPECT_EQ(screen(), before);
}

struct ShortFileCase {
  friend std::ostream& operator<<(std::ostream& os, const ShortFileCase& c) { return os << c.name; }
  std::string name;
  size_t size;
};

class PictureShortTest : public PictureTest, public ::testing::WithParamInterface<ShortFileCase> {};

// A file without scan lines opens fine and draws nothing.
TEST_P(PictureShortTest, DrawsNothingAndReturns1) {
  paint_screen(9);
  const auto before = screen();
  std::vector<uint8_t> bytes = picture(4, 80, {});
  // Cuts the 128-byte header down to the wanted size. At 10 bytes the plane count at 65 and the
  // line length at 66 are gone too.
  bytes.resize(GetParam().size, 0xC5);
  write_file("zirpen.001", bytes);
  EXPECT_EQ(xload(1), 1);
  EXPECT_EQ(screen(), before);
  EXPECT_TRUE(write_state_is_plain());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureShortTest,
                         ::testing::Values(ShortFileCase{"Empty", 0}, ShortFileCase{"Ten", 10},
                                           ShortFileCase{"HeaderOnly", 128}),
                         [](const ::testing::TestParamInfo<ShortFileCase>& info) {
                           return info.param.name;
                         });

// A run byte that is the last byte read has no value: everything before it
// is drawn and the picture ends there.
TEST_F(PictureTest, TruncatedRunEndsThePicture) {
  write_file("zirpen.000", picture(4, 80, {0x11, 0x22, 0xC5}));
  EXPECT_EQ(xload(0), 1);
  EXPECT_EQ(vga().plane(0)[0], 0x11);
  EXPECT_EQ(vga().plane(0)[1], 0x22);
  // 0xC5 announces five copies but no value follows, so byte 2 keeps the cleared 0x00.
  EXPECT_EQ(vga().plane(0)[2], 0x00);
  EXPECT_TRUE(write_state_is_plain());
}

// More than four planes: the extra planes of each line are read and go
// nowhere, so the next line still lands on the next row.
TEST_F(PictureTest, PlanesPastTheFourthAreSkipped) {
  std::vector<uint8_t> line6 = solid_line(6);
  const std::vector<uint8_t> extra = {0xFF, 0xFF, 0xD1, 0xFF};
  std::vector<uint8_t> data = line6 + extra + extra + extra + solid_line(9) + extra + extra + extra;
  write_file("zirpen.000", picture(7, 80, data));
  mark_off_screen();
  EXPECT_EQ(xload(0), 1);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(at(x, 0), 6);
    ASSERT_EQ(at(x, 1), 9);
    ASSERT_EQ(at(x, 2), 0);
  }
  EXPECT_TRUE(off_screen_untouched());
  EXPECT_TRUE(write_state_is_plain());
}

TEST_F(PictureTest, ZeroPlanesFillPlane0LineAfterLine) {
  write_file("zirpen.000", picture(0, 80, {0xFF, 0xFF, 0xFF, 0xFF, 0xC2, 0xFF}));
  EXPECT_EQ(xload(0), 1);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(at(x, 0), 1);
  // 63 + 63 + 2 bytes: a whole row and 48 bytes of the next.
  for (int x = 0; x < 48 * 8; ++x) ASSERT_EQ(at(x, 1), 1);
  EXPECT_EQ(at(48 * 8, 1), 0);
}

TEST_F(PictureTest, HugeFileIsReadUpTo60000BytesAndStopsAtTheLastRow) {
  // 0xFF 0xFF emits 63 bytes of 0xFF: far more than the screen holds.
  std::vector<uint8_t> data(2'000'000, 0xFF);
  // 60000 bytes less the header leave 59872, which is 29936 runs of 63, or 1,885,968 bytes, for a
  // screen of 480 x 320 = 153,600.
  write_file("zirpen.002", picture(4, 80, data));
  mark_off_screen();
  EXPECT_EQ(xload(2), 1);
  EXPECT_TRUE(pixels_not(15).empty());
  EXPECT_TRUE(off_screen_untouched());
  EXPECT_TRUE(write_state_is_plain());
}

TEST_F(PictureTest, OnlyTheFirst60000BytesAreUsed) {
  // Literal bytes 0x01 fill plane 0 of rows 0.. one line in four planes;
  // 59872 data bytes give 187 full lines and 32 bytes of plane 0.
  std::vector<uint8_t> data(70000, 0x01);
  write_file("zirpen.000", picture(4, 80, data));
  EXPECT_EQ(xload(0), 1);
  EXPECT_EQ(vga().plane(3)[186 * 80 + 79], 0x01);
  EXPECT_EQ(vga().plane(0)[187 * 80 + 31], 0x01);
  // The file holds data for more than 218 lines, so without the limit this byte would be 0x01 as
  // well.
  EXPECT_EQ(vga().plane(0)[187 * 80 + 32], 0x00);
  EXPECT_EQ(vga().plane(1)[187 * 80], 0x00);
}

struct HeaderCase {
  friend std::ostream& operator<<(std::ostream& os, const HeaderCase& c) { return os << c.name; }
  std::string name;
  uint8_t planes;
  uint16_t bytes_per_line;
};

class PictureHeaderTest : public PictureTest, public ::testing::WithParamInterface<HeaderCase> {};

// Whatever the header says, a readable file yields 1, nothing lands past
// the last screen row and the write state is plain afterwards.
TEST_P(PictureHeaderTest, DamagedHeadersStayOnTheScreen) {
  std::vector<uint8_t> data(59872);
  // The fixed seed gives the same noise on each run, so a failure can be repeated. The unsigned
  // product wraps modulo 2^32 by definition.
  uint32_t seed = 12345;
  for (auto& b : data) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  write_file("zirpen.000", picture(GetParam().planes, GetParam().bytes_per_line, data));
  mark_off_screen();
  EXPECT_EQ(xload(0), 1);
  EXPECT_TRUE(off_screen_untouched());
  EXPECT_TRUE(write_state_is_plain());
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PictureHeaderTest,
    ::testing::Values(HeaderCase{"LineLength0", 4, 0},
                      HeaderCase{"LineLengthHighByteOnly", 4, 0x100},
                      HeaderCase{"LineLength1", 4, 1}, HeaderCase{"LineLength255", 4, 255},
                      HeaderCase{"LineLength81", 4, 81}, HeaderCase{"Planes0", 0, 80},
                      HeaderCase{"Planes1", 1, 80}, HeaderCase{"Planes5", 5, 80},
                      HeaderCase{"Planes255", 255, 255}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST_F(PictureTest, LineLength0DrawsNothing) {
  paint_screen(9);
  const auto before = screen();
  // 0x500 is stored as low byte 0x00 and high byte 0x05. That nothing is drawn shows that only the
  // low byte counts as the line length.
  write_file("zirpen.000", picture(4, 0x500, solid_line(3)));
  EXPECT_EQ(xload(0), 1);
  EXPECT_EQ(screen(), before);
}

}  // namespace
