#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

// Writes 8-bit unsigned mono samples at 11025 Hz into an audio file. The samples go to a
// temporary file in the same directory, which Commit renames over the file; without Commit
// (a cancelled export, an error) the temporary file is removed, so no half-written file is left.
// WAV keeps the 8-bit samples as they are and FLAC keeps them exactly in 16 bits; OGG/Vorbis
// and MP3 are lossy.
class AudioFileWriter {
 public:
  // Throws VeluError when the format cannot be written or the temporary file not made.
  AudioFileWriter(std::filesystem::path file, AudioFormat format);
  ~AudioFileWriter();
  AudioFileWriter(const AudioFileWriter&) = delete;
  AudioFileWriter& operator=(const AudioFileWriter&) = delete;

  // Throws VeluError when the samples cannot be written.
  void Write(const std::uint8_t* samples, std::size_t count);
  // Finishes the file and puts it in place. Throws VeluError when that fails; the file is then
  // as it was before.
  void Commit();
  // Removes what was written (also done by the destructor without Commit).
  void Abandon();

  const std::filesystem::path& TempPath() const { return temp_; }
  std::int64_t SamplesWritten() const { return written_; }

 private:
  void CloseFile();

  std::filesystem::path file_;
  std::filesystem::path temp_;
  AudioFormat format_;
  int fd_ = -1;
  sf_private_tag* sf_ = nullptr;
  std::int64_t written_ = 0;
};

}  // namespace velu::audioexport
