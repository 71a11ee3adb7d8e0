// When the sound output may let its device go: after a spell in which the
// machine sent no frames (the program waited for input), the device played
// only silence and the user did nothing. An open device costs its audio
// thread a wake-up per block even when it only plays zeros; an editor left
// open all day should cost nothing. A silent stretch inside a playback does
// not count: the machine keeps sending frames, and the device stays open
// for the sound after it.
//
// The audio thread reports each block it played; any thread may poke the
// watch (input arrived: a sound may be about to start), which counts as
// activity like a sounding frame.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace host::sdl {

class QuietWatch {
 public:
  // quiet_frames: how many silent frames in a row make the spell.
  explicit QuietWatch(uint64_t quiet_frames) : quiet_limit_(quiet_frames) {}

  // Audio thread: the block the device just played (interleaved stereo), and
  // whether any of its frames came from the machine. True once, at the block
  // that completes the quiet spell; the spell starts over at the next
  // block from the machine, sounding frame or poke.
  bool played(const int16_t* interleaved, size_t frames, bool from_machine);
  // Any thread: activity outside the sound.
  void poke() { poked_.store(true, std::memory_order_release); }
  // Whether a poke came that no played block has taken yet.
  bool poked() const { return poked_.load(std::memory_order_acquire); }
  // Audio thread, or any thread while no device plays: forget the spell.
  void restart();

 private:
  const uint64_t quiet_limit_;
  uint64_t quiet_ = 0;
  bool told_ = false;
  std::atomic<bool> poked_{false};
};

}  // namespace host::sdl
