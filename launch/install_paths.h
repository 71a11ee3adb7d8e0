// Whether this executable is an installed one, found from its own path at
// run time: installed means the folder of defaults (share/zirpen) exists
// beside the executable's bin/. The way from bin/ to that folder is relative,
// so an installation works wherever its prefix was put or moved.
#pragma once

#include <filesystem>
#include <optional>

namespace launch {

// The executable's own path (through /proc/self/exe), empty when unknown.
std::filesystem::path own_executable();

// The folder of installed defaults for an executable at that path, or
// nothing for a build that is not installed.
std::optional<std::filesystem::path> installed_defaults(const std::filesystem::path& executable);

}  // namespace launch
