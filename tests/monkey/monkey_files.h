// What the monkey knows of the files around the editor: which a mask of the
// file selector finds, by the selector's own rules (trailing blanks and a
// drive dropped, '\' as '/', '*' and '?' ignoring case, "*.*" also finding
// names without a dot, regular files only). A file the monkey saved without
// being sure the save worked counts as one that may exist; a mask whose
// result depends on such a file, or on a folder the monkey does not know,
// has no sure result.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace monkey {

// Folders relative to the editor's folder: "" itself, "sub", "samples",
// "many", ".." and "../.." (the editor's folder lies two levels below the
// run's own temporary folder, so no name the monkey types reaches further).
class FileModel {
 public:
  void add_folder(const std::string& folder) { folders_.insert(folder); }
  void add(const std::string& folder, const std::string& name, bool sure);

  struct Found {
    int at_least = 0;                 // files that surely match
    int at_most = 0;                  // and those that may
    std::vector<std::string> names;   // the sure ones, in the list's order
  };
  std::optional<Found> find(const std::string& mask) const;

  // The folder a mask's path names, when the monkey knows it (as above).
  std::optional<std::string> folder_of(const std::string& mask) const;

 private:
  std::set<std::string> folders_;
  std::map<std::string, std::map<std::string, bool>> files_;  // folder -> name -> sure
};

// The mask as the selector reads it: trailing blanks and a leading drive
// dropped, '\' made '/'.
std::string selector_path(const std::string& mask);

// The selector's match of one name against the part of a mask after its
// last '/'.
bool mask_matches(const std::string& pattern, const std::string& name);

// Length of the path the selector builds from a mask and a listed name:
// the mask up to its last '/' or '\', then the name.
size_t built_path_length(const std::string& mask, const std::string& name);

}  // namespace monkey
