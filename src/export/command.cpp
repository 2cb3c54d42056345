/*
 * Carries out an export from the command line, from the options to the exit status. RunExport
 * loads the learner's course, checks the targets, seeds the random generator and has ScriptOf turn
 * either a text or a lesson's groups into a script, which a job then renders. LoadLearner must
 * come first, because its code page, character table and key patterns are what the later steps
 * look characters up in. Helpers report trouble by throwing, and RunExport turns the exceptions
 * into a message and status 1.
 */
#include "export/command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "band/schedule.h"
#include "charset/langfiles.h"
#include "course/lesson.h"
#include "export/job.h"
#include "files/datadir.h"
#include "files/textfile.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "plaintext/sending.h"
#include "plaintext/texts.h"
#include "sound/pcm.h"
#include "store/progress.h"

namespace velu::audioexport {

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Compares the whole path, so only the bare name matches, in any case; the same name behind a
// directory does not.
bool IsProgramTextFile(const std::filesystem::path& p) {
  const std::string name = Lower(p.string());
  return name == Lower(plaintext::kQsoFileName) || name == Lower(plaintext::kTextFileName);
}

// The characters of a UTF-8 option, selected by their numbers in the character table.
void Select(std::array<bool, course::kMaxChars + 1>& selected, const std::string& utf8,
            const Learner& L) {
  // The option is brought into the code page first, as the table holds single bytes. Characters
  // the table lacks are passed over without a message.
  for (const char c : Lower(Utf8ToCodePage(utf8, L.Cp)))
    if (const int k = course::PosIn(c, L.Chars.CharList); k > 0 && k <= course::kMaxChars)
      selected[k] = true;
}

// A number as the learner writes it: a decimal comma, no trailing zeros.
std::string Number(double x) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  while (s.back() == '0') s.pop_back();
  // Two decimals are always printed, so the loop above stops at the point at the latest: 12.50
  // becomes "12.5", and 10.00 becomes "10." and here "10".
  if (s.back() == '.') s.pop_back();
  std::replace(s.begin(), s.end(), '.', ',');
  // A small negative value such as -0.001 rounds to "-0.00" and is cut to "-0"; the sign is
  // dropped.
  return s == "-0" ? "0" : s;
}

}  // namespace

std::vector<std::string> QrmLines(const DataDir& data, CodePage cp, const KeyPatterns& keys) {
  const std::optional<plaintext::TextFile> file =
      plaintext::ReadTextFile(data, plaintext::kQsoFileName, cp);
  // A character that is not on the keyboard yields an empty pattern.
  const auto patternOf = [&keys](char c) {
    const int k = course::PosIn(plaintext::SentCase(c), keys.KeyString);
    return k > 0 && k < static_cast<int>(keys.Patterns.size()) ? keys.Patterns[k] : std::string();
  };
  std::vector<std::string> lines;
  // Texts count from 1 and TextCount is one more than the last number. A missing file skips the
  // loop and so ends in the same error as a file without usable lines.
  for (int k = 1; file && k < file->TextCount; ++k)
    for (const std::string& line : plaintext::TextOf(*file, k))
      if (std::string p = band::PatternLine(line, patternOf); !p.empty())
        lines.push_back(std::move(p));
  if (lines.empty())
    throw VeluError(Compose(VELU_TR_NOOP("Der Störsender sendet die Texte aus \"%1\"; die Datei "
                                         "fehlt oder enthält keinen Text."),
                            {plaintext::kQsoFileName}));
  return lines;
}

