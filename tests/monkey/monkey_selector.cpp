// The monkey at the file selector: it edits the mask field (as a person
// does, with blanks over the old text, with Backspace, sloppily, or at
// random), types names that exist, nonsense, names too long, with "..",
// wildcards and umlauts, presses Enter, and then works the list or the
// overwrite question. It knows the field's text (it emulates the field) and,
// through its file model, what the search finds; where it cannot be sure it
// ends with keys that are harmless wherever the selector left off, then Esc.
#include <algorithm>
#include <array>
#include <cctype>

#include "tests/monkey/monkey.h"

namespace monkey {
namespace {

constexpr int kFieldCells = 64;       // characters the mask field takes
constexpr size_t kPathLimit = 50;     // longest path the selector builds or saves
constexpr int kListPage = 27;         // Page Up / Page Down
constexpr int kListShown = 200;       // names the list holds

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80 || byte >= 0xC0 || out.empty()) {
      out.emplace_back(1, text[i]);
    } else {
      out.back() += text[i];
    }
  }
  return out;
}

// The mask field as it edits: overwrite mode, Backspace blanks the cell left
// of the cursor, Left and Right move the cursor within 0..64, a character
// at 64 is dropped; the text ends at the first cell never written.
class MaskField {
 public:
  explicit MaskField(const std::string& text) {
    const auto chars = characters(text);
    for (size_t i = 0; i < chars.size() && i < kFieldCells; ++i) cells_[i] = chars[i];
  }
  void key(int code) {
    if (code == kLeftKey && p_ > 0) --p_;
    if (code == kRightKey && p_ < kFieldCells) ++p_;
    if (code == kBackspaceKey && p_ > 0) cells_[--p_] = " ";
  }
  void type(const std::string& text) {
    for (const std::string& c : characters(text)) {
      if (p_ < kFieldCells) cells_[p_++] = c;
    }
  }
  std::string text() const {
    std::string t;
    for (const std::string& c : cells_) {
      if (c.empty()) break;
      t += c;
    }
    return t;
  }
  int length() const { return static_cast<int>(characters(text()).size()); }

 private:
  std::array<std::string, kFieldCells + 1> cells_;
  int p_ = 0;
};

// Characters of the text without its trailing blanks.
size_t name_length(const std::string& text) {
  auto chars = characters(text);
  while (!chars.empty() && chars.back() == " ") chars.pop_back();
  return chars.size();
}

std::string letters(Random& r, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>(r.chance(80) ? 'a' + r.below(26) : '0' + r.below(10));
  return s;
}

}  // namespace

