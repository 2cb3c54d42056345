/*
 * Maps audio formats to file extensions and libsndfile codes, makes and recognises the mark that
 * ties an audio file to its text, and writes samples through libsndfile into a staged file. The
 * library does not open the output itself: it calls the Io functions, which work on the staged
 * file's descriptor and keep the first error and the furthest byte written in a shared Io record.
 * The writer looks at that record after its library calls, since a system error says more than the
 * library's own message. Samples go in by Write; Commit then closes, syncs and puts the file in
 * place, while a failure or the destructor ends in Abandon.
 */
#include "export/audiofile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "messages/errors.h"
#include "messages/usertext.h"
#include "sound/wavedevice.h"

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
  // A value outside the table falls back to the WAV row, so the reference returned is always
  // valid.
  return kFormats[0];
}

SF_INFO InfoFor(AudioFormat format) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = RowOf(format).SfFormat;
  return info;
}

// Changes only A to Z, independent of the locale; bytes of umlauts pass through unchanged.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string FileError(const std::filesystem::path& file, const std::string& why) {
  return Compose(VELU_TR_NOOP("Die Datei \"%1\" kann nicht geschrieben werden: %2."),
                 {file.string(), why});
}

// Serves both to write the mark and to recognise it: with another wording, files exported earlier
// would no longer count as exports.
constexpr std::string_view kMarkHead = "VELU-MTK-Export, Text ";

// FNV-1a over the bytes, as sixteen hex digits: enough to tell a changed text from the one
// written, which is all the mark is for.
class TextSum {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      // Without the cast a byte such as 0xE4 would be negative where char is signed, and its sign
      // extension would flip the upper 56 bits of the sum.
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3ULL;
    }
  }
  std::string Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the right, lowest four bits first; leading zeros stay, so a sum of 0x2a gives
    // fourteen zeros and "2a".
    for (int i = 0; i < 16; ++i) out[15 - i] = kDigits[(hash_ >> (4 * i)) & 0xF];
    return out;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The library reaches the temporary file through these, so that every byte it writes is
// checked and counted.
AudioFileWriter::Io& IoOf(void* user) { return *static_cast<AudioFileWriter::Io*>(user); }

sf_count_t IoLength(void* user) {
  struct stat st {};
  return ::fstat(IoOf(user).File->Fd(), &st) == 0 ? st.st_size : -1;
}

sf_count_t IoSeek(sf_count_t offset, int whence, void* user) {
  return ::lseek(IoOf(user).File->Fd(), offset, whence);
}

sf_count_t IoTell(void* user) { return ::lseek(IoOf(user).File->Fd(), 0, SEEK_CUR); }

sf_count_t IoRead(void* ptr, sf_count_t count, void* user) {
  sf_count_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(IoOf(user).File->Fd(), static_cast<char*>(ptr) + got,
                             static_cast<std::size_t>(count - got));
    // A signal may interrupt the read before any byte arrives; that is neither an error nor the
    // end of the file.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  return got;
}

sf_count_t IoWrite(const void* ptr, sf_count_t count, void* user) {
  AudioFileWriter::Io& io = IoOf(user);
  // After the first failure nothing more is written, so Error keeps the cause and not a later
  // consequence. Abandon uses the same test to silence the library.
  if (io.Error) return 0;
  const off_t at = ::lseek(io.File->Fd(), 0, SEEK_CUR);
  if (const int err =
          io.File->WriteAll(static_cast<const char*>(ptr), static_cast<std::size_t>(count))) {
    io.Error = err;
    return 0;
  }
  // The library may seek back to complete a header, so End is a maximum and not a sum: 44 bytes at
  // 0, 1000 at 44 and again 44 at 0 leave it at 1044.
  io.End = std::max<std::int64_t>(io.End, at + count);
  return count;
}

// The order is that of the library's struct: length, seek, read, write, tell. It is not const
// because sf_open_virtual takes a plain pointer.
SF_VIRTUAL_IO kIo{IoLength, IoSeek, IoRead, IoWrite, IoTell};

std::string NotWritable(AudioFormat format) {
  return Compose(VELU_TR_NOOP("Das Format %1 kann diese Installation nicht schreiben (ihrer "
                              "Bibliothek libsndfile fehlt es). Wählen Sie bitte .wav oder .flac."),
                 {FormatName(format)});
}

// Hands the format back so that the check can stand in a constructor's initialiser list.
AudioFormat CheckedWritable(AudioFormat format) {
  if (!CanWrite(format)) throw VeluError(NotWritable(format));
  return format;
}

}  // namespace

std::optional<AudioFormat> FormatOfName(const std::filesystem::path& file) {
  // Only the last extension counts: "a.mp3.WAV" is WAV, and a file named just ".wav" has no
  // extension at all.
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
    throw VeluError(Compose(
        VELU_TR_NOOP(
            "Die Endung von \"%1\" nennt kein Tonformat. Möglich sind .wav, .flac, .ogg und .mp3."),
        {file.filename().string()}));
  return CheckedWritable(*format);
}