std::string ConditionsText(const band::Conditions& c) {
  // Each part is composed, so that the window shows the summary in the interface language.
  std::vector<std::string> parts;
  if (c.Noise)
    parts.push_back(
        Compose(VELU_TR_NOOP("Rauschen %1 dB SNR (in 500 Hz um den Ton)"), {Number(c.SnrDb)}));
  if (c.Qsb)
    parts.push_back(Compose(VELU_TR_NOOP("Fading (QSB) %1 dB tief, %2 Hz"),
                            {Number(c.QsbDepthDb), Number(c.QsbRateHz)}));
  if (c.Qrm) {
    const band::QrmSettings& q = c.QrmSet;
    // The sign only chooses the wording: -150 reads as 150 Hz lower, and 0 stands for an offset
    // drawn at random.
    const std::string offset =
        q.OffsetHz == 0  ? VELU_TR_NOOP("Abstand zufällig")
        : q.OffsetHz > 0 ? Compose(VELU_TR_NOOP("%1 Hz höher"), {std::to_string(q.OffsetHz)})
                         : Compose(VELU_TR_NOOP("%1 Hz tiefer"), {std::to_string(-q.OffsetHz)});
    const std::string speed =
        q.Speed > 0 ? Compose("%1 Bpm", {std::to_string(q.Speed)}) : VELU_TR_NOOP("zufällig");
    parts.push_back(Compose(VELU_TR_NOOP("Störsender (QRM) %1 dB, %2, Tempo %3"),
                            {Number(q.LevelDb), offset, speed}));
  }
  if (c.Qrn)
    parts.push_back(Compose(VELU_TR_NOOP("Atmosphärische Störungen (QRN) %1 je Minute"),
                            {Number(c.QrnPerMinute)}));
  if (c.FistSet.On())
    parts.push_back(Compose(c.FistSet.Bug ? VELU_TR_NOOP("Handschrift %1 % eines Dit, Bug")
                                          : VELU_TR_NOOP("Handschrift %1 % eines Dit"),
                            {std::to_string(c.FistSet.JitterPct)}));
  std::string list;
  // Joins by nesting: A and B become "A; B", which is then the first argument when C is added.
  // Each part thus stays a composed message that can be translated.
  for (const std::string& part : parts)
    list = list.empty() ? part : Compose("%1; %2", {list, part});
  return Compose(VELU_TR_NOOP("Bandbedingungen: %1; Startwert %2"), {list, std::to_string(c.Seed)});
}

std::filesystem::path TextFilePath(const std::filesystem::path& text, const DataDir& data) {
  // A file in the working directory wins over one in the data directory. If neither exists the
  // name comes back as given, and the reader reports it that way.
  if (!text.has_parent_path() && !std::filesystem::exists(text))
    if (std::optional<std::filesystem::path> found = data.Find(text.string())) return *found;
  return text;
}

std::vector<std::string> TextLinesOf(const std::filesystem::path& text, std::optional<int> number,
                                     CodePage cp, const DataDir& data, std::mt19937& rng,
                                     LinesCut* cut) {
  // Judged by the name as given, because the path found in the data directory may well have a
  // directory in front.
  const bool bare = !text.has_parent_path();
  std::optional<std::vector<std::string>> lines =
      ReadRawLines(TextFilePath(text, data), kExportTextLimits, cut);
  if (!lines)
    throw VeluError(Compose(VELU_TR_NOOP("Die Textdatei \"%1\" gibt es nicht."), {text.string()}));
  // Done before the texts are parsed, so that what is returned is in code-page bytes on either way
  // out.
  LinesToCodePage(*lines, cp);
  // A text file of the program holds texts between empty lines; one of them is sent, the one
  // asked for or, as Start would, one drawn at random.
  if (!number && !(bare && IsProgramTextFile(text))) return *lines;
  const plaintext::TextFile file = plaintext::ParseTextFile(*lines);
  if (file.TextCount < 2)
    throw VeluError(Compose(VELU_TR_NOOP("In \"%1\" steht kein Text zwischen zwei Leerzeilen."),
                            {text.string()}));
  // ChooseText's result is used without a test, so a file without texts must have been refused
  // before. The generator is touched only when no number is given.
  const int k = number ? *number : *plaintext::ChooseText(file, rng);
  // With three texts TextCount is 4: the numbers 0 and 4 are refused, and the message names 1 to
  // 3.
  if (k < 1 || k > file.TextCount - 1)
    throw VeluError(Compose(VELU_TR_NOOP("In \"%1\" gibt es die Texte 1 bis %2."),
                            {text.string(), std::to_string(file.TextCount - 1)}));
  return plaintext::TextOf(file, k);
}

KeyPatterns KeysOf(const charset::KeyRowTable& rows, const course::CharTable& chars) {
  KeyPatterns keys;
  for (int row = 1; row <= charset::kKeyRowCount; ++row) keys.KeyString += rows[row];
  if (keys.KeyString.size() > static_cast<std::size_t>(course::kMaxChars))
    keys.KeyString.resize(course::kMaxChars);
  for (const char c : keys.KeyString) {
    const int p = course::PosIn(c, chars.CharList);
    // A key whose character is not in the table still gets an entry, an empty one, so that
    // patterns and keys stay in step.
    keys.Patterns.push_back(p ? chars.CodeList[p] : std::string());
  }
  return keys;
}

