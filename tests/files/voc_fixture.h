// Test fixture for the sound-file tests: a fresh edit buffer of a chosen
// size, a private temporary folder, and a recorder for the loader's messages.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "store/buffers.h"
#include "files/voc_load.h"

inline std::vector<VocMeldung> g_meldungen;
inline void meldung_merken(VocMeldung m) { g_meldungen.push_back(m); }

using Bytes = std::vector<uint8_t>;

inline Bytes datei_lesen(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class VocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char vorlage[] = "/tmp/zirpen-voc-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    ordner_ = vorlage;
    g_meldungen.clear();
    puffer(1000);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(ordner_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(ordner_, ec);
    reset_buffers();
  }

  // A new edit buffer of length bytes filled with `inhalt`, start state.
  void puffer(uint32_t length, uint8_t inhalt = 0xAA) {
    reset_buffers();
    ASSERT_TRUE(allocate_buffers(length, 16));
    init_selection_state();
    std::fill(VOCp, VOCp + length, inhalt);
  }

  std::string pfad(const std::string& name) const { return ordner_ + "/" + name; }

  std::string schreibe(const std::string& name, const Bytes& daten) const {
    const std::string p = pfad(name);
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(daten.data()),
              static_cast<std::streamsize>(daten.size()));
    return p;
  }

  static Bytes lies(const std::string& p) { return datei_lesen(p); }

  uint8_t laden(const std::string& name, uint8_t mode) {
    return load_named_file(pfad(name).c_str(), mode, meldung_merken);
  }

  // Runs `schreiben` with the file size limit at 4096 bytes (which holds
  // for root too) and SIGXFSZ ignored, so that a write past it fails
  // instead of ending the process; both are restored afterwards. Call it
  // under ASSERT_NO_FATAL_FAILURE: the limit not taking is fatal.
  static void mit_groessengrenze(const std::function<void()>& schreiben) {
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit klein = vorher;
    klein.rlim_cur = 4096;
    auto alter_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    schreiben();
    setrlimit(RLIMIT_FSIZE, &vorher);
    signal(SIGXFSZ, alter_handler);
  }

  std::string ordner_;
};

// The 26-byte header of a Creative Voice File.
inline Bytes voc_kopf_bytes() {
  Bytes b(26, 0);
  const std::string text = "Creative Voice File";
  std::copy(text.begin(), text.end(), b.begin());
  b[19] = 0x1A;
  b[20] = 26;
  b[22] = 0x0A;
  b[23] = 0x01;
  b[24] = 0x29;
  b[25] = 0x11;
  return b;
}

// Block builders for hand-made files.
inline void block_daten(Bytes& b, uint8_t tc, const Bytes& samples) {
  const uint32_t l = static_cast<uint32_t>(samples.size()) + 2;
  b.insert(b.end(), {1, uint8_t(l), uint8_t(l >> 8), uint8_t(l >> 16), tc, 0});
  b.insert(b.end(), samples.begin(), samples.end());
}
inline void block_fortsetzung(Bytes& b, const Bytes& samples) {
  const uint32_t l = static_cast<uint32_t>(samples.size());
  b.insert(b.end(), {2, uint8_t(l), uint8_t(l >> 8), uint8_t(l >> 16)});
  b.insert(b.end(), samples.begin(), samples.end());
}
inline void block_stille(Bytes& b, uint16_t s) {
  b.insert(b.end(), {3, 3, 0, 0, uint8_t(s), uint8_t(s >> 8), 0xA6});
}

inline Bytes folge(size_t n, uint8_t start = 0) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(start + i * 7);
  return b;
}
