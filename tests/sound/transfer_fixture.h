// An emulated PC for the transfer tests, installed as the program's PC: a
// clock that moves only by what the program spends (1 us a port access,
// 10 us an input poll), a card at 0x220, both converters at 0x300, the
// screen in mode 0x12, a port log in a scratch folder, the editor's buffers
// and settings at their start values. The keyboard flags can be set at a
// chosen machine time, as a person would press a key during a transfer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "machine/bios_data.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/vga/vga.h"
#include "screen/panel.h"
#include "screen/video.h"
#include "store/settings.h"
#include "sound/dsp_driver.h"
#include "sound/transfer_state.h"
#include "store/buffers.h"
#include "tests/sound/port_log_reader.h"

namespace transfer_test {

class ClockHost : public machine::Host {
 public:
  uint64_t now_ns() override { return now; }
  void advance(machine::Machine&, uint64_t ns) override { now += ns; }
  void input_poll(machine::Machine& m, machine::InputPoll kind) override {
    for (Event& e : events) {
      if (!e.done && now >= e.at_ns) {
        e.done = true;
        e.action(m);
      }
    }
    if (on_poll) on_poll(m, kind);
  }
  void wait_for_key(machine::Machine&) override { throw std::runtime_error("no key left"); }
  void console_out(std::string_view) override {}
  [[noreturn]] void exit_process(int) override { throw std::runtime_error("program exit"); }

  struct Event {
    uint64_t at_ns;
    std::function<void(machine::Machine&)> action;
    bool done = false;
  };
  uint64_t now = 0;
  std::vector<Event> events;
  std::function<void(machine::Machine&, machine::InputPoll)> on_poll;
};

inline constexpr uint16_t kCard = 0x220;
inline constexpr uint64_t kNsPerMs = 1'000'000;

class TransferTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kEditSize = 40000;
  static constexpr uint32_t kClipSize = 4000;

  void SetUp() override {
    reset_all();
    host_.events.clear();
    host_.on_poll = nullptr;
    ASSERT_TRUE(allocate_buffers(kEditSize, kClipSize));
    std::fill(VOCp, VOCp + VOClength, uint8_t{127});
    init_selection_state();
    folder_ = host::testing::make_temp_folder("transfer");
    machine::MachineConfig config;
    config.port_log_path = folder_ + "/port.log";
    machine_ = std::make_unique<machine::Machine>(host_, config);
    pc::install(machine_.get());
    GraphMode(0x12);
    ASSERT_EQ(SB_reset(), 1u);
    SB_add_base();
    DAPort = ADPort = kConverter;
    INsound = OUTsound = 3;
  }

  void TearDown() override {
    machine_.reset();
    reset_all();
  }

  static void reset_all() {
    pc::install(nullptr);
    reset_buffers();
    reset_settings();
    reset_panel();
    reset_sound_blaster();
    reset_transfer_state();
  }

  machine::Machine& machine() { return *machine_; }
  machine::Vga& vga() { return machine_->vga(); }
  uint8_t at(int x, int y) { return vga().colour_at(x, y); }

  // The port log so far; the machine goes away to complete it, so this is
  // the last look at the machine in a test.
  std::vector<LogLine> finish_log() {
    machine_.reset();
    return read_port_log(folder_ + "/port.log");
  }

  // Runs an action once `delay_ns` of machine time from now have passed, at
  // the program's next input poll.
  void after(uint64_t delay_ns, std::function<void(machine::Machine&)> action) {
    host_.events.push_back({host_.now + delay_ns, std::move(action)});
  }
  // Holds left Ctrl down (or switches Scroll Lock) that much later.
  void ctrl_down_after(uint64_t delay_ns) {
    after(delay_ns, [](machine::Machine& m) { m.bios_data().set_left_ctrl(true); });
  }
  void scroll_after(uint64_t delay_ns, bool on) {
    after(delay_ns, [on](machine::Machine& m) { m.bios_data().set_scroll_lock(on); });
  }
  void hold_ctrl() { machine_->bios_data().set_left_ctrl(true); }

  // Paints a rectangle in one colour straight into the planes.
  void paint(int x1, int y1, int x2, int y2, uint8_t colour) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
        for (int p = 0; p < 4; ++p) {
          uint8_t& byte = vga().plane(p)[y * 80 + x / 8];
          byte = (colour >> p & 1) ? byte | bit : byte & ~bit;
        }
      }
    }
  }
  // Pixels of a rectangle that do not show the colour.
  int pixels_not(int x1, int y1, int x2, int y2, uint8_t colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += at(x, y) != colour;
    return n;
  }

  ClockHost host_;
  std::string folder_;
  std::unique_ptr<machine::Machine> machine_;
};

}  // namespace transfer_test
