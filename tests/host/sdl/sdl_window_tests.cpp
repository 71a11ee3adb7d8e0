// The window host run for real: the demo and the window's events under a
// virtual X server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "host/sdl/sdl_host.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/vga/vga.h"
#include "tests/host/sdl/virtual_display.h"

namespace host::sdl {
namespace {

using namespace std::chrono_literals;
using testing::VirtualDisplay;
using testing::wait_for;

// Runs the window host in child processes on a virtual X server and judges them from the parent by
// wait status and captured output. Two tests start the demo with a known or an unknown audio
// driver, leave it alone, ask it to quit and compare what it printed. The third forks a child that
// builds a host and a machine, pushes made-up SDL events and writes each mismatch to standard
// error. The output goes through temporary files, which are read and deleted once the child has
// ended. A child that outlasts its limit is killed.
std::string take_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  std::filesystem::remove(path);
  return content.str();
}

struct DemoRun {
  bool ended_early = false;
  // Raw wait status, to be read with WIFEXITED and WEXITSTATUS. It stays empty when the demo ended
  // early, could not be forked or had to be killed.
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Starts the demo in a window with the given SDL audio driver, leaves it
// alone for a second, then asks it to close (SIGTERM arrives as a quit
// event).
DemoRun run_demo_and_close(const std::string& display, const char* audio_driver) {
  // The process id keeps test programs running at the same time from sharing files.
  const std::string base = std::filesystem::temp_directory_path() /
                           ("zirpen-window-" + std::to_string(getpid()));
  const std::string out_path = base + ".out";
  const std::string err_path = base + ".err";
  std::fflush(nullptr);
  const pid_t demo = fork();
  if (demo == 0) {
    const int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", audio_driver, 1);
    // A value inherited from the shell that runs the tests must not reach the demo.
    unsetenv("ZIRPEN_HOST");
    execl(ZIRPEN_DEMO_PATH, ZIRPEN_DEMO_PATH, static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit leaves without running the exit handlers copied from the
    // test process, and the parent sees the quick end as ended_early.
    _exit(127);
  }
  DemoRun run;
  // A failed fork leaves status empty, so the caller's ASSERT_TRUE(run.status) fails.
  if (demo < 0) return run;
  // It keeps running with its window open while nobody touches it.
  run.ended_early = wait_for(demo, 1000ms).has_value();
  // A demo that ended early was already reaped by wait_for, so its process id must not be
  // signalled or waited for again.
  if (!run.ended_early) {
    kill(demo, SIGTERM);
    run.status = wait_for(demo, 10s);
    if (!run.status) {
      // SIGKILL cannot be caught, so the waitpid without a limit returns and leaves no zombie.
      // status stays empty, which the tests report as a demo that did not quit.
      kill(demo, SIGKILL);
      waitpid(demo, nullptr, 0);
    }
  }
  run.out = take_file(out_path);
  run.err = take_file(err_path);
  return run;
}

TEST_F(VirtualDisplay, DemoOpensItsWindowRunsAndQuitsWhenClosed) {
  const DemoRun run = run_demo_and_close(display_, "dummy");
  EXPECT_FALSE(run.ended_early);
  // Must be an ASSERT: the lines below dereference the status.
  ASSERT_TRUE(run.status) << "the demo did not quit";
  ASSERT_TRUE(WIFEXITED(*run.status));
  EXPECT_EQ(WEXITSTATUS(*run.status), 0);
  EXPECT_EQ(run.out, "Taste 0x051\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(VirtualDisplay, WithoutAUsableAudioDriverTheDemoRunsAndSaysSoundIsOffOnce) {
  const DemoRun run = run_demo_and_close(display_, "nonexistent");
  EXPECT_FALSE(run.ended_early);
  ASSERT_TRUE(run.status) << "the demo did not quit";
  ASSERT_TRUE(WIFEXITED(*run.status));
  EXPECT_EQ(WEXITSTATUS(*run.status), 0);
  EXPECT_EQ(run.out, "Taste 0x051\n");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The reason after the prefix is left open.
  EXPECT_EQ(run.err.rfind("sdl: sound is off: ", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Window events as a user would cause them, delivered through the host into
// the machine: the window's turn (pump_window) queues them, the program's
// next poll applies them. Runs in a child so the window system's libraries
// stay out of the test process; the child reports each mismatch on
// standard error.
int check_events_in_child(const std::string& display) {
  // SDL reads these variables when it starts its video and audio, so they must be set before
  // SdlHost::open().
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int failures = 0;
  // Counts a mismatch and carries on, so one run reports them all. A gtest check failing in this
  // child would not be recorded in the parent.
  auto expect = [&failures](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "not so: %s\n", what);
      ++failures;
    }
  };
  std::unique_ptr<SdlHost> host = SdlHost::open();
  // 99 differs from the 1 for mismatches, so the parent's message tells a host that did not open
  // from a wrong result.
  if (!host) return 99;
  auto m = std::make_unique<machine::Machine>(*host, machine::MachineConfig{});
  const Uint32 window_id = SDL_GetWindowID(host->window());
  int w = 0, h = 0;
  SDL_GetWindowSize(host->window(), &w, &h);
  // The mouse checks below rest on this factor: 1280 x 960 window pixels stand for 640 x 480
  // screen pixels.
  expect(w == 1280 && h == 960, "the window is the screen at twice its size");

  // Pushes one event, lets the window take its turn, then the program polls.
  auto deliver = [&](SDL_Event e) {
    SDL_PushEvent(&e);
    host->pump_window();
    host->input_poll(*m, machine::InputPoll::kMouse);
  };
  auto key = [&](Uint32 type, SDL_Keycode sym, Uint16 mod, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window_id;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    deliver(e);
  };
  auto text = [&](const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_id;
    // The event holds its text in a fixed array; snprintf cuts longer text to fit and always ends
    // it with a zero.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    deliver(e);
  };
  auto next_key = [&] { return m->keyboard().pop(); };

  key(SDL_KEYDOWN, SDLK_F1, KMOD_NONE);
  expect(next_key() == 0x13B, "F1 gives 0x13B");
  key(SDL_KEYDOWN, SDLK_a, KMOD_NONE);
  // The key press itself must queue nothing, as the character comes with the text event. These two
  // UTF-8 bytes are one character and must give one code.
  text("\xC3\xA4");
  expect(next_key() == 0x84 && m->keyboard().empty(), "a key typing ae gives only 0x84");
  key(SDL_KEYDOWN, SDLK_x, KMOD_LCTRL);
  expect(next_key() == 24 && m->keyboard().empty(), "Ctrl-X gives 24");
  key(SDL_KEYDOWN, SDLK_a, KMOD_LALT);
  // The text event after an Alt key must be dropped, or a plain a would follow 0x11E in the queue.
  text("a");
  expect(next_key() == 0x11E && m->keyboard().empty(), "Alt-A gives 0x11E and no a");

  key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
  expect(m->bios_data().left_ctrl(), "left Ctrl held sets the flag");
  key(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
  expect(!m->bios_data().left_ctrl(), "left Ctrl let go clears the flag");
  key(SDL_KEYDOWN, SDLK_PAUSE, KMOD_NONE);
  expect(m->bios_data().scroll_lock(), "Pause switches Scroll Lock on");
  key(SDL_KEYDOWN, SDLK_PAUSE, KMOD_NONE, true);
  expect(m->bios_data().scroll_lock(), "a held Pause does not toggle again");
  key(SDL_KEYDOWN, SDLK_SCROLLLOCK, KMOD_NONE);
  expect(!m->bios_data().scroll_lock(), "Scroll Lock switches it off");
  key(SDL_KEYDOWN, SDLK_SCROLLLOCK, KMOD_NONE);
  // The press before switched the flag on and this clears it, so the next press must switch it on
  // again. A host toggling a copy of its own would go from on to off here.
  m->bios_data().set_scroll_lock(false);  // the program clears it before a playback
  key(SDL_KEYDOWN, SDLK_SCROLLLOCK, KMOD_NONE);
  expect(m->bios_data().scroll_lock(), "a toggle acts on the flag as the program left it");

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = window_id;
  // Odd values show the rounding: 201 / 2 gives 100 and 101 / 2 gives 50.
  motion.motion.x = 201;
  motion.motion.y = 101;
  deliver(motion);
  expect(m->mouse().x() == 100 && m->mouse().y() == 50, "window pixels halve to screen pixels");
  motion.motion.x = 1279;
  motion.motion.y = 959;
  deliver(motion);
  expect(m->mouse().x() == 639 && m->mouse().y() == 479, "the far corner is (639, 479)");

  auto button = [&](Uint32 type, Uint8 which) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window_id;
    e.button.button = which;
    e.button.x = 20;
    e.button.y = 40;
    deliver(e);
  };
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  // Left counts 1, right 2 and middle 4. Here 1 + 2 = 3; once left is let go and middle pressed, 2
  // + 4 = 6.
  expect(m->mouse().buttons() == 3, "left and right held give 3");
  // The press carries its own position, (20, 40) in the window, which halves to (10, 20) without a
  // motion event.
  expect(m->mouse().x() == 10 && m->mouse().y() == 20, "a press moves the mouse too");
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  expect(m->mouse().buttons() == 6, "right and middle held give 6");

  // A program that drew and then waits for input has its picture shown; a
  // picture that did not change is not presented again.
  m->vga().set_mode(0x12);
  m->vga().set_refresh(true);
  // The events above may already have presented frames, so the checks count from here.
  const uint64_t presented = host->frames_presented();
  host->input_poll(*m, machine::InputPoll::kKeyTest);  // nothing new: idles, shows the frame
  host->pump_window();
  expect(host->frames_presented() == presented + 1, "the idle program's picture is shown");
  host->input_poll(*m, machine::InputPoll::kKeyTest);
  host->input_poll(*m, machine::InputPoll::kKeyTest);
  host->pump_window();
  expect(host->frames_presented() == presented + 1, "an unchanged picture is not shown again");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  deliver(quit);
  expect(next_key() == 'Q', "closing the window types Q");
  // The flag was last seen cleared, after left Ctrl was let go, so it is the quit event that sets
  // it.
  expect(m->bios_data().left_ctrl(), "closing the window holds left Ctrl, which ends a transfer");

  // The machine was built on *host, so it has to go first.
  m.reset();
  host.reset();
  return failures == 0 ? 0 : 1;
}

TEST_F(VirtualDisplay, WindowEventsReachTheMachine) {
  const std::string err_path = std::filesystem::temp_directory_path() /
                               ("zirpen-events-" + std::to_string(getpid()) + ".err");
  // Text still buffered here would be copied into the child and written a second time by the
  // child's own fflush.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err_fd, 2);
    const int code = check_events_in_child(display_);
    // _exit does not flush stdio buffers, so it is done by hand.
    std::fflush(nullptr);
    _exit(code);
  }
  std::optional<int> status = wait_for(child, 30s);
  if (!status) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  // Taken before the assertions, so the file is gone even when one of them ends the test.
  const std::string err = take_file(err_path);
  ASSERT_TRUE(status) << "the event check did not finish";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0) << err;
}

}  // namespace
}  // namespace host::sdl
