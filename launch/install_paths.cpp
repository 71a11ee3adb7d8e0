/*
 * Finds the running program through /proc and tests for a directory at a build-given way from it;
 * failures come back as an empty path or nothing, not as exceptions.
 */
#include "launch/install_paths.h"

#include <system_error>

#ifndef ZIRPEN_DEFAULTS_FROM_BIN
#error "the build names the way from bin/ to the defaults (ZIRPEN_DEFAULTS_FROM_BIN)"
#endif

namespace launch {

std::filesystem::path own_executable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

std::optional<std::filesystem::path> installed_defaults(const std::filesystem::path& executable) {
  if (executable.empty()) return std::nullopt;
  // Normalizing is purely textual: a way of "../share/zirpen" from /opt/bin/zirpen would give
  // /opt/share/zirpen.
  const std::filesystem::path defaults =
      (executable.parent_path() / ZIRPEN_DEFAULTS_FROM_BIN).lexically_normal();
  std::error_code error;
  if (!std::filesystem::is_directory(defaults, error)) return std::nullopt;
  return defaults;
}

}  // namespace launch
