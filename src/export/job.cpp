#include "export/job.h"

#include "platform/textfile.h"
#include "platform/wavedevice.h"
#include "sound/wpm.h"

namespace velu::audioexport {

std::filesystem::path TextFileBeside(const std::filesystem::path& audioFile) {
  std::filesystem::path p = audioFile;
  return p.replace_extension(".txt");
}

ExportJob::ExportJob(Script script, const ToneSettings& tone, std::filesystem::path file,
                     CodePage cp)
    : script_(std::move(script)),
      tone_(tone),
      file_(std::move(file)),
      cp_(cp),
      format_(CheckedFormat(file_)),
      writer_(std::make_unique<AudioFileWriter>(file_, format_)),
      renderer_(script_) {}

void ExportJob::Step() {
  if (!writer_) return;
  renderer_.Step([this](const std::uint8_t* p, std::size_t n) { writer_->Write(p, n); },
                 60 * kSampleRate);
}

void ExportJob::Finish() {
  if (!writer_) return;
  writer_->Commit();
  writer_.reset();
  SaveFileAtomic(TextFileBeside(file_), LearnerText(script_, cp_));
}

std::string ExportJob::Summary() const {
  const std::int64_t seconds = (renderer_.TotalSamples() + kSampleRate / 2) / kSampleRate;
  const std::string length = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                             std::to_string(seconds % 60) + " min";
  std::string text =
      file_.filename().string() + " (" + FormatName(format_) + "): " + length + ", " +
      std::to_string(script_.CharCount) + " Zeichen, Tempo " + std::to_string(tone_.Speed) +
      " Bpm = " + sound::SpeedInWpm(tone_.Speed, tone_.Spacing, tone_.Norm) + ".\n" +
      "Der gesendete Text steht in " + TextFileBeside(file_).filename().string() + ".";
  if (!script_.Missing.empty())
    text += "\nAusgelassen, weil keine Taste sie gibt: " + CodePageToUtf8(script_.Missing, cp_);
  return text;
}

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
