#include "export/command.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "charset/langfiles.h"
#include "course/lesson.h"
#include "export/job.h"
#include "plaintext/texts.h"
#include "platform/datadir.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "sound/pcm.h"
#include "store/progress.h"

namespace velu::audioexport {

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool IsProgramTextFile(const std::filesystem::path& p) {
  const std::string name = Lower(p.string());
  return name == Lower(plaintext::kQsoFileName) || name == Lower(plaintext::kTextFileName);
}

// A learner's own file may be a whole book: more than the data files' readers take.
constexpr TextLimits kTextLimits{1 << 16, 1 << 20};

// The characters of a UTF-8 option, selected by their numbers in the character table.
void Select(std::array<bool, course::kMaxChars + 1>& selected, const std::string& utf8,
            const Learner& L) {
  for (const char c : Lower(Utf8ToCodePage(utf8, L.Cp)))
    if (const int k = course::PosIn(c, L.Chars.CharList); k > 0 && k <= course::kMaxChars)
      selected[k] = true;
}

}  // namespace

std::vector<std::string> TextLinesOf(const std::filesystem::path& text, std::optional<int> number,
                                     CodePage cp, const DataDir& data, std::mt19937& rng) {
  std::filesystem::path path = text;
  const bool bare = !text.has_parent_path();
  if (bare && !std::filesystem::exists(path))
    if (std::optional<std::filesystem::path> found = data.Find(text.string())) path = *found;
  std::optional<std::vector<std::string>> lines = ReadRawLines(path, kTextLimits);
  if (!lines) throw VeluError("Die Textdatei \"" + text.string() + "\" gibt es nicht.");
  LinesToCodePage(*lines, cp);
  // A text file of the program holds texts between empty lines; one of them is sent, the one
  // asked for or, as Start would, one drawn at random.
  if (!number && !(bare && IsProgramTextFile(text))) return *lines;
  const plaintext::TextFile file = plaintext::ParseTextFile(*lines);
  if (file.TextCount < 2)
    throw VeluError("In \"" + text.string() + "\" steht kein Text zwischen zwei Leerzeilen.");
  const int k = number ? *number : *plaintext::ChooseText(file, rng);
  if (k < 1 || k > file.TextCount - 1)
    throw VeluError("In \"" + text.string() + "\" gibt es die Texte 1 bis " +
                    std::to_string(file.TextCount - 1) + ".");
  return plaintext::TextOf(file, k);
}

KeyPatterns KeysOf(const charset::KeyRowTable& rows, const course::CharTable& chars) {
  KeyPatterns keys;
  for (int row = 1; row <= charset::kKeyRowCount; ++row) keys.KeyString += rows[row];
  if (keys.KeyString.size() > static_cast<std::size_t>(course::kMaxChars))
    keys.KeyString.resize(course::kMaxChars);
  for (const char c : keys.KeyString) {
    const int p = course::PosIn(c, chars.CharList);
    keys.Patterns.push_back(p ? chars.CodeList[p] : std::string());
  }
  return keys;
}

int TonePeriodOfHz(double hz) {
  if (!(hz > 0)) return 32;
  return std::clamp(static_cast<int>(std::lround(kSampleRate / hz)), 4, 32);
}

Learner LoadLearner(const DataDir& data) {
  Learner L;
  const store::ProgressRead rec = store::ReadProgress(data);
  if (rec.Status == store::ProgressRead::Result::Read) {
    L.LangMethod = rec.Rec.RecMethod;
    L.Tone.Speed = std::clamp<int>(rec.Rec.RecSpeed, 25, 150);
    L.Tone.Spacing = std::clamp<int>(rec.Rec.RecSpacing, 10, 60);
    L.Tone.TonePeriod = std::clamp<int>(rec.Rec.RecTone, 4, 32);
    L.CurLekt = std::max<int>(rec.Rec.RecLekt, 1);
  }
  L.Klangbilder = L.LangMethod >= 100;
  const int index = charset::LangIndexOf(L.LangMethod);
  L.Cp = CodePageForLanguage(index);
  const std::optional<charset::LangList> langs = charset::ReadLangList(data);
  if (!langs || langs->Names.empty())
    throw VeluError("Die Sprachliste \"KeyB.txt\" fehlt oder ist leer.");
  const std::string& name = charset::LangName(*langs, index);
  charset::KeyRowTable rows;
  charset::ReadKeyRows(data, charset::KeyFileName(name, L.Cp), L.Cp, rows);
  course::CharFile file =
      course::ReadCharFile(data, charset::CharFileName(name, L.Cp), L.Cp, L.Klangbilder);
  L.Chars = std::move(file.Chars);
  L.LangOrder = std::move(file.LangOrder);
  if (L.Klangbilder) {
    std::optional<course::LessonTable> lessons =
        course::ReadLessonFile(data, L.Cp, L.Chars.CharList);
    if (!lessons) throw VeluError(std::string(course::kLessonFileMissing));
    L.Lessons = std::move(*lessons);
    L.LastLekt = L.Lessons.LastLekt;
  } else {
    L.LastLekt = course::MnemonicNumbers(false).LastLekt;
  }
  L.CurLekt = std::min(L.CurLekt, L.LastLekt + (L.Klangbilder ? 0 : 1));
  L.Keys = KeysOf(rows, L.Chars);
  return L;
}

