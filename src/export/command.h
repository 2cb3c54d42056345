#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>

#include "band/conditions.h"
#include "charset/langfiles.h"
#include "course/coursefiles.h"
#include "export/render.h"
#include "files/codepage.h"

namespace velu {
class DataDir;
}

namespace velu::audioexport {

// What "velu-mtk export" is asked for; what is not given comes from the learner's progress
// record and the window's start values.
struct ExportOptions {
  std::filesystem::path File;
  std::optional<int> Lesson;
  std::optional<int> Groups;   // 1..kMaxExportGroups
  std::optional<int> Speed;    // [characters per minute]
  std::optional<int> Ratio;    // [tenths]
  std::optional<int> Spacing;  // [tenths]
  std::optional<double> ToneHz;
  std::optional<int> Attack;  // [ms]
  std::optional<int> Norm;
  std::optional<bool> Sine;
  bool RandomLengths = false;
  std::string Twice;              // "x2": these characters twice in a row (UTF-8)
  std::string Only;               // "Nur": only these characters (UTF-8)
  bool NoSigns = false;           // as with the Timer box: neither start nor end sign
  std::filesystem::path Text;     // a text instead of the lesson's groups
  std::optional<int> TextNumber;  // which text of a text file of the program
  bool Exam = false;              // the exam's spelling of a text
  bool Overwrite = false;         // replaces files that no export wrote
  // The band conditions the audio is heard under; the second station's lines are read by
  // RunExport. Seed makes the export's draws and the conditions repeatable.
  band::Conditions Band;
  std::optional<std::uint64_t> Seed;
};

inline constexpr int kMaxExportGroups = 2000;

// The learner's course as the window loads it at start-up, without the window: the progress
// record (not written), the language and method, the keyboard and the character table.
struct Learner {
  int LangMethod = 1;
  CodePage Cp = CodePage::Cp1252;
  ToneSettings Tone;
  int CurLekt = 1;
  int LastLekt = 0;
  bool Klangbilder = false;
  course::CharTable Chars;
  std::string LangOrder;
  course::LessonTable Lessons;
  KeyPatterns Keys;
};
// Throws VeluError when the data directory lacks what the window would need.
Learner LoadLearner(const DataDir& data);

// The keyboard of key rows and a character table: the rows joined, at most 60 keys, each key
// with its character's pattern (none for a character the table lacks).
KeyPatterns KeysOf(const charset::KeyRowTable& rows, const course::CharTable& chars);

// The file a text to export is read from: a file as given, or a bare name found in the data
// directory.
std::filesystem::path TextFilePath(const std::filesystem::path& text, const DataDir& data);

// The lines of a text to export (code-page bytes), read from TextFilePath. Of a text file of
// the program ("QSOK.txt", "Texte.txt" by bare name), or when a number is given, text number of
// it, else one drawn as Start draws it; of any other file all its lines. UTF-8 files are
// brought into the code page. cut tells what the bounds of kExportTextLimits left out. Throws
// VeluError for a file or text that does not exist.
std::vector<std::string> TextLinesOf(const std::filesystem::path& text, std::optional<int> number,
                                     CodePage cp, const DataDir& data, std::mt19937& rng,
                                     LinesCut* cut = nullptr);

// What the second station sends: the lines of the texts of QSOK.txt in pattern notation, each
// character with the pattern of its key. Throws VeluError when the file is missing or gives no
// line.
std::vector<std::string> QrmLines(const DataDir& data, CodePage cp, const KeyPatterns& keys);

// The conditions as the learner reads them beside the audio, one line: what is on, with its
// values and the seed that makes them again.
std::string ConditionsText(const band::Conditions& c);

// The tone period of TonTB nearest to a pitch in Hz (4..32).
int TonePeriodOfHz(double hz);

// The script that the options ask for. Throws VeluError for a lesson or text that does not
// exist.
Script ScriptOf(const ExportOptions& o, const Learner& L, const DataDir& data, std::mt19937& rng);
// The settings of the export: the learner's, with what the options set.
ToneSettings ToneOf(const ExportOptions& o, const Learner& L);

// Runs the command: the progress on err (when progress is set: err is a terminal), messages on
// err, the summary on out. Files there that no export wrote are replaced only with Overwrite.
// cancel, set from a signal handler, stops the export and leaves no file. Returns the exit
// status: 0 done, 1 failed, 130 cancelled. Each message goes through shown on its way out (the
// program puts it into the interface language); without it the German text is written.
int RunExport(const ExportOptions& o, const DataDir& data, std::ostream& out, std::ostream& err,
              const std::atomic<bool>& cancel, bool progress = true,
              const std::function<std::string(const std::string&)>& shown = {});

}  // namespace velu::audioexport
