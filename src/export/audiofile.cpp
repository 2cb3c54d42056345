#include "export/audiofile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/errors.h"
#include "platform/wavedevice.h"

namespace velu::audioexport {

namespace {

struct FormatRow {
  AudioFormat Format;
  const char* Extension;
  const char* Name;
  int SfFormat;
};

constexpr std::array<FormatRow, 4> kFormats{{
    {AudioFormat::Wav, ".wav", "WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
    {AudioFormat::Flac, ".flac", "FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
    {AudioFormat::Ogg, ".ogg", "OGG/Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {AudioFormat::Mp3, ".mp3", "MP3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
}};

const FormatRow& RowOf(AudioFormat format) {
  for (const FormatRow& r : kFormats)
    if (r.Format == format) return r;
  return kFormats[0];
}

SF_INFO InfoFor(AudioFormat format) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = RowOf(format).SfFormat;
  return info;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string FileError(const std::filesystem::path& file, const std::string& why) {
  return "Die Datei \"" + file.string() + "\" kann nicht geschrieben werden: " + why;
}

std::atomic<unsigned> tempCounter{0};

std::string NotWritable(AudioFormat format) {
  return "Das Format " + FormatName(format) +
         " kann diese Installation nicht schreiben (ihrer Bibliothek libsndfile fehlt es). "
         "Wählen Sie bitte .wav oder .flac.";
}

}  // namespace

std::optional<AudioFormat> FormatOfName(const std::filesystem::path& file) {
  const std::string ext = Lower(file.extension().string());
  for (const FormatRow& r : kFormats)
    if (ext == r.Extension) return r.Format;
  return std::nullopt;
}

std::string FormatName(AudioFormat format) { return RowOf(format).Name; }

bool CanWrite(AudioFormat format) {
  SF_INFO info = InfoFor(format);
  return sf_format_check(&info) != 0;
}

AudioFormat CheckedFormat(const std::filesystem::path& file) {
  const std::optional<AudioFormat> format = FormatOfName(file);
  if (!format)
    throw VeluError("Die Endung von \"" + file.filename().string() +
                    "\" nennt kein Tonformat. Möglich sind .wav, .flac, .ogg und .mp3.");
  if (!CanWrite(*format)) throw VeluError(NotWritable(*format));
  return *format;
}

AudioFileWriter::AudioFileWriter(std::filesystem::path file, AudioFormat format)
    : file_(std::move(file)), format_(format) {
  if (!CanWrite(format_)) throw VeluError(NotWritable(format_));
  const std::filesystem::path dir = file_.has_parent_path() ? file_.parent_path() : ".";
  const std::string stem = "." + file_.filename().string() + ".tmp-" + std::to_string(::getpid());
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temp_ = dir / (stem + "-" + std::to_string(tempCounter++));
    fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt >= 100))
      throw VeluError(FileError(file_, std::strerror(errno)));
  }
  SF_INFO info = InfoFor(format_);
  sf_ = sf_open_fd(fd_, SFM_WRITE, &info, SF_FALSE);
  if (!sf_) {
    const std::string why = sf_strerror(nullptr);
    Abandon();
    throw VeluError(FileError(file_, why));
  }
}

AudioFileWriter::~AudioFileWriter() { Abandon(); }

void AudioFileWriter::Write(const std::uint8_t* samples, std::size_t count) {
  // The library takes 16-bit samples; 8-bit unsigned ones map onto them without loss.
  std::vector<short> wide(count);
  for (std::size_t i = 0; i < count; ++i)
    wide[i] = static_cast<short>((static_cast<int>(samples[i]) - kSilence) * 256);
  if (sf_write_short(sf_, wide.data(), static_cast<sf_count_t>(count)) !=
      static_cast<sf_count_t>(count))
    throw VeluError(FileError(file_, sf_strerror(sf_)));
  written_ += static_cast<std::int64_t>(count);
}

void AudioFileWriter::CloseFile() {
  if (sf_) {
    sf_close(sf_);
    sf_ = nullptr;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

void AudioFileWriter::Commit() {
  if (!sf_) throw VeluError(FileError(file_, "die Datei ist schon geschlossen"));
  const int closed = sf_close(sf_);
  sf_ = nullptr;
  const bool synced = closed == 0 && ::fsync(fd_) == 0;
  const int err = errno;
  if (!synced) {
    Abandon();
    throw VeluError(FileError(file_, closed ? sf_error_number(closed) : std::strerror(err)));
  }
  ::close(fd_);
  fd_ = -1;
  if (::rename(temp_.c_str(), file_.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    Abandon();
    throw VeluError(FileError(file_, why));
  }
  temp_.clear();
}

void AudioFileWriter::Abandon() {
  CloseFile();
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

}  // namespace velu::audioexport