ToneSettings ToneOf(const ExportOptions& o, const Learner& L) {
  ToneSettings t = L.Tone;
  if (o.Speed) t.Speed = *o.Speed;
  if (o.Ratio) t.Ratio = *o.Ratio;
  if (o.Spacing) t.Spacing = *o.Spacing;
  if (o.ToneHz) t.TonePeriod = TonePeriodOfHz(*o.ToneHz);
  if (o.Attack) t.Attack = *o.Attack;
  if (o.Norm) t.Norm = *o.Norm;
  if (o.Sine) t.Square = !*o.Sine;
  return t;
}

Script ScriptOf(const ExportOptions& o, const Learner& L, const DataDir& data, std::mt19937& rng) {
  const ToneSettings tone = ToneOf(o, L);
  if (!o.Text.empty())
    return TextScript(TextLinesOf(o.Text, o.TextNumber, L.Cp, data, rng), o.Exam, L.Keys, tone);

  const int lastLesson = L.Klangbilder ? L.LastLekt : L.LastLekt + 1;
  const int lekt = o.Lesson.value_or(L.CurLekt);
  if (lekt < 1 || lekt > lastLesson)
    throw VeluError("Die Lektion " + std::to_string(lekt) + " gibt es nicht; der Kurs hat die " +
                    "Lektionen 1 bis " + std::to_string(lastLesson) + ".");
  course::LessonChars chars;
  if (L.Klangbilder) {
    chars = course::TableLesson(L.Lessons, lekt);
  } else {
    const course::CourseNumbers n = course::MnemonicNumbers(false);
    chars = course::MnemonicLesson(L.LangOrder, n, lekt, false, lekt > n.LastLekt, {});
  }
  std::array<bool, course::kMaxChars + 1> selected{};
  runs::GroupInput in;
  const int groups = o.Groups.value_or(10);
  in.n = groups * 5;
  in.LektChars = chars.LektChars;
  in.NewChars = chars.NewChars;
  in.GroupCount = groups;
  in.CharList = L.Chars.CharList;
  in.KeyString = L.Keys.KeyString;
  in.CharSelected = &selected;
  if (!o.Twice.empty()) {
    in.Mode = runs::GroupMode::Twice;
    Select(selected, o.Twice, L);
  } else if (!o.Only.empty()) {
    in.Mode = runs::GroupMode::Only;
    Select(selected, o.Only, L);
  }
  return LessonScript(in, o.RandomLengths, !o.NoSigns, L.Keys, tone, rng);
}

int RunExport(const ExportOptions& o, const DataDir& data, std::ostream& out, std::ostream& err,
              const std::atomic<bool>& cancel, bool progress) {
  try {
    const Learner L = LoadLearner(data);
    std::mt19937 rng(std::random_device{}());
    ExportJob job(ScriptOf(o, L, data, rng), ToneOf(o, L), o.File, L.Cp);
    int shown = -1;
    const bool done = RunJob(job, [&](double fraction) {
      const int percent = static_cast<int>(fraction * 100);
      if (progress && percent != shown) {
        err << "\rExportieren: " << percent << " %" << std::flush;
        shown = percent;
      }
      return !cancel.load();
    });
    if (progress) err << "\n";
    if (!done) {
      err << "Der Export ist abgebrochen; es ist keine Datei geschrieben.\n";
      return 130;
    }
    out << job.Summary() << "\n";
    return 0;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace velu::audioexport