// The period is counted in samples, so a higher pitch gives a smaller number. At 11025 Hz, 800 Hz
// gives 13.78 and so 14; 300 Hz gives 37, which is held at 32. Zero, negative values and NaN give
// 32, the lowest pitch.
int TonePeriodOfHz(double hz) {
  if (!(hz > 0)) return 32;
  return std::clamp(static_cast<int>(std::lround(kSampleRate / hz)), 4, 32);
}

Learner LoadLearner(const DataDir& data) {
  Learner L;
  const store::ProgressRead rec = store::ReadProgress(data);
  // Without a readable record the start values of Learner and its tone settings remain. Values
  // that are read are clamped, so an odd record cannot push them out of range.
  if (rec.Status == store::ProgressRead::Result::Read) {
    L.LangMethod = rec.Rec.RecMethod;
    L.Tone.Speed = std::clamp<int>(rec.Rec.RecSpeed, 25, 150);
    L.Tone.Spacing = std::clamp<int>(rec.Rec.RecSpacing, 10, 60);
    L.Tone.TonePeriod = std::clamp<int>(rec.Rec.RecTone, 4, 32);
    L.CurLekt = std::max<int>(rec.Rec.RecLekt, 1);
  }
  // LangMethod holds both language and method: from 100 on it means the method with a lesson
  // table.
  L.Klangbilder = L.LangMethod >= 100;
  const int index = charset::LangIndexOf(L.LangMethod);
  // The code page follows from the language and is needed for the names of the files below as well
  // as for reading them.
  L.Cp = CodePageForLanguage(index);
  const std::optional<charset::LangList> langs = charset::ReadLangList(data);
  if (!langs || langs->Names.empty()) throw VeluError(charset::kLangListMissing);
  const std::string& name = charset::LangName(*langs, index);
  charset::KeyRowTable rows;
  charset::ReadKeyRows(data, charset::KeyFileName(name, L.Cp), L.Cp, rows);
  course::CharFile file =
      course::ReadCharFile(data, charset::CharFileName(name, L.Cp), L.Cp, L.Klangbilder);
  L.Chars = std::move(file.Chars);
  L.LangOrder = std::move(file.LangOrder);
  if (L.Klangbilder) {
    // The lesson file is read against the character list, so the character table has to be in
    // place already.
    std::optional<course::LessonTable> lessons =
        course::ReadLessonFile(data, L.Cp, L.Chars.CharList);
    if (!lessons) throw VeluError(std::string(course::kLessonFileMissing));
    L.Lessons = std::move(*lessons);
    L.LastLekt = L.Lessons.LastLekt;
  } else {
    L.LastLekt = course::MnemonicNumbers(false).LastLekt;
  }
  // The upper bound can be applied only now that LastLekt is known. Without Klangbilder one lesson
  // beyond LastLekt is allowed, as in ScriptOf.
  L.CurLekt = std::min(L.CurLekt, L.LastLekt + (L.Klangbilder ? 0 : 1));
  L.Keys = KeysOf(rows, L.Chars);
  return L;
}

// The options' values are taken as they are, without the clamping LoadLearner applies to the
// record; the caller has to keep them in range.
ToneSettings ToneOf(const ExportOptions& o, const Learner& L) {
  ToneSettings t = L.Tone;
  if (o.Speed) t.Speed = *o.Speed;
  if (o.Ratio) t.Ratio = *o.Ratio;
  if (o.Spacing) t.Spacing = *o.Spacing;
  if (o.ToneHz) t.TonePeriod = TonePeriodOfHz(*o.ToneHz);
  if (o.Attack) t.Attack = *o.Attack;
  if (o.Norm) t.Norm = *o.Norm;
  // The option asks for a sine, the setting stores the opposite.
  if (o.Sine) t.Square = !*o.Sine;
  return t;
}

