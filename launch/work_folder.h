// The installed program's per-user working folder: where it finds its
// zirpen.ini and pictures when started in a folder without a zirpen.ini, and
// where the file selector, loading and saving then work.
#pragma once

#include <filesystem>
#include <string>

namespace launch {

// $XDG_DATA_HOME/zirpen when XDG_DATA_HOME is an absolute path; otherwise
// (unset, empty or relative, which the base directory rules say to ignore)
// HOME/.local/share/zirpen. Empty when HOME is not known either.
std::filesystem::path user_folder(const char* xdg_data_home, const std::string& home);

// Creates the folder with any missing parents (new folders private to the
// user) and copies each file found under defaults into it when the folder
// lacks that file, so the user's own edits stay. Returns a German message
// for the text screen when the folder cannot be made or a file cannot be
// copied; empty on success.
std::string provide_defaults(const std::filesystem::path& defaults,
                             const std::filesystem::path& folder);

}  // namespace launch
