// The undo history on its own: changes made by hand between begin_change
// and end_change, taken back and put back, the budget and switching off.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "store/buffers.h"
#include "store/undo_history.h"

namespace {

// Everything an undo must set back.
struct Snapshot {
  std::vector<uint8_t> samples;
  uint32_t last, start, end, rate;
  // Compares the members in order, the samples as a whole vector, so a single differing byte
  // anywhere in the buffer makes two snapshots unequal.
  bool operator==(const Snapshot&) const = default;
};

// Copies the whole capacity, VOClength, and not just the recording up to VOClast, so bytes an undo
// fails to restore behind the recording's end show up too.
Snapshot snapshot() {
  return {std::vector<uint8_t>(VOCp, VOCp + VOClength), VOClast, Auss0, Auss1, PlaySpeed};
}

constexpr uint32_t kEdit = 1000;

// A change: the stretch it declares before it runs, and what it does.
struct Change {
  const char* name;
  // Half-open: 100, 200 covers samples 100 to 199. Equal values declare no samples, for a change
  // that alters only the variables around them.
  uint32_t start, end;
  std::function<void()> apply;
};

// The order matters where the changes run one after another: each must still alter something in
// the state the previous one left. VOClast then goes 500, 650, 600, 30, 330.
const std::vector<Change>& kinds() {
  static const std::vector<Change> changes = {
      {"in place", 100, 200,
       [] {
         for (uint32_t i = 100; i < 200; ++i) VOCp[i] ^= 0x80;
       }},
      {"grows the recording", 600, kEdit,
       [] {
         std::memset(VOCp + 600, 3, 50);
         VOClast = 650;
       }},
      {"moves the rest down and shortens", 100, kEdit,
       [] {
         // Source and destination overlap, hence memmove: samples 150 to 999 land on 100 to 949,
         // and the 50 freed at the end are filled with 0x7F.
         std::memmove(VOCp + 100, VOCp + 150, kEdit - 150);
         std::memset(VOCp + kEdit - 50, 0x7F, 50);
         VOClast -= 50;
       }},
      {"new recording: selection and rate", 0, kEdit,
       [] {
         std::memset(VOCp, 0x7F, kEdit);
         std::memset(VOCp, 9, 30);
         VOClast = 30;
         Auss0 = 0;
         Auss1 = 1;
         PlaySpeed = 8000;
       }},
      {"only the length", 0, 0, [] { VOClast += 300; }},
      {"first and last sample", 0, kEdit,
       [] {
         // Flipping a bit changes the sample whatever it held, so both outermost samples of the
         // buffer are certain to differ.
         VOCp[0] ^= 1;
         VOCp[kEdit - 1] ^= 1;
       }},
  };
  return changes;
}

class UndoHistory : public ::testing::Test {
 protected:
  // Tests also call this in the middle of a loop to start afresh, so it clears the global buffers
  // and history before it allocates.
  void SetUp() override {
    reset_buffers();
    reset_undo_history();
    ASSERT_TRUE(allocate_buffers(kEdit, 100));
    init_selection_state();
    // The i / 13 term breaks the 256-sample repeat of i * 7: sample 0 holds 0, sample 256 holds
    // 1811 mod 256 = 19. Samples put back at the wrong place are therefore noticed.
    for (uint32_t i = 0; i < kEdit; ++i) VOCp[i] = static_cast<uint8_t>(i * 7 + i / 13);
    VOClast = 500;
  }
  void TearDown() override {
    reset_undo_history();
    reset_buffers();
  }

