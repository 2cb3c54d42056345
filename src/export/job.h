#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/audiofile.h"
#include "export/render.h"
#include "files/codepage.h"
#include "files/textfile.h"

namespace velu {
class DataDir;
}

namespace velu::audioexport {

// The name of the text beside an audio file: the same name with ".txt".
std::filesystem::path TextFileBeside(const std::filesystem::path& audioFile);

// The files an export into an audio file writes, and those of them that are there already and
// were not written by an export. An export knows its own files by the mark in the audio file's
// comment (ExportMark): an audio file is an export's when it carries a mark, and a text when
// an audio file of the same name (any of the four extensions) carries the mark of exactly its
// bytes. A text the learner has changed since is the learner's.
struct ExportTargets {
  std::filesystem::path Audio;
  std::filesystem::path Text;
  std::vector<std::filesystem::path> Foreign;  // replaced only when the learner agrees
};
// Throws VeluError where an export must never write: over the text it reads (input, empty for
// none), over a file of the data directory that is not an export's, or where a folder stands
// under either name.
ExportTargets CheckTargets(const std::filesystem::path& audio, const std::filesystem::path& input,
                           const DataDir& data);
// "Die Datei "x.txt" gibt es schon, und kein Export hat sie geschrieben" for the foreign files;
// the caller adds the question or the way out.
std::string ForeignFilesText(const ExportTargets& targets);

// One export into one file, done piece by piece: Step until Finished, then Finish; an export
// given up (Cancel, an error, destruction before Finish) leaves neither the audio file nor its
// text behind. Stale temporary files that a killed export left in the folder are removed.
class ExportJob {
 public:
  // Throws VeluError when the file's format cannot be written, the script does not fit it or
  // the files cannot be made. calls replace the system's calls in tests.
  ExportJob(Script script, const ToneSettings& tone, std::filesystem::path file, CodePage cp,
            const SaveCalls& calls = {});
  ExportJob(const ExportJob&) = delete;
  ExportJob& operator=(const ExportJob&) = delete;

  // Renders and writes about one minute of audio.
  void Step();
  bool Finished() const { return renderer_.Finished(); }
  double Fraction() const { return renderer_.Fraction(); }
  // Puts the audio file and the text beside it in place, both or, when that fails, neither.
  // Throws VeluError.
  void Finish();
  void Cancel() {
    writer_.reset();
    text_.reset();
  }

  const Script& Sent() const { return script_; }
  std::int64_t TotalSamples() const { return renderer_.TotalSamples(); }
  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path TempPath() const {
    return writer_ ? writer_->TempPath() : std::filesystem::path();
  }
  // What was exported, for the learner: the files, the length, the characters and the speed.
  std::string Summary() const;

 private:
  Script script_;
  ToneSettings tone_;
  std::filesystem::path file_;
  CodePage cp_;
  AudioFormat format_;
  Renderer renderer_;
  std::unique_ptr<StagedFile> text_;
  std::unique_ptr<AudioFileWriter> writer_;
};

// Runs a job to its end; progress(fraction) is called after each step and may cancel the job
// by returning false. True when the files are in place.
bool RunJob(ExportJob& job, const std::function<bool(double)>& progress);

}  // namespace velu::audioexport
