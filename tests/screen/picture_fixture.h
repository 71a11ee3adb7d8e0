// A screen test that runs in its own empty temporary folder, where the
// picture loader looks for its files.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/screen/screen_fixture.h"

class PictureTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    old_dir_ = std::filesystem::current_path();
    char pattern[] = "/tmp/zirpen_screen_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }

  static void write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }

  // A header with only the two fields the loader reads, then the data.
  static std::vector<uint8_t> picture(uint8_t planes, uint16_t bytes_per_line,
                                      const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 0x0A;
    bytes[65] = planes;
    bytes[66] = static_cast<uint8_t>(bytes_per_line & 0xFF);
    bytes[67] = static_cast<uint8_t>(bytes_per_line >> 8);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
  }

  // Marks the plane memory past the last screen row so that any write there
  // shows.
  void mark_off_screen() {
    for (int p = 0; p < 4; ++p) {
      for (int i = kScreenBytes; i < machine::Vga::kPlaneBytes; ++i) vga().plane(p)[i] = 0x5A;
    }
  }
  ::testing::AssertionResult off_screen_untouched() {
    for (int p = 0; p < 4; ++p) {
      for (int i = kScreenBytes; i < machine::Vga::kPlaneBytes; ++i) {
        if (vga().plane(p)[i] != 0x5A) {
          return ::testing::AssertionFailure() << "plane " << p << " byte " << i << " written";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::filesystem::path old_dir_;
  std::filesystem::path dir_;
};