  static ChangeOutcome make(const Change& c) {
    begin_change(c.start, c.end);
    c.apply();
    return end_change();
  }
  // A change that sets one sample, so each step can be told apart.
  static ChangeOutcome poke(uint32_t at, uint8_t value) {
    // The value must differ from what the sample holds, or no step is recorded. At the start
    // samples 1, 2 and 3 hold 7, 14 and 21.
    return make({"poke", at, at + 1, [=] { VOCp[at] = value; }});
  }
};

TEST_F(UndoHistory, EveryKindOfChangeIsUndoneAndRedoneExactly) {
  for (const Change& c : kinds()) {
    SetUp();
    const Snapshot before = snapshot();
    ASSERT_EQ(make(c), ChangeOutcome::kRecorded) << c.name;
    const Snapshot after = snapshot();
    // Without a real difference the comparisons below would hold even if undo and redo did
    // nothing.
    ASSERT_NE(after, before) << c.name;
    EXPECT_TRUE(undo_change()) << c.name;
    EXPECT_EQ(snapshot(), before) << c.name;
    EXPECT_TRUE(redo_change()) << c.name;
    EXPECT_EQ(snapshot(), after) << c.name;
    // A redone change must be undoable again, so the step has to survive the trip in both
    // directions.
    EXPECT_TRUE(undo_change()) << c.name;
    EXPECT_EQ(snapshot(), before) << c.name;
  }
}

TEST_F(UndoHistory, SeveralChangesAreUndoneAndRedoneInOrder) {
  // states[k] is the state after k changes, with the start at index 0; undoing change k must
  // therefore give states[k - 1].
  std::vector<Snapshot> states{snapshot()};
  for (const Change& c : kinds()) {
    ASSERT_EQ(make(c), ChangeOutcome::kRecorded) << c.name;
    states.push_back(snapshot());
  }
  const size_t n = kinds().size();
  EXPECT_EQ(undo_steps(), n);
  for (size_t k = n; k > 0; --k) {
    ASSERT_TRUE(undo_change());
    EXPECT_EQ(snapshot(), states[k - 1]) << "after undoing change " << k;
  }
  EXPECT_FALSE(undo_change());
  EXPECT_EQ(snapshot(), states[0]);
  EXPECT_EQ(redo_steps(), n);
  for (size_t k = 1; k <= n; ++k) {
    ASSERT_TRUE(redo_change());
    EXPECT_EQ(snapshot(), states[k]) << "after redoing change " << k;
  }
  EXPECT_FALSE(redo_change());
}

TEST_F(UndoHistory, ANewChangeAfterAnUndoDropsTheRedoSteps) {
  poke(1, 11);
  poke(2, 22);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(redo_steps(), 1u);
  poke(3, 33);
  EXPECT_EQ(redo_steps(), 0u);
  EXPECT_FALSE(redo_change());
  EXPECT_EQ(VOCp[2], static_cast<uint8_t>(2 * 7));
  // The two steps left are the pokes at 3 and 1; the one at 2 was undone and then dropped.
  ASSERT_TRUE(undo_change());
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(VOCp[1], static_cast<uint8_t>(7));
  EXPECT_FALSE(undo_change());
}

TEST_F(UndoHistory, ACommandThatChangesNothingLeavesTheHistoryAlone) {
  poke(1, 11);
  // Leaves one redo step, which a recorded change would drop and an unchanged one must keep.
  ASSERT_TRUE(undo_change());
  // Rewriting samples with their own values is no change.
  EXPECT_EQ(make({"same values", 0, kEdit, [] { VOCp[5] = VOCp[5]; }}), ChangeOutcome::kUnchanged);
  EXPECT_EQ(undo_steps(), 0u);
  EXPECT_EQ(redo_steps(), 1u);
  EXPECT_TRUE(redo_change());
  EXPECT_EQ(VOCp[1], 11);
}

TEST_F(UndoHistory, AStepHoldsOnlyTheSamplesThatDiffer) {
  // Declared over the whole buffer, altering 10 samples in the middle.
  make({"ten samples", 0, kEdit, [] { std::memset(VOCp + 400, 1, 10); }});
  // None of samples 400 to 409 holds 1 beforehand, so all ten differ and count one byte each.
  EXPECT_EQ(undo_bytes_held(), 10 + kUndoStepOverheadBytes);
  // A change of the length alone holds no samples.
  make({"length", 0, kEdit, [] { VOClast = 7; }});
  EXPECT_EQ(undo_bytes_held(), 10 + 2 * kUndoStepOverheadBytes);
}

TEST_F(UndoHistory, TheBudgetDropsTheOldestStepsFirst) {
  // Room for two steps of 100 samples.
  set_undo_budget_bytes(2 * (100 + kUndoStepOverheadBytes));
  const Snapshot start = snapshot();
  std::vector<Snapshot> states;
  for (uint32_t k = 0; k < 4; ++k) {
    ASSERT_EQ(make({"block", k * 100, k * 100 + 100,
                    [=] { std::memset(VOCp + k * 100, static_cast<int>(k + 1), 100); }}),
              ChangeOutcome::kRecorded);
    states.push_back(snapshot());
    EXPECT_LE(undo_bytes_held(), undo_budget_bytes());
  }
  // The steps for samples 200 to 299 and 300 to 399 remain. Here states[k] follows change k + 1,
  // so undoing the last block gives states[2].
  EXPECT_EQ(undo_steps(), 2u);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(snapshot(), states[2]);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(snapshot(), states[1]);
  // The first two changes can no longer be taken back.
  EXPECT_FALSE(undo_change());
  EXPECT_NE(snapshot(), start);
}

TEST_F(UndoHistory, AChangeLargerThanTheBudgetClearsTheHistory) {
  set_undo_budget_bytes(300);
  poke(1, 11);
  poke(2, 22);
  ASSERT_TRUE(undo_change());
  ASSERT_EQ(undo_steps(), 1u);
  ASSERT_EQ(redo_steps(), 1u);
  // The 400 altered samples alone exceed the 300 bytes, before any overhead is added.
  EXPECT_EQ(make({"large", 0, kEdit, [] { std::memset(VOCp, 5, 400); }}), ChangeOutcome::kTooLarge);
  // The change itself stays done; nothing is left to undo or redo.
  EXPECT_EQ(VOCp[399], 5);
  EXPECT_EQ(undo_steps(), 0u);
  EXPECT_EQ(redo_steps(), 0u);
  EXPECT_EQ(undo_bytes_held(), 0u);
  EXPECT_FALSE(undo_change());
  EXPECT_FALSE(redo_change());
  // Later changes are kept again.
  EXPECT_EQ(poke(3, 33), ChangeOutcome::kRecorded);
  EXPECT_TRUE(undo_change());
}

TEST_F(UndoHistory, BudgetZeroSwitchesTheHistoryOff) {
  set_undo_size_mib(0);
  EXPECT_FALSE(undo_enabled());
  for (const Change& c : kinds()) EXPECT_EQ(make(c), ChangeOutcome::kOff) << c.name;
  EXPECT_EQ(undo_steps(), 0u);
  EXPECT_EQ(undo_bytes_held(), 0u);
  // Taken after the changes, which still take effect with the history off; the refused undo and
  // redo must leave them in place.
  const Snapshot now = snapshot();
  EXPECT_FALSE(undo_change());
  EXPECT_FALSE(redo_change());
  EXPECT_EQ(snapshot(), now);
}

TEST_F(UndoHistory, SizeInMiB) {
  // Negative sizes count as 0, and huge ones stop at 2^60 bytes, since shifting INT64_MAX left by
  // 20 would not fit in 64 bits.
  struct Case {
    int64_t mib;
    uint64_t bytes;
  } cases[] = {{256, 256ull << 20}, {1, 1ull << 20}, {0, 0}, {-5, 0}, {INT64_MAX, 1ull << 60}};
  for (const Case& c : cases) {
    set_undo_size_mib(c.mib);
    EXPECT_EQ(undo_budget_bytes(), c.bytes) << c.mib;
  }
  // The reset restores the default budget as well, so a budget set by one test does not carry over
  // into the next.
  reset_undo_history();
  EXPECT_EQ(undo_budget_bytes(), uint64_t{kDefaultUndoSizeMib} << 20);
}

TEST_F(UndoHistory, AChangeBegunInsideAnotherGivesTheHistoryUp) {
  poke(1, 11);
  begin_change(0, 10);
  begin_change(500, 600);  // may write outside the outer copy
  VOCp[550] = 1;
  // Each begin_change needs its own end_change. The inner one reports no change although sample
  // 550 was written, and the outer one stays open.
  EXPECT_EQ(end_change(), ChangeOutcome::kUnchanged);
  EXPECT_TRUE(change_open());
  // The outer end gives the verdict for both and also drops the step of the earlier poke.
  EXPECT_EQ(end_change(), ChangeOutcome::kTooLarge);
  EXPECT_FALSE(change_open());
  EXPECT_EQ(undo_steps(), 0u);
}

TEST_F(UndoHistory, StretchesAreCutAtTheEndOfTheBuffer) {
  const Snapshot before = snapshot();
  // The stretch is cut to 900 to 999, which still includes the altered last sample.
  EXPECT_EQ(make({"behind the end", 900, 5000, [] { VOCp[kEdit - 1] ^= 0xFF; }}),
            ChangeOutcome::kRecorded);
  EXPECT_EQ(make({"start behind end", 800, 700, [] { VOClast = 1; }}), ChangeOutcome::kRecorded);
  // The first undo takes back the length, recorded although its stretch was empty, and the second
  // the sample.
  ASSERT_TRUE(undo_change());
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
