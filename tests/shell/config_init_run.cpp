/*
 * Runs Init in a child process and turns what the child printed into an InitRun. The parent writes
 * the given bytes to a new folder, starts the child there and waits for its captured output. The
 * child calls Init and then prints the globals as marked lines, which collect separates from the
 * program's own output. If Init ends the process, the marked lines are never printed and the
 * settings stay empty. The memory limit travels to the child in a global, which must be set before
 * the child is started.
 */
#include "tests/shell/config_init_run.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "shell/config.h"
#include "store/settings.h"
#include "sound/dsp_driver.h"
#include "store/buffers.h"
#include "store/undo_history.h"

namespace config_test {

namespace {

// The @ marks the line as a setting for collect; name is the key under which the tests look it up.
void print_setting(const char* name, const char* format_value) {
  pc::console_printf("@%s=%s\n", name, format_value);
}

template <typename T>
void print_number(const char* name, T value) {
  // The cast lets one format serve each integer type and bool, which is printed as 0 or 1.
  pc::console_printf("@%s=%lld\n", name, static_cast<long long>(value));
}

// The child: Init, then everything it set, then a normal end.
void init_and_print() {
  Init();
  print_number("Repeat", Repeat);
  print_number("Ton", Ton);
  print_number("PlaySpeed", PlaySpeed);
  print_number("Sek", Sek);
  print_number("Stereo", Stereo);
  print_number("VOClength", VOClength);
  print_number("BUFlength", BUFlength);
  print_number("Pal", Pal);
  print_number("VOCVOLl", VOCVOLl);
  print_number("VOCVOLr", VOCVOLr);
  print_number("LineVOLl", LineVOLl);
  print_number("LineVOLr", LineVOLr);
  print_number("MicVOL", MicVOL);
  print_number("CDVOL", CDVOL);
  print_number("MasterVOLl", MasterVOLl);
  print_number("MasterVOLr", MasterVOLr);
  // Printed in hex without a prefix, so tests expect 3b and not 59.
  pc::console_printf("@ADC=%x\n@ADC1=%x\n", ADC, ADC1);
  print_number("SETVOL", SETVOL);
  print_setting("DIRMaske", DIRMaske);
  print_number("BigOszi", BigOszi);
  print_setting("INSoundCard", INSoundCard);
  print_setting("OUTSoundCard", OUTSoundCard);
  pc::console_printf("@ADPort=%x\n@DAPort=%x\n", ADPort, DAPort);
  print_number("INsound", INsound);
  print_number("OUTsound", OUTsound);
  // Bytes to whole MiB: 268435456 >> 20 is 256.
  print_number("UndoSize", undo_budget_bytes() >> 20);
  // Buffers and view.
  bool silent = VOCp != nullptr;
  // Stops at the first byte that isn't 0x7F, and reads nothing when VOCp is null, which then
  // counts as not silent.
  for (uint32_t i = 0; silent && i < VOClength; ++i) silent = VOCp[i] == 0x7F;
  print_number("silence", silent);
  print_number("clipboard", BUFp != nullptr);
  print_number("ZoomNr", ZoomNr);
  print_number("Zoom0", Zoom[0][0]);
  print_number("Zoom1", Zoom[1][0]);
  print_number("Auss0", Auss0);
  print_number("Auss1", Auss1);
  bool slots = true;
  // One flag for the whole table: a single slot other than 0 and 10 turns it to 0.
  for (const auto& slot : Auss) slots = slots && slot[0] == 0 && slot[1] == 10;
  print_number("slots", slots);
  // The card as Init left it.
  pc::console_printf("@SB_Port=%x\n@SB_MIX_REG_Port=%x\n@SB_MIX_DATA_Port=%x\n", SB_Port,
                     SB_MIX_REG_Port, SB_MIX_DATA_Port);
  pc::console_printf("@SB_WRITE_COMM_Port=%x\n@SB_DATA_AVAI_Port=%x\n", SB_WRITE_COMM_Port,
                     SB_DATA_AVAI_Port);
  // Without a card no mix lines are printed, so a test that asks for one fails.
  if (machine::SoundBlaster* card = pc::current().sound_blaster()) {
    for (uint8_t reg : {0x02, 0x04, 0x08, 0x0A, 0x0C, 0x0E, 0x2E, 0x32}) {
      pc::console_printf("@mix%02X=%02x\n", reg, card->mixer().reg(reg));
    }
  }
}

// Set before the fork; the child limits its own address space with it.
unsigned long long child_memory_limit = 0;

// Takes no arguments because run_function is given a plain function.
void init_with_memory_limit() {
  const rlimit limit{child_memory_limit, child_memory_limit};
  // Must come before Init, whose allocations are meant to hit the limit.
  if (setrlimit(RLIMIT_AS, &limit) != 0) {
    std::fputs("setrlimit failed\n", stderr);
    pc::exit(99);
  }
  init_and_print();
}

std::string fixtures_folder() { return CONFIG_FIXTURES_DIR; }

InitRun collect(const host::testing::RunResult& result, InitRun run) {
  run.exit_code = result.exit_code;
  run.err = result.err;
  std::istringstream out(result.out);
  std::string line;
  bool cleared = false;
  while (std::getline(out, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line[0] == '@') {
      const size_t eq = line.find('=');
      // Splits at the first equals sign, so a value may hold another: @DIRMaske=EditSize=100000
      // gives DIRMaske the value EditSize=100000.
      run.settings[line.substr(1, eq - 1)] = line.substr(eq + 1);
    } else if (cleared) {
      run.redraw_lines.push_back(line);
    } else {
      run.lines.push_back(line);
      // Set after the line is stored, so the clearing line itself is the last entry of lines.
      cleared = line == "L\u00f6sche Edit-Buffer...";
    }
  }
  return run;
}

InitRun prepare(const std::optional<std::string>& ini) {
  InitRun run;
  run.folder = host::testing::make_temp_folder("config");
  if (ini) {
    // Binary mode keeps carriage returns and code page bytes as the test wrote them.
    std::ofstream file(run.folder + "/zirpen.ini", std::ios::binary);
    file << *ini;
  }
  return run;
}

}  // namespace

std::string InitRun::operator[](const std::string& name) const {
  const auto it = settings.find(name);
  if (it == settings.end()) {
    // Marks the test as failed but lets it go on, so the remaining settings are still compared.
    ADD_FAILURE() << "setting " << name << " not printed";
    return "";
  }
  return it->second;
}

InitRun run_init(const std::optional<std::string>& ini, const host::testing::EnvironmentList& env) {
  InitRun run = prepare(ini);
  return collect(host::testing::run_function(init_and_print, "", run.folder, env), run);
}

InitRun run_init_with_memory_limit(const std::string& ini, unsigned long long limit_bytes) {
  InitRun run = prepare(ini);
  child_memory_limit = limit_bytes;
  return collect(host::testing::run_function(init_with_memory_limit, "", run.folder), run);
}

std::string fixture_text(const std::string& fixture) {
  return file_text(fixtures_folder() + "/" + fixture);
}

std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.good()) << path;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

InitRun run_init_fixture(const std::string& fixture, const host::testing::EnvironmentList& env) {
  return run_init(fixture_text(fixture), env);
}

std::string minimal_ini(const std::string& extra_lines) {
  // The caller's text must end with a newline, or its last line would run into EditSize.
  return extra_lines +
         "EditSize=100000\nBufferSize=50000\nFileMask=*.voc\nINSoundCard=none\n"
         "OUTSoundCard=none\n";
}

}  // namespace config_test
