/*
 * Draws a run's starting world from one seed without touching the disk. plan_setup passes a single
 * Random through configuration and plan_file, so a draw that is added, removed or moved shifts the
 * values drawn after it for existing seeds. Planned files go into both the list to be written and
 * the model, which keeps the disk and the monkey's expectations in step.
 */
#include "tests/monkey/monkey_setup.h"

#include <cstdio>

#include "tests/monkey/monkey_random.h"

namespace monkey {
namespace {

// write_setup creates these apart from the planned files, so they enter only the model, where a
// mask such as "*.*" has to count them.
constexpr const char* kOwnFiles[] = {"zirpen.ini", "zirpen.000", "zirpen.001", "zirpen.002"};

// The editor never sees a rate below 2000 from these files (the stop key's
// hold time relies on it).
uint32_t file_rate(Random& r) { return r.pick({8000u, 11025u, 12000u, 22050u, 44100u}); }

std::string yes_no(Random& r) { return r.chance(50) ? "yes" : "no"; }

std::string devices(Random& r, const char* key, bool input) {
  switch (r.weighted({60, 12, 14, 7, 7})) {
    case 0: return std::string(key) + "=SoundBlasterPro\n";
    case 1: return std::string(key) + "=SoundBlaster\n";
    case 2: return std::string(key) + (input ? "=A/D\n" : "=D/A\n");
    case 3: return std::string(key) + "=none\n";
    default: return std::string(key) + "=SoundBlasterPro\n";
  }
}

std::string configuration(Random& r, const std::string& mask) {
  std::string ini;
  // Now and then a buffer of 30,000,000 samples: positions past 2^24,
  // effects over the whole buffer.
  const int edit_size = r.chance(5) ? 30000000 : r.pick({20000, 60000, 120000, 200000});
  ini += "EditSize=" + std::to_string(edit_size) + "\n";
  // Drawn independently of EditSize, so it can be the larger one, such as 100000 against 20000.
  ini += "BufferSize=" + std::to_string(r.pick({3000, 20000, 60000, 100000})) + "\n";
  ini += "SampleRate=" + std::to_string(file_rate(r)) + "\n";
  ini += "Repeat=" + yes_no(r) + "\nSoundOutput=" + yes_no(r) + "\nTimeDisplay=" + yes_no(r) +
         "\nStereo=" + yes_no(r) + "\n";
  ini += "Palette=" + std::to_string(r.between(1, 3)) + "\n";
  for (const char* volume :
       {"Master-Volume/left", "Master-Volume/right", "VOC-Volume/left", "VOC-Volume/right",
        "LineInVolume/left", "LineInVolume/right", "CD-Volume", "Micro-Volume"}) {
    ini += std::string(volume) + "=" + std::to_string(r.between(0, 15)) + "\n";
  }
  ini += std::string("ADC-Channel=") + r.pick({"Micro", "CD", "Line-In"}) + "\n";
  ini += std::string("Rec-Filter=") + r.pick({"on", "off"}) + "\n";
  ini += std::string("Play-Filter=") + r.pick({"on", "off"}) + "\n";
  ini += std::string("Rec-Freq=") + r.pick({"high", "low"}) + "\n";
  ini += std::string("Set-Vol=") + r.pick({"auto", "manual"}) + "\n";
  ini += "UndoSize=" + std::to_string(r.pick({0, 1, 4, 256})) + "\n";
  ini += "FileMask=" + mask + "\n";
  ini += std::string("Oszi=") + r.pick({"klein", "gross", "aus"}) + "\n";
  ini += devices(r, "INSoundCard", true);
  ini += devices(r, "OUTSoundCard", false);
  ini += "INPortAdress=300\nOUTPortAdress=300\n";
  return ini;
}

void plan_file(MonkeySetup& s, Random& r, const std::string& folder, const std::string& name,
               FileKind kind) {
  PlannedFile f;
  f.folder = folder;
  f.name = name;
  f.kind = kind;
  // An empty file takes no draw for its length, but still one for its rate.
  f.samples = kind == FileKind::kEmpty ? 0 : static_cast<uint32_t>(r.between(200, 60000));
  f.rate_hz = file_rate(r);
  s.files.push_back(f);
  s.model.add(folder, name, true);
}

}  // namespace

MonkeySetup plan_setup(uint64_t seed) {
  MonkeySetup s;
  s.seed = seed;
  // The multiplier is odd, so different seeds stay different modulo 2^64; seed 0 becomes 7.
  Random r(seed * 0x2545F4914F6CDD1Dull + 7);
  s.file_mask = r.pick({"*.voc", "*.*", "*.wav", "samples/*.voc", "sub/*", "*"});
  s.ini = configuration(r, s.file_mask);

  // Relative to the editor's folder base/a/b, so ".." is base/a and "../.." is base itself, still
  // inside the temporary folder.
  for (const char* folder : {"", "sub", "samples", "..", "../.."}) s.model.add_folder(folder);
  for (const char* own : kOwnFiles) s.model.add("", own, true);
  // Planned without a chance, so the file list is never empty when file_name picks from it, and
  // its fixed names such as "./take.wav" exist in each run.
  plan_file(s, r, "", "take.wav", FileKind::kWav8);
  plan_file(s, r, "", "tone.voc", FileKind::kVoc);
  if (r.chance(60)) plan_file(s, r, "", "kaputt.voc", FileKind::kDamagedVoc);
  if (r.chance(60)) plan_file(s, r, "", "rauschen.raw", FileKind::kRaw);
  if (r.chance(40)) plan_file(s, r, "", "leer.wav", FileKind::kEmpty);
  if (r.chance(50)) plan_file(s, r, "", "stimme.flac", FileKind::kFlac);
  if (r.chance(50)) plan_file(s, r, "", "klang.aif", FileKind::kAiff);
  if (r.chance(50)) plan_file(s, r, "", "Gross.WAV", FileKind::kWav16);
  if (r.chance(50)) {
    // At 59 characters the name alone exceeds the selector's kPathLimit of 50.
    plan_file(s, r, "", "ein_sehr_langer_name_fuer_die_liste_des_dateiwaehlers_1.wav",
              FileKind::kWav8);
  }
  plan_file(s, r, "sub", "a.wav", FileKind::kWav16);
  plan_file(s, r, "sub", "b.voc", FileKind::kVoc);
  plan_file(s, r, "samples", "eins.voc", FileKind::kVoc);
  plan_file(s, r, "samples", "zwei.wav", FileKind::kWav8);
  plan_file(s, r, "samples", "drei.aiff", FileKind::kAiff);
  plan_file(s, r, "..", "oben1.voc", FileKind::kVoc);
  plan_file(s, r, "..", "oben2.wav", FileKind::kWav8);
  plan_file(s, r, "../..", "ganz.voc", FileKind::kVoc);
  if (r.chance(20)) {
    // More names than the list holds (200).
    s.model.add_folder("many");
    // Nothing is drawn in this loop, so the input sound below comes out the same whether or not
    // the folder was planned. Names like "f007.raw" need 9 bytes with the terminator.
    for (int i = 0; i < 210; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "f%03d.raw", i);
      PlannedFile f{"many", name, FileKind::kRaw, 64, 8000};
      s.files.push_back(f);
      s.model.add("many", name, true);
    }
  }
  s.input_rate_hz = r.pick({8000u, 22050u, 44100u});
  // Zero to three quarters of a second; multiplying before dividing rounds only once, so 3 at
  // 22050 Hz gives 16537. Zero leaves the recording input without samples.
  s.input_samples = static_cast<uint32_t>(r.between(0, 3)) * s.input_rate_hz / 4;
  return s;
}

}  // namespace monkey
