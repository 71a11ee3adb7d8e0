/*
 * Joins relative names to the start folder as text, without looking at the disk.
 */
#include "launch/start_paths.h"

#include <cstdlib>

namespace launch {

std::string anchored(const std::filesystem::path& start, const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  return (start / path).string();
}

void anchor_file_variables(const std::filesystem::path& start) {
  for (const char* name : kFileVariables) {
    const char* value = std::getenv(name);
    if (value == nullptr) continue;
    // An empty value comes back unchanged, so the variable stays set but empty.
    const std::string fixed = anchored(start, value);
    if (fixed != value) setenv(name, fixed.c_str(), 1);
  }
}

}  // namespace launch
