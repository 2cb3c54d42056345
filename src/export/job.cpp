/*
 * Decides which files an export may replace, then renders a script into an audio file with its
 * text beside it and commits the two together. CheckTargets stands apart from ExportJob, whose
 * constructor does not repeat its checks, so the caller runs it first. The constructor stages the
 * whole text and opens the audio writer with the mark made from that text; Step feeds rendered
 * samples to the writer, and Finish closes it and commits both. RunJob keeps this order. writer_
 * is also the state: once Finish or Cancel has reset it, Step and Finish do nothing.
 */
#include "export/job.h"

#include "export/command.h"
#include "files/datadir.h"
#include "files/textfile.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "sound/wavedevice.h"
#include "sound/wpm.h"

namespace velu::audioexport {

namespace {

std::string Quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }

// Whether an earlier export wrote this text: an audio file of its name carries the mark of
// exactly its bytes.
bool IsExportText(const std::filesystem::path& text, const std::filesystem::path& audio) {
  const std::optional<std::string> sum = TextSumOf(text);
  if (!sum) return false;
  std::vector<std::filesystem::path> beside{audio};
  // The four extensions are tried besides the requested file because the formats share one text:
  // exporting to a.mp3 finds the a.txt that belongs to a.ogg through the mark in a.ogg.
  for (const char* ext : {".wav", ".flac", ".ogg", ".mp3"})
    beside.push_back(std::filesystem::path(text).replace_extension(ext));
  for (const std::filesystem::path& a : beside)
    if (const std::optional<std::string> mark = ExportMarkOf(a); mark && MarksText(*mark, *sum))
      return true;
  return false;
}

// The error_code form returns false instead of throwing when the paths cannot be compared, so a
// target that does not exist yet counts as a different file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// The entry of the data directory that the file would replace: the directory resolves names
// without regard to case, so "deu.txt" there is "Deu.txt".
std::optional<std::filesystem::path> DataFileAt(const std::filesystem::path& file,
                                                const DataDir& data) {
  // A bare file name has an empty parent path, which could not be compared with the data
  // directory; "." stands for the current directory.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  if (!SameFile(dir, data.Path())) return std::nullopt;
  return data.Find(file.filename().string());
}

// Rounds to the nearest hour by adding half an hour before the division: 5400 seconds give 7200 /
// 3600 = 2, while 5399 give 1.
std::string Hours(std::int64_t samples) {
  return std::to_string((samples / kSampleRate + 1800) / 3600);
}

// Empty when nothing was cut. Each sentence brings its own leading line break, so Summary can
// append the result directly.
std::string CutNotice(const LinesCut& cut) {
  std::string out;
  const std::string bytes = std::to_string(kExportTextLimits.MaxLineBytes);
  if (cut.CutLines == 1)
    out = Compose(VELU_TR_NOOP("\nDie Zeile %1 der Textdatei ist länger als %2 Bytes; gesendet "
                               "sind nur ihre ersten %2 Bytes."),
                  {std::to_string(cut.FirstCutLine), bytes});
  else if (cut.CutLines > 1)
    out = Compose(VELU_TR_NOOP("\n%1 Zeilen der Textdatei sind länger als %2 Bytes (die erste ist "
                               "Zeile %3); gesendet sind von jeder nur die ersten %2 Bytes."),
                  {std::to_string(cut.CutLines), bytes, std::to_string(cut.FirstCutLine)});
  // Tested apart from the long lines, since one file can have both lines over the byte limit and
  // too many lines.
  if (cut.Stopped)
    out = Joined(
        out, Compose(VELU_TR_NOOP("\nDie Textdatei hat mehr als %1 Zeilen; gesendet sind nur die "
                                  "ersten %1."),
                     {std::to_string(kExportTextLimits.MaxLines)}));
  return out;
}

}  // namespace

// Audio files that differ only in their extension share this text: a.ogg and a.flac both give
// a.txt.
std::filesystem::path TextFileBeside(const std::filesystem::path& audioFile) {
  std::filesystem::path p = audioFile;
  return p.replace_extension(".txt");
}

ExportTargets CheckTargets(const std::filesystem::path& audio, const std::filesystem::path& input,
                           const DataDir& data) {
  ExportTargets t{audio, TextFileBeside(audio), {}};
  for (const std::filesystem::path& file : {t.Audio, t.Text}) {
    // Both targets are compared, because the text can hit the input even though the audio file
    // cannot: sending a.txt into a.ogg would write the new text over a.txt.
    if (!input.empty() && SameFile(file, input))
      throw VeluError(
          Compose(VELU_TR_NOOP("%1 ist der Text, der gesendet wird; der Export ersetzt ihn nicht. "
                               "Wählen Sie bitte einen anderen Namen für die Tondatei."),
                  {Quoted(file)}));
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
      throw VeluError(Compose(VELU_TR_NOOP("Unter dem Namen %1 steht ein Ordner. Wählen Sie bitte "
                                           "einen anderen Namen für die Tondatei."),
                              {Quoted(file)}));
    const std::optional<std::filesystem::path> dataFile = DataFileAt(file, data);
    // From here the entry found in the data directory is examined, under the spelling it has
    // there, not the name the learner typed.
    const std::filesystem::path existing = dataFile ? *dataFile : file;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // something standing under the name.
    if (!std::filesystem::exists(std::filesystem::symlink_status(existing, ec))) continue;
    const bool ours =
        file == t.Audio ? ExportMarkOf(existing).has_value() : IsExportText(existing, t.Audio);
    // Comes before the data directory's refusal, so an earlier export that was written into that
    // directory can be replaced like one elsewhere.
    if (ours) continue;
    if (dataFile)
      throw VeluError(Compose(
          VELU_TR_NOOP("%1 gehört zu den Daten des Programms; der Export ersetzt sie nicht. Wählen "
                       "Sie bitte einen anderen Namen oder Ordner für die Tondatei."),
          {Quoted(*dataFile)}));
    t.Foreign.push_back(file);
  }
  return t;
}

