// Runs changes through the editor's command table (bound as the editor binds
// it, so every changing command goes through its undo wrapper) in a child
// process on a scripted headless machine. The child prints one state line
// after each step: recording length, selection, rate and a digest of the
// whole edit buffer, so the parent can compare the states by their lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/video.h"
#include "shell/bind_commands.h"
#include "shell/command_table.h"
#include "store/settings.h"
#include "store/buffers.h"
#include "store/undo_history.h"
#include "tests/shell/editor_script.h"

namespace undo_test {

// What the child runs after binding the commands; set before each run.
inline std::function<void()> g_steps;

// FNV-1a over the edit buffer up to its capacity.
inline uint64_t edit_digest() {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t i = 0; i < VOClength; ++i) h = (h ^ VOCp[i]) * 1099511628211ull;
  return h;
}

// One state line: VOClast, Auss0, Auss1, PlaySpeed and the buffer digest.
inline void print_state() {
  std::printf("%u %u %u %u %016llx\n", VOClast, Auss0, Auss1, PlaySpeed,
              static_cast<unsigned long long>(edit_digest()));
}

// Key a script puts behind a mouse answer, so that the steps after it wait
// until the child has finished (it reads the key at the end).
inline constexpr const char* kHoldKey = "key 0x100\n";

// In the child: the screen as the editor has it, the table as the editor
// binds it, the steps; then one look at the mouse and the keyboard so the
// script can take the screen as the steps left it.
inline void undo_program() {
  GraphMode(0x12);
  mouse_init();
  bind_commands();
  g_steps();
  std::fflush(stdout);
  uint16_t x = 0, y = 0, buttons = 0;
  mouse_now(&x, &y, &buttons);
  if (pc::key_waiting()) pc::key_read();
  pc::key_waiting();
}

class UndoRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = host::testing::make_temp_folder("undo");
    reset_settings();
    reset_panel();
    reset_buffers();
    reset_undo_history();
    Mix = 0;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    reset_undo_history();
    reset_buffers();
  }

  // Edit buffer with a wave that is nowhere silent, the recording `last`
  // long, the selection (100, 600) and a clipboard of 200 samples (capacity 1000).
  void make(uint32_t edit, uint32_t last) {
    ASSERT_TRUE(allocate_buffers(edit, 1000));
    init_selection_state();
    for (uint32_t i = 0; i < edit; ++i)
      VOCp[i] = static_cast<uint8_t>(128 + ((i / 20) % 2 ? -90 : 90) + i % 7);
    for (uint32_t i = 0; i < 500; ++i) BUFp[i] = static_cast<uint8_t>(i * 5 + 3);
    VOClast = last;
    BUFletzte = 200;
    Auss0 = 100;
    Auss1 = 600;
  }

  // Runs the steps in a child; returns its state lines.
  std::vector<std::string> run(std::function<void()> steps, const std::string& script,
                               const host::testing::EnvironmentList& env = {}) {
    g_steps = std::move(steps);
    const auto r = host::testing::run_function(undo_program, script, folder_, env);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // What a text row of a `text` step shows from column 61 on.
  std::string status(const std::string& file, int row = 17) const {
    return editor_test::text_at(host::testing::read_text_lines(folder_ + "/" + file),
                                static_cast<size_t>(row));
  }

  std::string folder_;
};

}  // namespace undo_test