Script ScriptOf(const ExportOptions& o, const Learner& L, const DataDir& data, std::mt19937& rng) {
  const ToneSettings tone = ToneOf(o, L);
  // A text takes precedence: lesson, groups and character choice are then not looked at.
  if (!o.Text.empty()) {
    LinesCut cut;
    Script s =
        TextScript(TextLinesOf(o.Text, o.TextNumber, L.Cp, data, rng, &cut), o.Exam, L.Keys, tone);
    s.Cut = cut;
    return s;
  }

  // The extra lesson without Klangbilder is the one past LastLekt: if that were 20, lessons 1 to
  // 21 would be accepted, and 21 would set the flag lekt > n.LastLekt below.
  const int lastLesson = L.Klangbilder ? L.LastLekt : L.LastLekt + 1;
  const int lekt = o.Lesson.value_or(L.CurLekt);
  if (lekt < 1 || lekt > lastLesson)
    throw VeluError(
        Compose(VELU_TR_NOOP("Die Lektion %1 gibt es nicht; der Kurs hat die Lektionen 1 bis %2."),
                {std::to_string(lekt), std::to_string(lastLesson)}));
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
  // Groups count as five characters each, so the 10 groups taken by default ask for 50.
  in.n = groups * 5;
  in.LektChars = chars.LektChars;
  in.NewChars = chars.NewChars;
  in.GroupCount = groups;
  in.CharList = L.Chars.CharList;
  in.KeyString = L.Keys.KeyString;
  // Points to a local array, so the input must not be kept beyond this call. Select fills the
  // array afterwards through the same object.
  in.CharSelected = &selected;
  // If both options are given, Twice wins and Only is ignored.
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
              const std::atomic<bool>& cancel, bool progress,
              const std::function<std::string(const std::string&)>& shown) {
  const auto text = [&shown](const std::string& german) { return shown ? shown(german) : german; };
  try {
    const Learner L = LoadLearner(data);
    // Refuses an unusable file name before anything is drawn or rendered; the format returned is
    // not needed here.
    CheckedFormat(o.File);
    const ExportTargets targets =
        CheckTargets(o.File, o.Text.empty() ? o.Text : TextFilePath(o.Text, data), data);
    if (!targets.Foreign.empty() && !o.Overwrite)
      throw VeluError(Compose(VELU_TR_NOOP("%1; mit --overwrite ersetzt der Export sie."),
                              {ForeignFilesText(targets)}));
    // One seed draws the groups or the text and makes the conditions, so that an export with
    // --seed can be made again as it was.
    const std::uint64_t seed =
        o.Seed ? *o.Seed : (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    // Without --seed the draws start from a random value of their own, and seed serves the
    // conditions alone.
    std::mt19937 rng(std::random_device{}());
    if (o.Seed) {
      // Both halves of the 64-bit seed go in, since seeding the generator with a plain number
      // would use only 32 bits.
      std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
      rng.seed(seq);
    }
    Script script = ScriptOf(o, L, data, rng);
    script.Band = o.Band;
    // Set after the band is copied, because the copy would overwrite it.
    script.Band.Seed = seed;
    // Read only when the second station is on, so an export without it does not need the file.
    if (script.Band.Qrm) script.Band.QrmSet.Lines = QrmLines(data, L.Cp, L.Keys);
    ExportJob job(std::move(script), ToneOf(o, L), o.File, L.Cp);
    // No percentage equals -1, so 0 % is shown too. After that only a changed whole number is
    // printed: 0.421 and 0.429 both give 42.
    int shownPercent = -1;
    const bool done = RunJob(job, [&](double fraction) {
      const int percent = static_cast<int>(fraction * 100);
      if (progress && percent != shownPercent) {
        // The carriage return overwrites the line in place; without a newline the output has to be
        // flushed to appear.
        err << "\r" << text(VELU_TR_NOOP("Exportieren: ")) << percent << " %" << std::flush;
        shownPercent = percent;
      }
      // Returning false stops the job, so a cancel takes effect at the next progress call.
      return !cancel.load();
    });
    if (progress) err << "\n";
    if (!done) {
      err << text(VELU_TR_NOOP("Der Export ist abgebrochen; es ist keine Datei geschrieben."))
          << "\n";
      // The shell's convention for a program ended by Ctrl+C: 128 plus signal number 2.
      return 130;
    }
    out << text(job.Summary()) << "\n";
    return 0;
  } catch (const std::exception& e) {
    err << text(e.what()) << "\n";
    return 1;
  }
}

}  // namespace velu::audioexport
