/*
 * Runs a program in a forked child and collects its exit code, output and processor time. Both
 * entry points hand run_child a body: one replaces the child with an executable, the other calls
 * host::run_program on a function. The script goes in, and the two output streams come back,
 * through temporary files that the parent creates before the fork and removes when run_child
 * returns. The parent polls until the child ends or the time limit passes, and only then reads the
 * output.
 */
#include "host/headless/test_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "host/run.h"

namespace host::testing {
namespace {

std::string temp_root() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

// A temporary file that is removed again when the run is over.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& name) {
    std::string pattern = temp_root() + "/zirpen-" + name + "-XXXXXX";
    // mkstemp writes the chosen name over the X's and creates the file, which reserves the name;
    // only the path is needed later.
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a temporary file");
    close(fd);
    path = pattern;
  }
  ~TempFile() { unlink(path.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// Forks; the child goes to workdir, takes the environment, writes its output
// to the two files and runs body, whose return value is its exit code.
RunResult run_child(const std::string& script_text, const std::string& workdir,
                    const EnvironmentList& extra_env, const std::function<int()>& body) {
  TempFile script("script"), out("out"), err("err");
  {
    std::ofstream s(script.path, std::ios::binary);
    s << script_text;
  }
  // Output still buffered in stdio would be copied by fork and could be written twice, once by
  // each process.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int out_fd = open(out.path.c_str(), O_WRONLY | O_TRUNC);
    const int err_fd = open(err.path.c_str(), O_WRONLY | O_TRUNC);
    if (out_fd < 0 || err_fd < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0 ||
        chdir(workdir.c_str()) != 0) {
      _exit(127);
    }
    setenv("ZIRPEN_HOST", "headless", 1);
    setenv("ZIRPEN_SCRIPT", script.path.c_str(), 1);
    // Set last and with overwrite on, so extra_env can replace the two variables above.
    for (const auto& [name, value] : extra_env) setenv(name.c_str(), value.c_str(), 1);
    const int code = body();
    std::fflush(nullptr);
    // _exit skips the exit handlers copied from the parent, but it does not flush stdio either,
    // hence the fflush before it.
    _exit(code);
  }

  RunResult result;
  int status = 0;
  rusage usage{};
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(kRealTimeLimitSeconds);
  // wait4 returns 0 while the child still runs; once it has ended, the call fills in status and
  // the usage of this child.
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Blocks until the killed child is collected, so that no zombie stays and status is set.
      wait4(pid, &status, 0, &usage);
      result.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A child that exits with 3 gives 3; one killed by SIGKILL, signal 9, gives 128 + 9 = 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  result.out = read_file(out.path);
  result.err = read_file(err.path);
  return result;
}

}  // namespace

RunResult run_executable(const std::string& path, const std::string& script_text,
                         const std::string& workdir, const EnvironmentList& extra_env) {
  return run_child(script_text, workdir, extra_env, [&path] {
    // execl returns only when it fails, so the 127 below is reached only if the executable could
    // not be started.
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    return 127;
  });
}

RunResult run_function(void (*program)(), const std::string& script_text,
                       const std::string& workdir, const EnvironmentList& extra_env) {
  return run_child(script_text, workdir, extra_env,
                   [program] { return host::run_program(program); });
}

std::vector<std::string> read_text_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string make_temp_folder(const std::string& prefix) {
  std::string pattern = temp_root() + "/zirpen-" + prefix + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

}  // namespace host::testing
