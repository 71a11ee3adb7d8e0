/*
 * Tests of the clipboard operations on the edit buffer VOCp and the clipboard BUFp: copy, cut,
 * insert, mix, replace and erase. make() takes the edit buffer's capacity, the clipboard's
 * capacity and the recording length. BUFletzte says how many clipboard samples count, and several
 * tests set it directly instead of copying first. The checks cover both the bytes and VOClast,
 * since an operation may write behind the recording with or without lengthening it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_buffers.h"
#include "effects/clipboard_core.h"

namespace {

using Clipboard = EffectBuffers;

TEST_F(Clipboard, ASelectionFitsOnlyWhenShorterThanTheClipboard) {
  make(1000, 100, 500);
  // A length equal to the capacity of 100 is already refused, although copy_to_clipboard itself
  // can fill the clipboard completely.
  EXPECT_FALSE(selection_fits_clipboard(10, 110));
  EXPECT_TRUE(selection_fits_clipboard(10, 109));
  EXPECT_TRUE(selection_fits_clipboard(50, 40));  // start behind end: empty
  EXPECT_EQ(selection_length(50, 40), 0u);
}

TEST_F(Clipboard, CopyTakesSilenceBehindTheRecordingButStaysInsideBothBuffers) {
  make(100, 50, 20);
  scramble(2);
  // The second argument is a count, not an end. Samples 20 to 39 lie behind the recording and are
  // copied like the others.
  EXPECT_EQ(copy_to_clipboard(10, 30), 30u);
  EXPECT_EQ(std::vector<uint8_t>(BUFp, BUFp + 30), get(10, 30));
  EXPECT_EQ(BUFletzte, 30u);
  EXPECT_EQ(copy_to_clipboard(90, 50), 10u);  // stops at the edit buffer's end
  EXPECT_EQ(copy_to_clipboard(0, 80), 50u);   // stops at the clipboard's capacity
  EXPECT_EQ(copy_to_clipboard(200, 5), 0u);
  // A copy that finds nothing still replaces the old clipboard length with 0.
  EXPECT_EQ(BUFletzte, 0u);
}

TEST_F(Clipboard, CutRemovesOnlyTheRecordedPartOfAtLeastThreeSamples) {
  struct Case {
    uint32_t start, end;
    bool removed;
    uint32_t last;
  } cases[] = {
      {10, 10, false, 50}, {10, 11, false, 50}, {10, 12, false, 50}, {10, 13, true, 47},
      {40, 70, true, 40},  // reaches behind VOClast: loses only 40..49
      {0, 50, false, 50},  {0, 90, false, 50},  // the whole recording from 0 stays
      {60, 70, false, 50},                       // starts behind VOClast
  };
  for (auto c : cases) {
    reset_buffers();
    make(100, 100, 50);
    for (uint32_t i = 0; i < 50; ++i) VOCp[i] = static_cast<uint8_t>(i);
    const auto before = whole();
    EXPECT_EQ(remove_stretch(c.start, c.end), c.removed) << c.start << ".." << c.end;
    EXPECT_EQ(VOClast, c.last);
    if (!c.removed) {
      EXPECT_EQ(whole(), before);
      continue;
    }
    // m is the number of samples removed. Cutting 10 to 13 gives m = 3: samples 13 to 49 move down
    // to 10 and the freed places 47 to 49 become 0x7F.
    const uint32_t m = 50 - c.last;
    for (uint32_t i = c.start; i < c.last; ++i) ASSERT_EQ(VOCp[i], before[i + m]) << i;
    EXPECT_EQ(get(c.last, m), std::vector<uint8_t>(m, 0x7F));
  }
}

TEST_F(Clipboard, InsertNeedsRoomBehindTheSelectionEnd) {
  make(100, 20, 50);
  BUFletzte = 10;
  // The sum must stay below the capacity: 89 + 10 = 99 passes, 90 + 10 = 100 does not.
  EXPECT_TRUE(clipboard_room(89));
  EXPECT_FALSE(clipboard_room(90));
  EXPECT_FALSE(clipboard_room(5000));  // a selection ending outside the buffer has no room
}

TEST_F(Clipboard, InsertMovesTheRestUpAndGrowsTheRecording) {
  make(30, 10, 20);
  for (uint32_t i = 0; i < 30; ++i) VOCp[i] = static_cast<uint8_t>(100 + i);
  for (uint32_t i = 0; i < 10; ++i) BUFp[i] = static_cast<uint8_t>(i);
  BUFletzte = 3;
  insert_clipboard(5);
  EXPECT_EQ(get(3, 7), (std::vector<uint8_t>{103, 104, 0, 1, 2, 105, 106}));
  EXPECT_EQ(VOCp[29], 126);  // 127, 128, 129 pushed past the end
  EXPECT_EQ(VOClast, 23u);

  VOClast = 10;
  // Adding 3 to the old length would give only 13, so the end of the inserted stretch decides.
  insert_clipboard(25);  // behind the recording: it grows to 25 + 3
  EXPECT_EQ(VOClast, 28u);
  EXPECT_EQ(get(25, 3), (std::vector<uint8_t>{0, 1, 2}));

  VOClast = 29;
  // insert_clipboard cuts the stretch itself and does not depend on clipboard_room having been
  // asked; 29 + 3 is held at 30.
  insert_clipboard(28);  // only two samples fit; VOClast stops at VOClength
  EXPECT_EQ(get(28, 2), (std::vector<uint8_t>{0, 1}));
  EXPECT_EQ(VOClast, 30u);

  insert_clipboard(500);  // far outside: nothing written
  EXPECT_EQ(VOClast, 30u);
}

TEST_F(Clipboard, MixWeighsBothTwoThirdsAndKeepsTheLength) {
  make(20, 8, 2);
  put(0, {127, 127, 127, 128, 0, 255});
  const uint8_t clip[] = {0, 127, 255, 128, 0, 255};
  std::copy(clip, clip + 6, BUFp);
  BUFletzte = 6;
  mix_clipboard(0);
  // Each result is two thirds of the sum, rounded down, less 31 and clipped: 127 and 0 give 84 -
  // 31 = 53. The seventh sample lies behind BUFletzte and stays.
  EXPECT_EQ(get(0, 7), (std::vector<uint8_t>{53, 138, 223, 139, 0, 255, 127}));
  EXPECT_EQ(VOClast, 2u);
  mix_clipboard(17);  // only the three samples up to the end are mixed
  EXPECT_EQ(get(17, 3), (std::vector<uint8_t>{53, 138, 223}));
}

TEST_F(Clipboard, ReplaceOverwritesAndExtendsButStopsAtTheBuffersEnd) {
  make(20, 8, 5);
  for (uint32_t i = 0; i < 8; ++i) BUFp[i] = static_cast<uint8_t>(i + 1);
  BUFletzte = 4;
  replace_clipboard(2);
  EXPECT_EQ(get(0, 7), (std::vector<uint8_t>{127, 127, 1, 2, 3, 4, 127}));
  EXPECT_EQ(VOClast, 6u);
  // Starting behind the recording makes the untouched samples 6 to 9 part of it.
  replace_clipboard(10);
  EXPECT_EQ(VOClast, 14u);
  replace_clipboard(18);  // truncated to two samples
  EXPECT_EQ(get(18, 2), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(VOClast, 20u);
}

// Blanking goes by words of four samples, one fewer than the length holds: 16 and 19 both give
// three words, 20 gives four. A length of 10 is left alone entirely, while 11 blanks one word.
TEST_F(Clipboard, EraseLeavesTheLastFourToSevenSamples) {
  struct Case {
    uint32_t start, end, blanked;
  } cases[] = {{3, 13, 0}, {3, 14, 4}, {3, 19, 12}, {3, 22, 12}, {3, 23, 16}};
  for (auto c : cases) {
    reset_buffers();
    make(64, 0, 64);
    std::fill(VOCp, VOCp + 64, 200);
    erase_samples(c.start, c.end);
    std::vector<uint8_t> expected(64, 200);
    std::fill(expected.begin() + c.start, expected.begin() + c.start + c.blanked, 0x7F);
    EXPECT_EQ(whole(), expected) << c.end - c.start;
  }
}

TEST_F(Clipboard, EraseOfTheWholeBufferAndOfRangesOutsideIt) {
  make(1001, 0, 0);
  std::fill(VOCp, VOCp + 1001, 0);
  erase_samples(0, 1001);  // 249 words: samples 996..1000 stay
  EXPECT_EQ(get(0, 996), std::vector<uint8_t>(996, 0x7F));
  EXPECT_EQ(get(996, 5), std::vector<uint8_t>(5, 0));
  std::fill(VOCp, VOCp + 1001, 0);
  // The word held back is counted from the given end 5000, so both whole words inside the buffer
  // are blanked, 990 to 997, and the last three samples stay.
  erase_samples(990, 5000);  // only whole words inside the buffer
  EXPECT_EQ(get(990, 11), (std::vector<uint8_t>{0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0, 0}));
  erase_samples(600, 500);  // start behind end: nothing
  erase_samples(5000, 6000);
  EXPECT_EQ(VOCp[600], 0);
}

}  // namespace
