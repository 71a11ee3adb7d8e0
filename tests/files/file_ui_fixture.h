// Runs the file selector and the load and save commands on a scripted
// headless machine in a private folder, and reads back what they showed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/video.h"
#include "store/settings.h"
#include "store/buffers.h"
#include "files/file_list.h"
#include "files/file_selector.h"

// Parameters of the program run in the child: set before the run.
inline uint8_t g_modus = 0;

// Starts the screen as the editor has it while the selector runs.
inline void bildschirm_an() {
  GraphMode(0x12);
  mouse_init();
}

// Runs Fileliste and prints its result, the name and the new mask.
inline void fileliste_programm() {
  bildschirm_an();
  char name[kNameBufferSize] = {};
  const int ergebnis = Fileliste(name, g_modus);
  std::printf("%d|%s|%s|%d\n", ergebnis, name, DIRMaske, FileAkt);
  // One more look at the input lets a script take the screen as left behind.
  pc::key_waiting();
}

class FileUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = host::testing::make_temp_folder("files-ui");
    reset_settings();
    reset_fileliste();
    std::strcpy(DIRMaske, "*.voc");
    g_modus = 0;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
    reset_buffers();
  }

  void datei(const std::string& name, const std::string& inhalt = "x") const {
    std::ofstream(ordner_ + "/" + name, std::ios::binary) << inhalt;
  }

  host::testing::RunResult lauf(void (*programm)(), const std::string& skript) const {
    auto r = host::testing::run_function(programm, skript, ordner_);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r;
  }

  // The selector's result line: code, name, mask, current index.
  struct Wahl {
    int code = 0;
    std::string name, maske;
    int akt = 0;
  };
  Wahl waehle(const std::string& skript) const {
    const auto r = lauf(fileliste_programm, skript);
    Wahl w;
    const auto a = r.out.find('|'), b = r.out.find('|', a + 1), c = r.out.rfind('|');
    if (a == std::string::npos || b == std::string::npos) return w;
    w.code = std::stoi(r.out.substr(0, a));
    w.name = r.out.substr(a + 1, b - a - 1);
    w.maske = r.out.substr(b + 1, c - b - 1);
    w.akt = std::stoi(r.out.substr(c + 1));
    return w;
  }

  std::vector<std::string> text(const std::string& datei) const {
    auto zeilen = host::testing::read_text_lines(ordner_ + "/" + datei);
    zeilen.resize(30);
    return zeilen;
  }

  // What a text row shows from a column on.
  static std::string ab(const std::string& zeile, size_t spalte) {
    return zeile.size() > spalte ? zeile.substr(spalte) : "";
  }

  // Cells whose pixels are mostly colour 7: the inverted bar and cursor.
  std::vector<int> inverse_zeilen(const std::string& bild, int spalte) const {
    std::vector<int> zeilen;
    const auto png = host::read_png(ordner_ + "/" + bild);
    if (!png) return zeilen;
    for (int row = 0; row < 30; ++row) {
      if (invers(*png, spalte, row)) zeilen.push_back(row);
    }
    return zeilen;
  }
  static bool invers(const host::RgbImage& png, int spalte, int row) {
    int hell = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x)
        if (png.pixel(spalte * 8 + x, row * 16 + y) == 0xAAAAAA) ++hell;
    return hell > 64;
  }
  bool invers_bei(const std::string& bild, int spalte, int row) const {
    const auto png = host::read_png(ordner_ + "/" + bild);
    return png && invers(*png, spalte, row);
  }

  std::string ordner_;
};