std::string ExportMark(std::string_view text) {
  TextSum sum;
  sum.Add(text);
  return std::string(kMarkHead) + sum.Hex();
}

std::optional<std::string> ExportMarkOf(const std::filesystem::path& file) {
  // An export's file begins as its format begins, an MP3 with the tag that holds the mark;
  // anything else is not handed to the library, whose decoders would complain about it.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::optional<std::string> head;
  try {
    head = ReadFileStart(file, 4);
  } catch (const VeluError&) {
    return std::nullopt;
  }
  if (!head ||
      (*head != "RIFF" && *head != "fLaC" && *head != "OggS" && head->rfind("ID3", 0) != 0))
    return std::nullopt;
  // For reading, the library wants the format field zero and fills in the rest itself.
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) return std::nullopt;
  const char* comment = sf_get_string(sf, SF_STR_COMMENT);
  std::optional<std::string> mark;
  // The comment's memory belongs to the open handle, so it is copied into mark before sf_close.
  if (comment && std::string_view(comment).rfind(kMarkHead, 0) == 0) mark = comment;
  sf_close(sf);
  return mark;
}

std::optional<std::string> TextSumOf(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  TextSum sum;
  std::vector<char> piece(1 << 16);
  ssize_t n = 0;
  while ((n = ::read(fd, piece.data(), piece.size())) > 0)
    sum.Add(std::string_view(piece.data(), static_cast<std::size_t>(n)));
  ::close(fd);
  // A negative count is a read error, not the end; the sum of a part of the file must not pass for
  // that of the whole.
  if (n < 0) return std::nullopt;
  return sum.Hex();
}

bool MarksText(const std::string& mark, const std::string& textSum) {
  return mark == std::string(kMarkHead) + textSum;
}

// The members are initialised in the order of their declaration: the format is checked before
// staged_ is made, and staged_ takes file_ because the parameter has already been moved from. When
// the body throws, the destructor does not run, so Fail itself closes the library's handle.
AudioFileWriter::AudioFileWriter(std::filesystem::path file, AudioFormat format,
                                 const std::string& comment, const SaveCalls& calls)
    : file_(std::move(file)), format_(CheckedWritable(format)), staged_(file_, calls) {
  io_.File = &staged_;
  SF_INFO info = InfoFor(format_);
  sf_ = sf_open_virtual(&kIo, SFM_WRITE, &info, &io_);
  if (!sf_) Fail(io_.Error ? WriteFailure(io_.Error) : sf_strerror(nullptr));
  // The tags go before the first samples: the compressed formats write them in their header.
  if (!comment.empty() && sf_set_string(sf_, SF_STR_COMMENT, comment.c_str()) != 0)
    Fail(sf_strerror(sf_));
  CheckIo();
}

AudioFileWriter::~AudioFileWriter() { Abandon(); }

// Cleans up before it throws, so the writer is closed when the caller sees the error. The message
// names the target file, not the temporary one.
void AudioFileWriter::Fail(const std::string& why) {
  Abandon();
  throw VeluError(FileError(file_, why));
}

void AudioFileWriter::CheckIo() {
  if (io_.Error) Fail(WriteFailure(io_.Error));
}

void AudioFileWriter::Write(const std::uint8_t* samples, std::size_t count) {
  if (!sf_) Fail("die Datei ist schon geschlossen");
  // The library takes 16-bit samples; 8-bit unsigned ones map onto them without loss.
  std::vector<short> wide(count);
  for (std::size_t i = 0; i < count; ++i)
    wide[i] = static_cast<short>((static_cast<int>(samples[i]) - kSilence) * 256);
  // The widening above moves kSilence to 0 and makes each 8-bit step 256 wide, so a sample one
  // above silence becomes 256.
  const sf_count_t n = sf_write_short(sf_, wide.data(), static_cast<sf_count_t>(count));
  CheckIo();
  if (n != static_cast<sf_count_t>(count) || sf_error(sf_) != SF_ERR_NO_ERROR)
    Fail(sf_strerror(sf_));
}

void AudioFileWriter::Close() {
  if (!sf_) return;
  const int closed = sf_close(sf_);
  // Cleared before the checks: they may call Fail, and Abandon would otherwise close the same
  // handle a second time.
  sf_ = nullptr;
  CheckIo();
  if (closed != 0) Fail(sf_error_number(closed));
  staged_.Sync(static_cast<std::uint64_t>(io_.End));
}

void AudioFileWriter::Commit() {
  Close();
  staged_.Commit();
}

// May run repeatedly: after the first call sf_ is null and only the staged file is asked again.
// The destructor calls it even after Commit.
void AudioFileWriter::Abandon() {
  if (sf_) {
    // What the library still writes goes nowhere.
    io_.Error = io_.Error ? io_.Error : ECANCELED;
    // Closing still flushes buffers and headers, which IoWrite refuses because Error is set by
    // now.
    sf_close(sf_);
    sf_ = nullptr;
  }
  staged_.Abandon();
}

}  // namespace velu::audioexport
