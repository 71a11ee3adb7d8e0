// Fuzzes the configuration reader: any bytes as zirpen.ini, read by the
// start-up routine through the key search, the value reads and every key, on
// an in-process machine with a mouse, a VGA card and a Sound Blaster Pro
// at 0x220 (so the card's reset, the mixer set-up and the report run too).
//
// Init ends the program on every bad file; the host here turns that exit into
// an exception, so the run returns to the fuzzer with the exit code. Both
// buffer sizes are bounded to 64 KiB after the checks, so a file asking for
// two gigabytes does not hit the fuzzer's memory limit. The address
// sanitizer catches reads and writes outside the word buffers and the buffers
// of the settings; the checks below catch settings and buffers Init left in a
// state the editor cannot run with, and exit codes Init has no reason for.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "shell/config.h"
#include "shell/config_steps.h"
#include "sound/dsp_driver.h"
#include "store/buffers.h"
#include "store/sample_rate.h"
#include "store/settings.h"
#include "store/undo_history.h"

namespace {

constexpr uint32_t kBufferCap = 64 * 1024;

// The program ended through pc::exit.
struct ProgramExit {
  int code;
};

// No window, no keyboard: machine time is what the machine charges, console
// text is dropped, a key wait is a fault (Init never reads a key) and the
// exit throws.
class FuzzHost : public machine::Host {
 public:
  uint64_t now_ns() override { return clock_ns_; }
  void advance(machine::Machine&, uint64_t ns) override { clock_ns_ += ns; }
  void input_poll(machine::Machine&, machine::InputPoll) override {}
  [[noreturn]] void wait_for_key(machine::Machine&) override { std::abort(); }
  void console_out(std::string_view) override {}
  [[noreturn]] void exit_process(int code) override { throw ProgramExit{code}; }

 private:
  uint64_t clock_ns_ = 0;
};

void check(bool ok) {
  if (!ok) std::abort();
}

// One machine for every run: building one costs far more than a run.
machine::Machine& fuzz_machine() {
  static FuzzHost host;
  static machine::Machine m(host, machine::MachineConfig{});
  pc::install(&m);
  return m;
}

// Init opens zirpen.ini in the current folder. Every run writes the file
// into a scratch folder of this process and runs Init there; the fuzzer's own
// files (corpus, findings) stay relative to the folder it started in. The
// scratch folder lies in memory where it can: on a disk file system every
// rewrite of the file waits for the disk at its close.
// Plain members: the clean-up at exit runs after static destructors.
struct Folders {
  int home = -1;
  int scratch = -1;
  char scratch_path[64] = {};
  char config_path[80] = {};
};

Folders& folders() {
  static Folders f = [] {
    Folders made;
    made.home = open(".", O_RDONLY | O_DIRECTORY);
    check(made.home >= 0);
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::snprintf(made.scratch_path, sizeof made.scratch_path, "%s/zirpen-config-fuzz-XXXXXX",
                    base);
      if (mkdtemp(made.scratch_path) != nullptr) break;
      made.scratch_path[0] = 0;
    }
    check(made.scratch_path[0] != 0);
    std::snprintf(made.config_path, sizeof made.config_path, "%s/zirpen.ini", made.scratch_path);
    made.scratch = open(made.scratch_path, O_RDONLY | O_DIRECTORY);
    check(made.scratch >= 0);
    std::atexit([] {
      std::remove(folders().config_path);
      rmdir(folders().scratch_path);
    });
    return made;
  }();
  return f;
}

void write_config(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(folders().config_path, "wb");
  check(file != nullptr);
  check(std::fwrite(data, 1, size, file) == size);
  check(std::fclose(file) == 0);
}

bool terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

// What the editor relies on once Init returned.
void check_started() {
  check(VOClength >= 1 && VOClength <= kBufferCap && VOCp != nullptr);
  check(BUFlength >= 1 && BUFlength <= kBufferCap && BUFp != nullptr);
  for (uint32_t i = 0; i < VOClength; ++i) check(VOCp[i] == 0x7F);
  check(Zoom[0][0] == 0 && Zoom[1][0] == VOClength && ZoomNr == 0);
  check(sample_rate_usable(PlaySpeed));
  check(INsound >= 0 && INsound <= 3 && OUTsound >= 0 && OUTsound <= 3);
  check(BigOszi <= 2);
  check(terminated(DIRMaske, sizeof DIRMaske));
  check(terminated(INSoundCard, sizeof INSoundCard));
  check(terminated(OUTSoundCard, sizeof OUTSoundCard));
}

// The exits a file can cause: a bad trace size or no card answering (2),
// EditSize (3), another key or a device name (4), AdLib Gold (6). The folder
// holds the file, the machine has a mouse and a VGA card, and the bounded
// buffers always fit: 1, 5 and 7 cannot happen.
void check_exit(int code) { check(code == 2 || code == 3 || code == 4 || code == 6); }

}  // namespace

// A finding is written while a run is in the scratch folder: unless the
// command line names a place, the fuzzer writes it to the folder it started
// in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args(*argv, *argv + *argc);
  for (char* arg : args) {
    if (std::strncmp(arg, "-artifact_prefix=", 17) == 0) return 0;
  }
  char home[4096];
  check(getcwd(home, sizeof home) != nullptr);
  static std::string prefix = std::string("-artifact_prefix=") + home + "/";
  args.push_back(prefix.data());
  *argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  write_config(data, size);

  machine::Machine& m = fuzz_machine();
  // The card as after power-on, whatever the run before left in it (a
  // mixer read with Set-Vol=auto would see it).
  m.sound_blaster()->dsp().power_on();
  m.sound_blaster()->mixer().power_on();
  reset_settings();
  reset_buffers();
  reset_sound_blaster();
  reset_undo_history();
  set_buffer_size_cap(kBufferCap);
  check(fchdir(folders().scratch) == 0);
  try {
    Init();
    check_started();
  } catch (const ProgramExit& e) {
    check_exit(e.code);
  }
  check(fchdir(folders().home) == 0);
  reset_buffers();
  return 0;
}
