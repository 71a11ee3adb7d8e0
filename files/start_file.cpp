// The file named on the command line, loaded as a new recording once the
// first screen stands. It is opened by its path exactly as given (relative
// to the folder the editor was started in), so neither the 50 characters of
// the name field nor the DOS habits of typed names apply.
#include <cstdio>
#include <string>

#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"
#include "store/buffers.h"
#include "files/file_commands.h"

namespace {

// "Lade " stands in columns 0-4 of row 3; the name gets the rest of the row.
constexpr size_t kNamenBreite = 75;

// A name wider than the row is shown cut, with '~' as its last cell.
std::string gezeigter_name(const char* pfad) {
  std::string name = pfad;
  if (name.size() > kNamenBreite) {
    name.resize(kNamenBreite - 1);
    name += '~';
  }
  return name;
}

}  // namespace

bool StartDateiLaden(const char* pfad) {
  std::FILE* f = open_regular_file(pfad);
  if (f == nullptr) {
    // The empty recording stays; the status line says why.
    teletype(kStartDateiFehlt, 61, status_row(), 12);
    return false;
  }
  mouse_(0);
  GraphLoesch(0);
  teletype("Lade ", 0, 3, 11);
  teletype(gezeigter_name(pfad).c_str(), 5, 3, 11);
  load_stream(f, 2, VOCmeldung_zeigen);
  std::fclose(f);
  end_file_command();
  return true;
}
