/*
 * Paces machine time by the sound output while a device is pacing, and by the wall clock
 * otherwise. check picks between gate and hold_to_wall, and paced_ remembers that the device was
 * in charge, so the wall origin is renewed on the way back. The begin and end calls bracket the
 * program's waits and share one start time, so they must pair up and not nest.
 */
#include "host/sdl/machine_clock.h"

namespace host::sdl {

MachineClock::MachineClock(WallClock& wall, ClockStats& stats)
    : wall_(wall), stats_(stats), origin_ns_(wall.now_ns()) {}

void MachineClock::set_output(OutputPace* output, size_t lead_frames) {
  output_ = output;
  lead_frames_ = lead_frames;
  // Makes a check due at the present machine time, so a changed output is noticed without waiting
  // out the old interval.
  next_check_ns_ = machine_ns_;
}

bool MachineClock::check() {
  bool jumped = false;
  if (device_paces()) {
    gate();
  } else {
    jumped = hold_to_wall();
  }
  next_check_ns_ = machine_ns_ + kCheckIntervalNs;
  return jumped;
}

void MachineClock::gate() {
  paced_ = true;
  if (output_->waiting_frames() <= lead_frames_) return;
  const uint64_t start = wall_.now_ns();
  uint64_t progress_at = start;
  size_t waiting = output_->waiting_frames();
  for (;;) {
    const uint32_t ticket = wall_.ticket();
    const size_t now_waiting = output_->waiting_frames();
    if (now_waiting <= lead_frames_ || !output_->pacing()) break;
    const uint64_t now = wall_.now_ns();
    // Any fall in the waiting frames restarts the give-up time, so a slow device is waited for and
    // only one that makes no progress counts as stalled.
    if (now_waiting < waiting) {
      waiting = now_waiting;
      progress_at = now;
    } else if (now - progress_at >= kGateGiveUpNs) {
      stats_.add_gate_give_up();
      output_->stalled();
      break;
    }
    wall_.sleep_ns(ticket, kGateNapNs);
  }
  stats_.add_gate_sleep(wall_.now_ns() - start);
  // A device that would not open again, or is stuck, leaves the wall clock
  // in charge from here on.
  if (!device_paces()) hold_to_wall();
}


bool MachineClock::hold_to_wall() {
  // While the device paced, the wall clock drifted from machine time. Without a new origin that
  // difference would be taken for a stall or slept off.
  if (paced_) {
    paced_ = false;
    restart_wall();
  }
  uint64_t wall = wall_ns();
  if (wall > machine_ns_ + kStallNs) {
    stats_.add_jump(machine_ns_, wall - machine_ns_);
    machine_ns_ = wall;
    return true;
  }
  while (machine_ns_ > wall + kAheadNs) {
    const uint32_t ticket = wall_.ticket();
    // A device opening takes over the pace.
    if (device_paces()) return false;
    // Sleeps off the whole lead, not just the part above kAheadNs, so the following checks have
    // slack before another sleep is needed.
    wall_.sleep_ns(ticket, machine_ns_ - wall);
    wall = wall_ns();
  }
  return false;
}

// Picks the origin at which both clocks agree: wall time 900 and machine time 300 give origin 600.
void MachineClock::restart_wall() { origin_ns_ = wall_.now_ns() - machine_ns_; }

void MachineClock::begin_idle() {
  wait_start_wall_ns_ = wall_.now_ns();
  covered_ns_ = 0;
  if (output_) {
    output_->program_waits(true);
    if (output_->pacing()) {
      // Sound already queued stands for machine time already counted. 4800 frames at 48000 Hz
      // cover 100 ms, so an idle spell of 150 ms moves the machine by 50 ms in end_idle, and one
      // of 80 ms not at all.
      covered_ns_ = static_cast<uint64_t>(output_->waiting_frames()) * 1'000'000'000 /
                    output_->rate_hz();
    }
  }
}

bool MachineClock::end_idle() {
  if (output_) output_->program_waits(false);
  next_check_ns_ = machine_ns_;
  if (device_paces()) {
    paced_ = true;
    const uint64_t idle = wall_.now_ns() - wait_start_wall_ns_;
    if (idle <= covered_ns_) return false;
    machine_ns_ += idle - covered_ns_;
    stats_.add_catch_up();
    return true;
  }
  if (paced_) {
    paced_ = false;
    restart_wall();
  }
  const uint64_t wall = wall_ns();
  if (wall <= machine_ns_) return false;
  machine_ns_ = wall;
  stats_.add_catch_up();
  return true;
}

void MachineClock::begin_input_wait() {
  wait_start_wall_ns_ = wall_.now_ns();
  if (output_) output_->program_waits(true);
}

void MachineClock::end_input_wait() {
  if (output_) output_->program_waits(false);
  stats_.add_input_wait(wall_.now_ns() - wait_start_wall_ns_);
  // Leaves the wait out of the wall comparison, or the next check could count it as a jump. After
  // device pacing the origin is renewed at the switch anyway.
  if (!paced_) restart_wall();
}

}  // namespace host::sdl
