#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/textfile.h"

struct sf_private_tag;

namespace velu::audioexport {

// The audio files an export writes, chosen by the file name's extension.
enum class AudioFormat { Wav, Flac, Ogg, Mp3 };

// The format of ".wav", ".flac", ".ogg" or ".mp3" (in any case), or nothing.
std::optional<AudioFormat> FormatOfName(const std::filesystem::path& file);
// The format's name for messages: "WAV", "FLAC", "OGG/Vorbis", "MP3".
std::string FormatName(AudioFormat format);
// Whether the sound-file library of this installation writes the format at 11025 Hz mono.
bool CanWrite(AudioFormat format);
// The format of the file name. Throws VeluError with a message for the learner when the
// extension names no format or the library cannot write it.
AudioFormat CheckedFormat(const std::filesystem::path& file);

// The most samples a WAV file holds: its sizes are 32-bit counts of bytes, and the header and
// the comment take some of them.
inline constexpr std::int64_t kMaxWavSamples = 0xFFFFFFFFLL - 4096;

// The comment an export writes into its audio file: it marks the file as an export's and
// carries the check sum of the text written beside it, so a later export knows that text as
// its own (see ExportMarkOf).
std::string ExportMark(std::string_view text);
// The comment of an audio file when it is an export's mark, else nothing (also for a file
// that is no audio file).
std::optional<std::string> ExportMarkOf(const std::filesystem::path& file);
// The check sum of a file's bytes as ExportMark writes it, or nothing when it cannot be read.
std::optional<std::string> TextSumOf(const std::filesystem::path& file);
// Whether mark is the mark of an export whose text had these bytes.
bool MarksText(const std::string& mark, const std::string& textSum);

// Writes 8-bit unsigned mono samples at 11025 Hz into an audio file. The samples go to a
// temporary file in the same directory, which Commit renames over the file; without Commit
// (a cancelled export, an error) the temporary file is removed, so no half-written file is left.
// Every write is checked, and the file on the disk must hold all the bytes written; a full
// disk is said as such. WAV keeps the 8-bit samples as they are and FLAC keeps them exactly in
// 16 bits; OGG/Vorbis and MP3 are lossy.
class AudioFileWriter {
 public:
  // Throws VeluError when the format cannot be written or the temporary file not made. A
  // comment is written into the file's tags; calls replace the system's calls in tests.
  AudioFileWriter(std::filesystem::path file, AudioFormat format, const std::string& comment = {},
                  const SaveCalls& calls = {});
  ~AudioFileWriter();
  AudioFileWriter(const AudioFileWriter&) = delete;
  AudioFileWriter& operator=(const AudioFileWriter&) = delete;

  // Throws VeluError when the samples cannot be written.
  void Write(const std::uint8_t* samples, std::size_t count);
  // Finishes the file on the disk under its temporary name. Throws VeluError.
  void Close();
  // Finishes the file and puts it in place. Throws VeluError when that fails; the file is then
  // as it was before.
  void Commit();
  // Removes what was written (also done by the destructor without Commit).
  void Abandon();

  StagedFile& Staged() { return staged_; }
  const std::filesystem::path& TempPath() const { return staged_.TempPath(); }

  // The bytes through which the library reaches the temporary file.
  struct Io {
    StagedFile* File = nullptr;
    std::int64_t End = 0;  // the end of what was written [bytes]
    int Error = 0;         // the first failed call's errno
  };

 private:
  [[noreturn]] void Fail(const std::string& why);
  void CheckIo();

  std::filesystem::path file_;
  AudioFormat format_;
  StagedFile staged_;
  Io io_;
  sf_private_tag* sf_ = nullptr;
};

}  // namespace velu::audioexport
