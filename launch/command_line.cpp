/*
 * Walks the arguments once, left to right, and returns at the first one that settles the request;
 * if none does, the request stays kRun, with or without a file. Nothing here prints or exits: the
 * texts and the error line go back as strings, and prepare() writes them and picks the exit code.
 */
#include "launch/command_line.h"

#include <string_view>

#ifndef ZIRPEN_LINUX_VERSION
#error "the build names the version of the Linux edition (ZIRPEN_LINUX_VERSION)"
#endif

namespace launch {
namespace {

constexpr std::string_view kHint = " (zirpen --help zeigt den Aufruf)";

CommandLine usage_error(std::string message) {
  CommandLine line;
  line.request = Request::kUsageError;
  line.error = "zirpen: " + std::move(message) + std::string(kHint);
  return line;
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The size test comes first, so an empty argument never has its first character read; like
    // "-", it falls through to the file branch. After "--" this stays false: for "-- --help" the
    // second argument becomes the file name.
    const bool is_option = !options_end && arg.size() > 1 && arg[0] == '-';
    if (is_option && arg == "--") {
      options_end = true;
    } else if (is_option && arg == "--help") {
      line.request = Request::kHelp;
      return line;
    } else if (is_option && arg == "--version") {
      line.request = Request::kVersion;
      return line;
    } else if (is_option) {
      return usage_error("unbekannte Option '" + std::string(arg) + "'");
    } else if (line.file) {
      // Order decides between an error and an answer: "a b --help" ends here at b, while "a --help
      // b" has already returned the help request.
      return usage_error("nur eine DATEI erlaubt, '" + std::string(arg) + "' ist zu viel");
    } else {
      line.file = std::string(arg);
    }
  }
  return line;
}

std::string usage_text() {
  return "Aufruf: zirpen [DATEI]\n"
         "        zirpen --help | --version\n"
         "\n"
         "ZIRPEN V1.81, Soundeditor für 8-Bit-Samples, im Fenster oder ohne Fenster\n"
         "nach einem Skript (ZIRPEN_HOST=headless ZIRPEN_SCRIPT=SKRIPT).\n"
         "\n"
         "  DATEI      diese Sounddatei beim Start als neue Aufnahme laden\n"
         "  --help     diesen Text zeigen und beenden\n"
         "  --version  die Version zeigen und beenden\n"
         "\n"
         "Einstellungen und Bilder stehen in zirpen.ini und zirpen.000 bis zirpen.002\n"
         "im aktuellen Ordner. Fehlt dort zirpen.ini, arbeitet das installierte\n"
         "Programm im Ordner $XDG_DATA_HOME/zirpen (sonst ~/.local/share/zirpen) und\n"
         "legt ihn mit den Vorgaben an. Mehr: man zirpen\n";
}

std::string version_text() { return "ZIRPEN V1.81 für Linux, Version " ZIRPEN_LINUX_VERSION "\n"; }

}  // namespace launch
