#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "export/audiofile.h"
#include "export/render.h"
#include "platform/codepage.h"

namespace velu::audioexport {

// The name of the text beside an audio file: the same name with ".txt".
std::filesystem::path TextFileBeside(const std::filesystem::path& audioFile);

// One export into one file, done piece by piece: Step until Finished, then Finish; an export
// given up (Cancel, an error, destruction before Finish) leaves neither the audio file nor its
// text behind.
class ExportJob {
 public:
  // Throws VeluError when the file's format cannot be written or the file cannot be made.
  ExportJob(Script script, const ToneSettings& tone, std::filesystem::path file, CodePage cp);
  ExportJob(const ExportJob&) = delete;
  ExportJob& operator=(const ExportJob&) = delete;

  // Renders and writes about one minute of audio.
  void Step();
  bool Finished() const { return renderer_.Finished(); }
  double Fraction() const { return renderer_.Fraction(); }
  // Puts the audio file and the text beside it in place. Throws VeluError when that fails.
  void Finish();
  void Cancel() { writer_.reset(); }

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
  std::unique_ptr<AudioFileWriter> writer_;
  Renderer renderer_;
};

// Runs a job to its end; progress(fraction) is called after each step and may cancel the job
// by returning false. True when the files are in place.
bool RunJob(ExportJob& job, const std::function<bool(double)>& progress);

}  // namespace velu::audioexport
