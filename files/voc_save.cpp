// Writing a stretch of the edit buffer as a Creative Voice File. The file is
// written under a temporary name in the target's folder and renamed over the
// target only when all of it was written and closed, so a failed save leaves
// the old file as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "store/buffers.h"
#include "files/file_path.h"
#include "files/file_write.h"
#include "files/voc_save.h"
#include "files/sound_file_format.h"
#include "files/voc_format.h"

namespace {

bool schreibe(int fd, const uint8_t* daten, uint64_t count) {
  return write_all(fd, daten, count) == count;
}

void block_kopf(uint8_t* out, uint8_t typ, uint32_t laenge) {
  out[0] = typ;
  out[1] = static_cast<uint8_t>(laenge & 0xFF);
  out[2] = static_cast<uint8_t>((laenge >> 8) & 0xFF);
  out[3] = static_cast<uint8_t>((laenge >> 16) & 0xFF);
}

// The header, one sound-data block of n - 2 samples with block length n and
// the terminator. A stretch longer than a block's 3-byte length can hold goes
// on in continuation blocks.
bool datei_schreiben(int fd, const uint8_t* samples, uint32_t n, uint32_t rate) {
  uint8_t kopf[kVocDataOffset];
  voc_kopf(kopf);
  const uint32_t erste_laenge = n < kVocMaxBlockLength ? n : kVocMaxBlockLength;
  block_kopf(kopf + kVocHeaderSize, VocDaten, erste_laenge);
  kopf[30] = voc_zeitkonstante(rate);
  kopf[31] = 0;
  if (!schreibe(fd, kopf, sizeof kopf)) return false;

  uint64_t erste = erste_laenge >= 2 ? erste_laenge - 2 : 0;
  uint64_t rest = n >= 2 ? uint64_t{n} - 2 - erste : 0;
  if (!schreibe(fd, samples, erste)) return false;
  samples += erste;
  while (rest > 0) {
    const uint32_t laenge =
        rest < kVocMaxBlockLength ? static_cast<uint32_t>(rest) : kVocMaxBlockLength;
    uint8_t fort[4];
    block_kopf(fort, VocFortsetzung, laenge);
    if (!schreibe(fd, fort, 4) || !schreibe(fd, samples, laenge)) return false;
    samples += laenge;
    rest -= laenge;
  }
  const uint8_t ende = VocEnde;
  return schreibe(fd, &ende, 1);
}

// Creates a new file beside the target; its name goes into tmp.
int create_temp_beside(const std::string& ziel, std::string& tmp) {
  static std::atomic<unsigned> zaehler{0};
  const auto trenner = ziel.rfind('/');
  const std::string ordner = trenner == std::string::npos ? "" : ziel.substr(0, trenner + 1);
  for (int versuch = 0; versuch < 100; ++versuch) {
    tmp =
        ordner + ".zirpen-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++) + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

int VOCsave(const char* name, uint32_t start, uint32_t end, uint32_t rate) {
  // A name with wildcards (a mask that matched nothing) names no file.
  if (name[0] == 0 || std::strpbrk(name, "*?") != nullptr) return -1;
  const std::string ziel = linux_path(name);
  if (ziel.empty() || ziel.back() == '/') return -1;

  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  if (vorhanden && !S_ISREG(alt.st_mode)) return -1;
  // A file that may not be written is not replaced either.
  if (vorhanden && ::access(ziel.c_str(), W_OK) != 0) return -1;

  // The samples come from inside the edit buffer only.
  if (end > VOClength) end = VOClength;
  if (start > end) start = end;
  const uint32_t n = end - start;

  std::string tmp;
  const int fd = create_temp_beside(ziel, tmp);
  if (fd < 0) return -1;
  bool gut = true;
  if (vorhanden) gut = ::fchmod(fd, alt.st_mode & 07777) == 0;
  const SoundFileFormat format = save_format(ziel);
  gut = gut && (format == SoundFileFormat::voc ? datei_schreiben(fd, VOCp + start, n, rate)
                                           : encode_sound_file(fd, format, VOCp + start, n, rate));
  gut = (::close(fd) == 0) && gut;
  if (gut) gut = ::rename(tmp.c_str(), ziel.c_str()) == 0;
  if (!gut) {
    ::unlink(tmp.c_str());
    return -1;
  }
  return 0;
}
