// What a frame and a script step cost: the window's scan-out from plane
// copies, the pixel-by-pixel scan-out behind screenshots, reading the text
// grid, and writing a screenshot PNG. The screen holds a full page of text
// in several colours, as the editor's screens do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/png_file.h"
#include "host/screen_image.h"
#include "host/screen_text.h"
#include "machine/port_bus.h"
#include "machine/vga/vga.h"

namespace {

struct TextScreen {
  machine::PortBus bus;
  machine::Vga vga{bus};
  TextScreen() {
    vga.set_mode(0x12);
    vga.set_refresh(true);
    for (uint8_t row = 0; row < 30; ++row) {
      vga.set_cursor(0, row);
      for (int column = 0; column < 79; ++column) {
        vga.teletype(static_cast<uint8_t>('A' + (row + column) % 26),
                     static_cast<uint8_t>(1 + (row % 15)));
      }
    }
  }
};

void BM_WindowFrame(benchmark::State& state) {
  TextScreen screen;
  std::vector<uint8_t> planes(4 * host::kVisiblePlaneBytes);
  for (int p = 0; p < 4; ++p) {
    std::copy_n(screen.vga.plane(p), host::kVisiblePlaneBytes,
                planes.begin() + p * host::kVisiblePlaneBytes);
  }
  std::vector<uint32_t> pixels(640 * 480);
  const auto palette = host::screen_palette(screen.vga);
  for (auto _ : state) {
    host::planes_to_pixels(planes.data(), palette, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_WindowFrame);

void BM_ScreenImage(benchmark::State& state) {
  TextScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(host::screen_image(screen.vga));
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_ScreenImage);

void BM_ScreenText(benchmark::State& state) {
  TextScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(host::screen_text(screen.vga));
  state.SetItemsProcessed(state.iterations() * 80 * 30);
}
BENCHMARK(BM_ScreenText);

void BM_WritePng(benchmark::State& state) {
  TextScreen screen;
  const host::RgbImage image = host::screen_image(screen.vga);
  const std::string path = "/tmp/zirpen-host-bench.png";
  for (auto _ : state) benchmark::DoNotOptimize(host::write_png(path, image));
  std::remove(path.c_str());
}
BENCHMARK(BM_WritePng);

}  // namespace

BENCHMARK_MAIN();
