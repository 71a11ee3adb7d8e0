#include "launch/work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace launch {
namespace {

namespace fs = std::filesystem;

// Every missing folder on the way is made with mode 0700, as the base
// directory rules ask for the data folder itself.
bool make_folders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path p = folder; !p.empty() && !fs::exists(p, error); p = p.parent_path()) {
    if (error) return false;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return fs::is_directory(folder, error) && access(folder.c_str(), R_OK | W_OK | X_OK) == 0;
}

// A file lacking in the folder: written beside its place under a passing
// name and renamed into place only when whole, so a start that stops half
// way never leaves a cut file that would count as the user's own.
bool copy_default(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  if (error) return false;
  fs::path part = to;
  part += ".neu";
  fs::remove(part, error);
  if (!fs::copy_file(from, part, error)) return false;
  fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                  error);
  fs::rename(part, to, error);
  if (error) fs::remove(part, error);
  return !error && fs::exists(to, error);
}

bool present(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

fs::path user_folder(const char* xdg_data_home, const std::string& home) {
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/')
    return fs::path(xdg_data_home) / "zirpen";
  if (home.empty()) return {};
  return fs::path(home) / ".local" / "share" / "zirpen";
}

std::string provide_defaults(const fs::path& defaults, const fs::path& folder) {
  if (!make_folders(folder)) {
    return "Arbeitsordner " + folder.string() + " kann nicht angelegt werden, Programmabbruch !";
  }
  std::error_code error;
  fs::recursive_directory_iterator it(defaults, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path name = it->path().lexically_relative(defaults);
    const fs::path target = folder / name;
    if (present(target)) continue;
    if (!copy_default(it->path(), target)) {
      return "Vorgabe " + name.string() + " kann nicht nach " + folder.string() +
             " kopiert werden, Programmabbruch !";
    }
  }
  if (error) {
    return "Vorgaben in " + defaults.string() + " nicht lesbar, Programmabbruch !";
  }
  return {};
}

}  // namespace launch
