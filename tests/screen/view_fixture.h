// A fresh emulated PC in graphics mode 0x12 for each test of the waveform
// view, the panel and the help, with the editor's state at its start values
// and a host that plays a list of mouse states and keys, one per input poll
// of the program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/screen_text.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/pc.h"
#include "machine/vga/vga.h"
#include "screen/panel.h"
#include "screen/video.h"
#include "store/settings.h"
#include "store/buffers.h"

// One input event the host hands over at the program's next poll.
struct InputStep {
  bool is_key = false;
  uint16_t x = 0, y = 0, buttons = 0;  // mouse state
  int key = 0;
};

inline InputStep mouse_at(uint16_t x, uint16_t buttons, uint16_t y = 100) {
  return InputStep{false, x, y, buttons, 0};
}
inline InputStep key_press(int code) { return InputStep{true, 0, 0, 0, code}; }

class StepHost : public machine::Host {
 public:
  // A program that keeps polling long after the steps ran out is stuck.
  static constexpr int kPollLimit = 100000;

  uint64_t now_ns() override { return clock_ns += 1000; }

  void input_poll(machine::Machine& m, machine::InputPoll kind) override {
    if (kind == machine::InputPoll::kMouse) ++mouse_reads;
    if (on_poll) on_poll(m, kind);
    if (kind != machine::InputPoll::kMouse && kind != machine::InputPoll::kKeyTest &&
        kind != machine::InputPoll::kKeyRead) {
      return;
    }
    if (steps.empty()) {
      if (++idle_polls > kPollLimit) throw std::runtime_error("program polls without end");
      return;
    }
    const InputStep s = steps.front();
    steps.pop_front();
    if (s.is_key) {
      m.keyboard().push(s.key);
    } else {
      m.mouse().move_to(s.x, s.y);
      m.mouse().set_buttons(s.buttons);
    }
    if (after_step) after_step(m);
  }

  void wait_for_key(machine::Machine&) override { throw std::runtime_error("no key left"); }
  void console_out(std::string_view) override {}
  [[noreturn]] void exit_process(int) override { throw std::runtime_error("program exit"); }

  std::deque<InputStep> steps;
  std::function<void(machine::Machine&)> after_step;  // runs after each step is taken
  std::function<void(machine::Machine&, machine::InputPoll)> on_poll;  // every poll, first
  uint64_t clock_ns = 0;
  int mouse_reads = 0;
  int idle_polls = 0;
};

class ViewTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kEditSize = 100000;
  static constexpr uint32_t kClipSize = 8000;

  void SetUp() override {
    reset_buffers();
    reset_settings();
    reset_panel();
    ASSERT_TRUE(allocate_buffers(kEditSize, kClipSize));
    std::fill(VOCp, VOCp + VOClength, uint8_t{127});
    init_selection_state();
    machine::MachineConfig config;
    config.sb_base.reset();
    machine_ = std::make_unique<machine::Machine>(host_, config);
    pc::install(machine_.get());
    GraphMode(0x12);
  }

  void TearDown() override {
    pc::install(nullptr);
    reset_buffers();
    reset_settings();
    reset_panel();
  }

  machine::Machine& machine() { return *machine_; }
  machine::Vga& vga() { return machine_->vga(); }
  uint8_t at(int x, int y) { return vga().colour_at(x, y); }

  // Shows the window [start, end) at level 0.
  void show_window(uint32_t start, uint32_t end) {
    Zoom[0][ZoomNr] = start;
    Zoom[1][ZoomNr] = end;
  }

  // The text of a row from a column on, trailing blanks stripped.
  std::string text_at(int row, int column = 61) {
    return text_of(host::screen_text(vga()), row, column);
  }
  static std::string text_of(const std::vector<std::string>& rows, int row, int column = 61) {
    const std::string& r = rows.at(static_cast<size_t>(row));
    return r.size() > static_cast<size_t>(column) ? r.substr(static_cast<size_t>(column)) : "";
  }

  // Columns 0..639 whose top pixel carries the selection highlight (bit 2).
  std::vector<int> highlighted_columns(int row = 0) {
    std::vector<int> columns;
    for (int x = 0; x < 640; ++x) {
      if (at(x, row) & 4) columns.push_back(x);
    }
    return columns;
  }

  static std::vector<int> span(int first, int last) {
    std::vector<int> v;
    for (int c = first; c <= last; ++c) v.push_back(c);
    return v;
  }

  // Rows of a column that show the colour.
  std::vector<int> rows_with(int x, uint8_t colour, int top = 0, int bottom = 255) {
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y) {
      if (at(x, y) == colour) rows.push_back(y);
    }
    return rows;
  }

  StepHost host_;
  std::unique_ptr<machine::Machine> machine_;
};
