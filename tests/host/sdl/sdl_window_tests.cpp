// The window host run for real: the demo under a virtual X server.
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
#include <thread>

#include "host/sdl/sdl_host.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"

namespace host::sdl {
namespace {

using namespace std::chrono_literals;

std::string find_in_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// Waits up to the limit for the child; its exit status, or nothing.
std::optional<int> wait_for(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

// A virtual X server on a free display, stopped again at the end.
class VirtualDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = find_in_path("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server_ = fork();
    ASSERT_GE(server_, 0);
    if (server_ == 0) {
      close(fds[0]);
      const int null_fd = open("/dev/null", O_WRONLY);
      dup2(null_fd, 2);
      const std::string fd = std::to_string(fds[1]);
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
            "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts clients.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) GTEST_SKIP() << "Xvfb did not start";
    display_ = ":" + number;
  }

  void TearDown() override {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      if (!wait_for(server_, 5s)) {
        kill(server_, SIGKILL);
        waitpid(server_, nullptr, 0);
      }
    }
  }

  pid_t server_ = -1;
  std::string display_;
};

TEST_F(VirtualDisplay, DemoOpensItsWindowRunsAndQuitsWhenClosed) {
  const std::string out_path = std::filesystem::temp_directory_path() /
                               ("zirpen-window-" + std::to_string(getpid()) + ".out");
  const pid_t demo = fork();
  ASSERT_GE(demo, 0);
  if (demo == 0) {
    const int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out_fd, 1);
    dup2(out_fd, 2);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("ZIRPEN_HOST");
    execl(ZIRPEN_DEMO_PATH, ZIRPEN_DEMO_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  // It keeps running with its window open while nobody touches it.
  const bool ended_early = wait_for(demo, 1000ms).has_value();
  EXPECT_FALSE(ended_early);
  // A request to close (SIGTERM arrives as a quit event) types Q.
  if (!ended_early) kill(demo, SIGTERM);
  std::optional<int> status = ended_early ? std::optional<int>(0) : wait_for(demo, 10s);
  if (!status) {
    kill(demo, SIGKILL);
    waitpid(demo, nullptr, 0);
  }
  std::ifstream in(out_path);
  std::stringstream output;
  output << in.rdbuf();
  std::filesystem::remove(out_path);

  ASSERT_TRUE(status) << "the demo did not quit";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(output.str(), "Taste 0x051\n");
}

// Window events as a user would cause them, delivered through the host into
// the machine. Runs in a child so the window system's libraries stay out of
// the test process; the child reports each mismatch on standard error.
int check_events_in_child(const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  int failures = 0;
  auto expect = [&failures](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "not so: %s\n", what);
      ++failures;
    }
  };
  std::unique_ptr<SdlHost> host = SdlHost::open();
  if (!host) return 99;
  auto m = std::make_unique<machine::Machine>(*host, machine::MachineConfig{});
  const Uint32 window_id = SDL_GetWindowID(host->window());
  int w = 0, h = 0;
  SDL_GetWindowSize(host->window(), &w, &h);
  expect(w == 1280 && h == 960, "the window is the screen at twice its size");

  // Pushes one event and gives the host a mouse poll after its idle pause.
  auto deliver = [&](SDL_Event e) {
    SDL_PushEvent(&e);
    SDL_Delay(10);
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
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    deliver(e);
  };
  auto next_key = [&] { return m->keyboard().pop(); };

  key(SDL_KEYDOWN, SDLK_F1, KMOD_NONE);
  expect(next_key() == 0x13B, "F1 gives 0x13B");
  key(SDL_KEYDOWN, SDLK_a, KMOD_NONE);
  text("\xC3\xA4");
  expect(next_key() == 0x84 && m->keyboard().empty(), "a key typing ae gives only 0x84");
  key(SDL_KEYDOWN, SDLK_x, KMOD_LCTRL);
  expect(next_key() == 24 && m->keyboard().empty(), "Ctrl-X gives 24");
  key(SDL_KEYDOWN, SDLK_a, KMOD_LALT);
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

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = window_id;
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
  expect(m->mouse().buttons() == 3, "left and right held give 3");
  expect(m->mouse().x() == 10 && m->mouse().y() == 20, "a press moves the mouse too");
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  expect(m->mouse().buttons() == 6, "right and middle held give 6");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  deliver(quit);
  expect(next_key() == 'Q', "closing the window types Q");

  m.reset();
  host.reset();
  return failures == 0 ? 0 : 1;
}

TEST_F(VirtualDisplay, WindowEventsReachTheMachine) {
  const std::string err_path = std::filesystem::temp_directory_path() /
                               ("zirpen-events-" + std::to_string(getpid()) + ".err");
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err_fd, 2);
    const int code = check_events_in_child(display_);
    std::fflush(nullptr);
    _exit(code);
  }
  std::optional<int> status = wait_for(child, 30s);
  if (!status) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  std::ifstream in(err_path);
  std::stringstream err;
  err << in.rdbuf();
  std::filesystem::remove(err_path);
  ASSERT_TRUE(status) << "the event check did not finish";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0) << err.str();
}

}  // namespace
}  // namespace host::sdl
