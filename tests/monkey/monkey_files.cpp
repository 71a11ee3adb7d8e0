/*
 * Keeps a picture of the files around the editor and predicts from it what a mask will list. A
 * lookup cleans the mask with selector_path, follows its folders in folder_of and tests the rest
 * against the known names with mask_matches. Two kinds of nothing are kept apart: no value means
 * that the folder is unknown and nothing can be predicted, while a Found of zeros means that no
 * known file matches. Folders and files are entered separately, so files in a subfolder are found
 * only once add_folder has named it.
 */
#include "tests/monkey/monkey_files.h"

#include <cctype>

namespace monkey {
namespace {

// tolower is undefined for a negative char other than EOF, hence the casts.
bool same_letter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Matches the whole name, going back only to the latest '*'. For "*.txt" on "a.b.txt" the star
// first takes "a", fails at 'b', then takes "a." and "a.b", after which ".txt" fits.
bool glob(const char* m, const char* n) {
  const char* star = nullptr;
  const char* after_star = nullptr;
  while (*n != 0) {
    if (*m == '*') {
      star = m++;
      after_star = n;
    } else if (*m != 0 && (*m == '?' || same_letter(*m, *n))) {
      ++m;
      ++n;
    } else if (star != nullptr) {
      m = star + 1;
      n = ++after_star;
    } else {
      return false;
    }
  }
  while (*m == '*') ++m;
  return *m == 0;
}

bool plain_ascii(const std::string& s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The folder above a known one, if the monkey knows it.
std::optional<std::string> parent_of(const std::string& folder) {
  if (folder.empty()) return std::string("..");
  if (folder == "..") return std::string("../..");
  if (folder == "../..") return std::nullopt;
  return std::string();  // the editor's own subfolders
}

}  // namespace

void FileModel::add(const std::string& folder, const std::string& name, bool sure) {
  auto& names = files_[folder];
  auto it = names.find(name);
  if (it == names.end()) {
    names.emplace(name, sure);
  } else {
    // Sureness only grows: an unsure save over a file known to exist leaves it sure.
    it->second = it->second || sure;
  }
}

std::string selector_path(const std::string& mask) {
  std::string path = mask;
  while (!path.empty() && path.back() == ' ') path.pop_back();
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    path.erase(0, 2);
  }
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

bool mask_matches(const std::string& pattern, const std::string& name) {
  if (glob(pattern.c_str(), name.c_str())) return true;
  const size_t n = pattern.size();
  // "FOO*.*" finds "foobar" this way, as "FOO*".
  if (n >= 2 && pattern[n - 2] == '.' && pattern[n - 1] == '*' &&
      name.find('.') == std::string::npos) {
    return glob(pattern.substr(0, n - 2).c_str(), name.c_str());
  }
  return false;
}

// Counts on the mask as typed, so a drive is included: "C:\SUB\*.TXT" with "A.TXT" gives 7 + 5 =
// 12.
size_t built_path_length(const std::string& mask, const std::string& name) {
  const size_t separator = mask.find_last_of("/\\");
  return (separator == std::string::npos ? 0 : separator + 1) + name.size();
}

std::optional<std::string> FileModel::folder_of(const std::string& mask) const {
  const std::string path = selector_path(mask);
  if (!plain_ascii(path) || (!path.empty() && path.front() == '/')) return std::nullopt;
  const size_t separator = path.rfind('/');
  if (separator == std::string::npos) return std::string();
  std::string folder;
  size_t start = 0;
  const std::string head = path.substr(0, separator);
  while (start <= head.size()) {
    size_t end = head.find('/', start);
    if (end == std::string::npos) end = head.size();
    const std::string part = head.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      auto up = parent_of(folder);
      // At "../.." the climb ends: one more ".." makes the whole mask unknown.
      if (!up) return std::nullopt;
      folder = *up;
    } else if (folder.empty() && folders_.count(part) != 0 && part.find('.') == std::string::npos) {
      folder = part;
    } else {
      // A name counts only directly below the editor's folder and in its exact case, so with "sub"
      // known "sub/../x" resolves but "../sub/x" does not.
      return std::nullopt;
    }
  }
  return folder;
}

std::optional<FileModel::Found> FileModel::find(const std::string& mask) const {
  const auto folder = folder_of(mask);
  if (!folder) return std::nullopt;
  const std::string path = selector_path(mask);
  const size_t separator = path.rfind('/');
  const std::string pattern = separator == std::string::npos ? path : path.substr(separator + 1);
  Found found;
  if (pattern.empty()) return found;
  auto it = files_.find(*folder);
  if (it == files_.end()) return found;
  for (const auto& [name, sure] : it->second) {
    if (!mask_matches(pattern, name)) continue;
    ++found.at_most;
    if (sure) {
      ++found.at_least;
      found.names.push_back(name);
    }
  }
  return found;
}

}  // namespace monkey