std::string Monkey::file_name(bool saving) {
  if (saving && r_.chance(40)) {
    const char* folder = r_.pick({"", "", "sub/", "../", "../../"});
    const char* ending = r_.pick({".voc", ".wav", ".flac", ".aif", ".aiff", ".mp3", "", ".WAV"});
    return folder + std::string("m") + std::to_string(++saved_) + ending;
  }
  switch (r_.weighted({30, 22, 14, 10, 12, 8})) {
    case 0: {
      // One that exists, its name's letters in any case.
      const PlannedFile& f = r_.pick(setup_.files);
      std::string name = f.name;
      for (char& c : name) {
        if (r_.chance(20)) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      return f.folder.empty() ? name : f.folder + "/" + name;
    }
    case 1:
      return r_.pick({"*.wav", "*.voc", "*", "*.*", "sub/*", "samples/*.*", "../*", "../*.voc",
                      "../../*.voc", "t*", "?a*", "*.xyz", "zz*", "many/*", "many/f1*",
                      "sub/../*.wav", "*.WAV", "sub\\*.voc", "C:*.voc", "*.flac", "samples/*"});
    case 2: {
      std::string name = letters(r_, r_.between(1, 10));
      if (r_.chance(60)) name += r_.pick({".voc", ".wav", ".raw", ".x"});
      return name;
    }
    case 3: {
      // Longer than a path may be.
      std::string name = r_.chance(30) ? "sub/" : "";
      return name + letters(r_, r_.between(47, 60)) + ".wav";
    }
    case 4:
      return r_.pick({"..", "../", ".", "./take.wav", "../oben1.voc", "../../ganz.voc",
                      "sub/../take.wav", "../x.voc", "sub/../../oben2.wav", "samples/../sub/a.wav",
                      "../../", "./*.voc"});
    default:
      return r_.pick({"t\xC3\xA4ke.wav", "a b.voc", "x#y.wav", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F.voc",
                      "sub\\a.wav", "C:take.wav", "   ", "~", "*?*", "\xC3\xA9t\xC3\xA9"});
  }
}

std::string Monkey::edit_mask(bool saving) {
  MaskField field(dir_mask_);
  const std::string name = file_name(saving);
  const int old_length = field.length();
  auto type = [&](const std::string& text) {
    if (text.empty()) return;
    s_.type(text);
    field.type(text);
  };
  auto keys = [&](const std::vector<int>& codes, const char* what) {
    s_.keys(codes, what);
    for (int code : codes) field.key(code);
  };
  switch (r_.weighted({45, 20, 15, 20})) {
    case 0: {
      // A person: the name, then blanks over what is left of the old text.
      const int gap = old_length - static_cast<int>(characters(name).size());
      type(name + std::string(gap > 0 ? gap : 0, ' '));
      break;
    }
    case 1:
      keys(std::vector<int>(old_length + r_.between(0, 3), kRightKey), "Right to the end");
      keys(std::vector<int>(old_length + r_.between(0, 3), kBackspaceKey), "Backspace over it");
      type(name);
      break;
    case 2:
      type(name);
      break;
    default:
      for (int i = r_.between(1, 6); i > 0; --i) {
        switch (r_.weighted({30, 20, 20, 30})) {
          case 0: keys(std::vector<int>(r_.between(1, 8), kLeftKey), "Left"); break;
          case 1: keys(std::vector<int>(r_.between(1, 8), kRightKey), "Right"); break;
          case 2: keys(std::vector<int>(r_.between(1, 4), kBackspaceKey), "Backspace"); break;
          default: {
            // The first few characters of the name.
            const auto chars = characters(name);
            const size_t n = std::min<size_t>(static_cast<size_t>(r_.between(1, 12)), chars.size());
            std::string part;
            for (size_t k = 0; k < n; ++k) part += chars[k];
            type(part);
            break;
          }
        }
      }
      break;
  }
  return field.text();
}

void Monkey::file_session(bool saving) {
  for (int round = 0; round < 4; ++round) {
    // Clicks while the selector reads keys change nothing.
    if (r_.chance(10)) s_.click(screen_point(r_), buttons());
    if (r_.chance(10)) {
      s_.key(kEscKey, "Esc: cancel the selector");
      return;
    }
    const std::string field = edit_mask(saving);
    s_.key(kEnterKey, "Enter: search");
    dir_mask_ = field;
    const auto found = files_.find(field);
    if (!found || found->at_least != found->at_most) {
      uncertain_end();
      return;
    }
    const int count = found->at_least;
    const std::string path = selector_path(field);
    if (count == 0) {
      // Loading: the mask again. Saving: the mask is the new file's name,
      // refused (the mask again) when too long, empty, a folder or a
      // wildcard; otherwise saved, or the mask again if the save failed.
      if (!saving) continue;
      if (name_length(field) > kPathLimit || path.empty() || path.back() == '/' ||
          path.find_first_of("*?") != std::string::npos) {
        continue;
      }
      const auto folder = files_.folder_of(field);
      if (folder) files_.add(*folder, path.substr(path.rfind('/') + 1), false);
      uncertain_end();
      return;
    }
    if (count == 1) {
      // "Pfad zu lang": the mask again.
      if (built_path_length(field, found->names[0]) > kPathLimit) continue;
      // Loaded, or the question before overwriting.
      if (saving) {
        overwrite_question();
      } else {
        after_load();
      }
      return;
    }
    if (!file_list(saving, field, found->names)) return;
  }
  s_.key(kEscKey, "Esc: give up");
}

bool Monkey::file_list(bool saving, const std::string& mask, const std::vector<std::string>& names) {
  const int last = std::min(static_cast<int>(names.size()), kListShown) - 1;
  int current = 0;
  for (int i = r_.between(0, 6); i > 0; --i) {
    const int code = r_.pick(list_keys());
    switch (code) {
      case 0x147: current = 0; break;
      case 0x14F: current = last; break;
      case 0x148: current -= 1; break;
      case 0x150: current += 1; break;
      case 0x149: current -= kListPage; break;
      default: current += kListPage; break;
    }
    current = std::clamp(current, 0, last);
    s_.key(code, key_name(code));
  }
  if (r_.chance(20)) {
    int junk = r_.pick(unbound_keys());
    while (junk == kEscKey) junk = r_.pick(unbound_keys());
    s_.key(junk, "passed over by the list");
  }
  switch (r_.weighted({20, 20, 60})) {
    case 0:
      s_.key(kEscKey, "Esc: cancel the list");
      return false;
    case 1:
      s_.key(kTabKey, "Tab: back to the mask");
      return true;
    default:
      s_.key(kEnterKey, "Enter: choose " + names[current]);
      if (built_path_length(mask, names[current]) > kPathLimit) {
        s_.key(kEscKey, "Esc: cancel the list");
      } else if (saving) {
        overwrite_question();
      } else {
        after_load();
      }
      return false;
  }
}

void Monkey::overwrite_question() {
  if (r_.chance(60)) {
    s_.key('j', "j: overwrite");
    uncertain_end();
  } else {
    int no = r_.chance(50) ? 'n' : r_.pick(unbound_keys());
    while (no == 'j') no = 'n';
    s_.key(no, "not j: keep the file");
  }
}

void Monkey::after_load() {
  s_.key(r_.pick(unbound_keys()), "dismisses a format message, if one is shown");
}

void Monkey::uncertain_end() {
  std::vector<int> harmless = list_keys();
  harmless.push_back('j');
  harmless.push_back('n');
  for (int i = r_.between(0, 3); i > 0; --i) {
    const int code = r_.pick(harmless);
    s_.key(code, key_name(code));
  }
  s_.key(kEscKey, "Esc: leave the selector or a format message, wherever it is");
}

}  // namespace monkey
