// The three picture files written once into a temporary folder for the
// tests that load them, and a guard that makes that folder current.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/pcxmake/pcx_tool.h"
#include "tools/pictures/recipes.h"

// Writes zirpen.000, .001 and .002 (or only those named) into a new folder.
// Must run while no test machine is installed: rendering installs its own.
inline std::string write_pictures(const std::vector<int>& which = {0, 1, 2}) {
  std::string folder = (std::filesystem::temp_directory_path() / "zirpen_view_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return "";
  const PictureRecipe recipes[3] = {
      {"main", draw_main_screen}, {"help-keys", draw_help_keys}, {"help-mouse", draw_help_mouse}};
  for (int n : which) {
    const std::vector<uint8_t> bytes = render_recipe(recipes[n]);
    std::ofstream out(folder + "/zirpen.00" + std::to_string(n), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  return folder;
}

// Makes a folder the current one for its lifetime.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};
