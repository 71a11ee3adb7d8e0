// The help: two pages, each until a key or a mouse button, then the main
// screen rebuilt as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "screen/help.h"
#include "screen/panel.h"
#include "screen/picture.h"
#include "screen/waveform.h"
#include "tests/screen/view_fixture.h"
#include "tests/screen/view_pictures.h"

namespace {

// Opens the help with Hilfe and checks that screen, selection, window, switches and cursor level
// come through it unchanged. The picture folders are written once for the suite, before a test's
// own machine exists, because rendering installs another. A test enters one of the folders, builds
// the main screen, queues keys or mouse states and calls Hilfe. The folder guard has to come
// before main_screen, since xload looks for the picture in the current folder.
class HelpTest : public ViewTest {
 protected:
  static void SetUpTestSuite() {
    all_pictures_ = write_pictures();
    main_only_ = write_pictures({0});
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(all_pictures_);
    std::filesystem::remove_all(main_only_);
  }

  // The main screen as start-up builds it, with a selection and a sample.
  void main_screen() {
    // 6400 samples over 640 columns make ten per column, so the selection 300 to 800 covers
    // columns 30 to 80.
    show_window(0, 6400);
    Auss0 = 300;
    Auss1 = 800;
    VOCp[100] = 30;
    Repeat = 1;
    Sek = 1;
    ASSERT_EQ(xload(0), 1);
    PARAdisp();
    VOCdisp(0, 6400);
    SetMix(2);
    // The switches take 1 or 2 while the flags hold 1 or 0, so a cleared flag has to be passed on
    // as 2.
    SetTon(Ton == 1 ? 1 : 2);
    SetEinheit(Sek == 1 ? 1 : 2);
    SetRepeat(Repeat == 1 ? 1 : 2);
  }

  std::vector<uint8_t> pixels() {
    std::vector<uint8_t> all;
    all.reserve(640 * 480);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) all.push_back(at(x, y));
    }
    return all;
  }

  // The text of row 3 at every mouse read, each change once.
  void record_pages() {
    host_.on_poll = [this](machine::Machine&, machine::InputPoll kind) {
      if (kind != machine::InputPoll::kMouse) return;
      const std::string row = text_at(3, 0);
      // Comparing with the last entry alone turns reads of A, A, B into two entries, however long
      // a page waits.
      if (pages_.empty() || pages_.back() != row) pages_.push_back(row);
    };
  }

  static inline std::string all_pictures_;
  static inline std::string main_only_;
  std::vector<std::string> pages_;
};

TEST_F(HelpTest, OneKeyPerPageThenTheMainScreenAsBefore) {
  CurrentFolder folder(all_pictures_);
  main_screen();
  const std::vector<uint8_t> before = pixels();
  const uint32_t auss0 = Auss0, auss1 = Auss1;
  // Whatever Hilfe does to the cursor's level it must undo before it returns.
  const int cursor_level = machine().mouse().level();
  for (int key : {'a', 'b'}) machine().keyboard().push(key);
  record_pages();

  Hilfe();

  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_NE(pages_[0].find("Kleiner Buchstabe"), std::string::npos) << pages_[0];
  EXPECT_NE(pages_[1].find("Abspielen und Aufnehmen"), std::string::npos) << pages_[1];
  EXPECT_TRUE(pixels() == before);
  EXPECT_EQ(Auss0, auss0);
  EXPECT_EQ(Auss1, auss1);
  EXPECT_EQ(Zoom[1][ZoomNr], 6400u);
  EXPECT_EQ(Sek, 1);
  EXPECT_EQ(Repeat, 1);
  EXPECT_EQ(machine().mouse().level(), cursor_level);
}

TEST_F(HelpTest, KeyPressedDuringTheRebuildIsSwallowed) {
  CurrentFolder folder(all_pictures_);
  main_screen();
  // Two keys turn the pages and the rebuild takes a third if one is waiting. With four queued, 'd'
  // is therefore the first key left.
  for (int key : {'a', 'b', 'c'}) machine().keyboard().push(key);
  Hilfe();
  EXPECT_TRUE(machine().keyboard().empty());

  for (int key : {'a', 'b', 'c', 'd'}) machine().keyboard().push(key);
  Hilfe();
  ASSERT_FALSE(machine().keyboard().empty());
  EXPECT_EQ(machine().keyboard().peek(), 'd');
}

TEST_F(HelpTest, HeldMouseButtonPassesBothPages) {
  CurrentFolder folder(all_pictures_);
  main_screen();
  const std::vector<uint8_t> before = pixels();
  machine().mouse().set_buttons(1);
  // Drops the reads made so far, so the two counted below are one per page, with no wait for
  // release in between.
  host_.mouse_reads = 0;
  record_pages();
  Hilfe();
  EXPECT_EQ(host_.mouse_reads, 2);
  EXPECT_EQ(pages_.size(), 2u);
  EXPECT_TRUE(pixels() == before);
}

TEST_F(HelpTest, MissingHelpPagesStillWaitForTheUser) {
  CurrentFolder folder(main_only_);
  main_screen();
  const std::vector<uint8_t> before = pixels();
  // Three reads per page: two without a button, then a press. Button 1 ends the first page and
  // button 2 the second, and an empty script proves that both waited.
  host_.steps = {mouse_at(10, 0), mouse_at(10, 0), mouse_at(10, 1),
                 mouse_at(10, 0), mouse_at(10, 0), mouse_at(10, 2)};
  Hilfe();
  EXPECT_TRUE(host_.steps.empty());
  EXPECT_TRUE(pixels() == before);
}

// The view switch is drawn for the view shown, so the mixer's line stays
// lit after the help although the background shows the parameter panel's.
TEST_F(HelpTest, ViewSwitchFollowsTheMixer) {
  CurrentFolder folder(all_pictures_);
  main_screen();
  SetMix(1);
  for (int key : {'a', 'b'}) machine().keyboard().push(key);
  Hilfe();
  EXPECT_EQ(at(420, 388), 3);
  EXPECT_EQ(at(380, 388), 9);
  EXPECT_EQ(text_at(16, 60), "MSR  Line VOC CD Mic");
}

}  // namespace
