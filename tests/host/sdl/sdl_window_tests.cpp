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
#include <sstream>
#include <string>
#include <thread>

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

}  // namespace
}  // namespace host::sdl