// Expects at least one foreign file. The sentence has no full stop, because the caller continues
// it.
std::string ForeignFilesText(const ExportTargets& targets) {
  if (targets.Foreign.size() == 1)
    return Compose(VELU_TR_NOOP("Die Datei %1 gibt es schon, und kein Export hat sie geschrieben"),
                   {Quoted(targets.Foreign[0])});
  std::string names;
  for (const std::filesystem::path& f : targets.Foreign)
    names = names.empty() ? Quoted(f) : Compose(VELU_TR_NOOP("%1 und %2"), {names, Quoted(f)});
  return Compose(VELU_TR_NOOP("Die Dateien %1 gibt es schon, und kein Export hat sie geschrieben"),
                 {names});
}

// Members are initialised in the order of their declaration: format_ reads file_ and renderer_
// reads script_, so both must be declared before them. The parameters have been moved from by then
// and must not be used in the body.
ExportJob::ExportJob(Script script, const ToneSettings& tone, std::filesystem::path file,
                     CodePage cp, const SaveCalls& calls)
    : script_(std::move(script)),
      tone_(tone),
      file_(std::move(file)),
      cp_(cp),
      format_(CheckedFormat(file_)),
      renderer_(script_) {
  // The renderer has already walked through the whole script, so the length is known here, before
  // any file is touched.
  if (format_ == AudioFormat::Wav && renderer_.TotalSamples() > kMaxWavSamples)
    throw VeluError(Compose(
        VELU_TR_NOOP(
            "Der Export dauert %1 Stunden; das passt nicht in eine WAV-Datei, die höchstens 4 GiB "
            "fasst (%2 Stunden). Wählen Sie bitte FLAC oder OGG (.flac oder .ogg)."),
        {Hours(renderer_.TotalSamples()), Hours(kMaxWavSamples)}));
  RemoveStaleTempFiles(file_.has_parent_path() ? file_.parent_path() : ".");
  // The text is written first: its check sum goes into the audio file's mark, which the
  // compressed formats write before the first samples.
  std::string text = LearnerText(script_, cp_);
  // Must be added before the text is written and marked, since the check sum covers these lines
  // too.
  if (script_.Band.AnyOn()) text += "\n" + ConditionsText(script_.Band) + "\n";
  text_ = std::make_unique<StagedFile>(TextFileBeside(file_), calls);
  text_->Write(text.data(), text.size());
  text_->Sync(text.size());
  // The mark is made from the same string that was staged. If the two differed, IsExportText would
  // take the text for the learner's at the next export.
  writer_ = std::make_unique<AudioFileWriter>(file_, format_, ExportMark(text), calls);
}

void ExportJob::Step() {
  if (!writer_) return;
  // One minute is the least a call renders; the renderer ends on a whole character, so a call can
  // run somewhat over.
  renderer_.Step([this](const std::uint8_t* p, std::size_t n) { writer_->Write(p, n); },
                 60 * kSampleRate);
}

// Relies on the caller having stepped until Finished and does not check it. If closing or
// committing throws, both staged files stay with the job until Cancel or its destruction.
void ExportJob::Finish() {
  if (!writer_) return;
  writer_->Close();
  CommitTogether({&writer_->Staged(), text_.get()});
  writer_.reset();
  text_.reset();
}

std::string ExportJob::Summary() const {
  // Half a second is added to round to the nearest second. Minutes are not carried into hours:
  // 3661 seconds read "61:01 min".
  const std::int64_t seconds = (renderer_.TotalSamples() + kSampleRate / 2) / kSampleRate;
  const std::string length = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                             std::to_string(seconds % 60) + " min";
  std::string extras;
  if (script_.Band.AnyOn()) extras = Compose("\n%1.", {ConditionsText(script_.Band)});
  if (!script_.Missing.empty())
    extras = Joined(extras, Compose(VELU_TR_NOOP("\nAusgelassen, weil keine Taste sie gibt: %1"),
                                    {CodePageToUtf8(script_.Missing, cp_)}));
  extras = Joined(extras, CutNotice(script_.Cut));
  return Compose(
      VELU_TR_NOOP(
          "%1 (%2): %3, %4 Zeichen, Tempo %5 Bpm = %6.\nDer gesendete Text steht in %7.%8"),
      {file_.filename().string(), FormatName(format_), length, std::to_string(script_.CharCount),
       std::to_string(tone_.Speed), sound::SpeedInWpm(tone_.Speed, tone_.Spacing, tone_.Norm),
       TextFileBeside(file_).filename().string(), extras});
}

// The progress is asked after the last step as well, so a cancel there still discards the export.
// After Cancel it must return at once: Step no longer advances the renderer, and the loop would
// not end. An empty progress function is allowed.
bool RunJob(ExportJob& job, const std::function<bool(double)>& progress) {
  while (!job.Finished()) {
    job.Step();
    if (progress && !progress(job.Fraction())) {
      job.Cancel();
      return false;
    }
  }
  job.Finish();
  return true;
}

}  // namespace velu::audioexport
