/*
 * Finds data files by bare name whatever their ASCII case, and settles at start-up which directory
 * holds them. A DataDir stores only its path and lists the directory anew at each lookup, so files
 * added meanwhile are found. ChooseDataDir goes through the candidates in order and fills the
 * per-user directory while that lacks the language list. The list is therefore both the sign of a
 * usable directory and the mark of a finished fill, which is why the order of copying matters.
 */
#include "files/datadir.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "files/textfile.h"
#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu {

namespace {

constexpr std::string_view kLangListName = "KeyB.txt";
constexpr std::string_view kDataDirOption = "--data-dir";

// Bytes of multibyte UTF-8 characters pass unchanged, so names that differ in the case of an
// umlaut stay different files.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldAscii(x) == FoldAscii(y);
         });
}

// An error while asking counts as "no directory"; callers get no exception.
bool IsDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec);
}

std::string DirError(const std::filesystem::path& dir, const std::string& what) {
  return Compose(VELU_TR_NOOP("Das Datenverzeichnis \"%1\" %2"), {dir.string(), what});
}

// A working directory that cannot be read holds no data for us; the start goes on with the
// per-user directory.
bool HoldsLangList(const std::filesystem::path& dir) {
  // The path is empty when the working directory could not be determined.
  if (dir.empty()) return false;
  try {
    return DataDir(dir).Exists(kLangListName);
  } catch (const VeluError&) {
    return false;
  }
}

}  // namespace

bool IsSafeBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 is given because the set contains a NUL, at which a plain literal would end.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void CheckBareName(std::string_view name) {
  if (IsSafeBareName(name)) return;
  std::string shown;
  // A NUL is spelt out as "\0" so that it shows in the message.
  for (const char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  throw VeluError(Compose(
      VELU_TR_NOOP(
          "Der Dateiname \"%1\" ist ungültig: Datendateien müssen im Datenverzeichnis liegen."),
      {shown}));
}

DataDir::DataDir(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::optional<std::filesystem::path> DataDir::Find(std::string_view name) const {
  CheckBareName(name);
  std::error_code ec;
  std::filesystem::directory_iterator it(dir_, ec);
  if (ec) {
    // A directory that does not exist yet counts as empty, which lets ChooseDataDir ask the
    // per-user directory for its list before creating it.
    if (ec == std::errc::no_such_file_or_directory) return std::nullopt;
    throw VeluError(
        DirError(dir_, Compose(VELU_TR_NOOP("kann nicht gelesen werden: %1."), {ec.message()})));
  }
  std::optional<std::string> best;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!SameIgnoringAsciiCase(entry, name)) continue;
    if (entry == name) return it->path();
    // The listing comes in no particular order, so the smallest name is kept to make the choice
    // repeatable. Asked for "cwk.dat", "CWK.DAT" wins over "CWK.dat", because "D" sorts before
    // "d".
    if (!best || entry < *best) best = entry;
  }
  // A failed increment also ends the loop, so only ec tells a broken listing from a complete one.
  if (ec)
    throw VeluError(
        DirError(dir_, Compose(VELU_TR_NOOP("kann nicht gelesen werden: %1."), {ec.message()})));
  if (!best) return std::nullopt;
  return dir_ / *best;
}

std::optional<std::filesystem::path> DataDir::FindIn(std::string_view folder,
                                                     std::string_view name) const {
  // Checked before the folder is looked up, so a bad name throws even when the folder is missing.
  CheckBareName(name);
  const std::optional<std::filesystem::path> dir = Find(folder);
  if (!dir || !IsDirectory(*dir)) return std::nullopt;
  return DataDir(*dir).Find(name);
}

std::filesystem::path DataDir::Resolve(std::string_view name) const {
  if (std::optional<std::filesystem::path> found = Find(name)) return *found;
  return dir_ / std::string(name);
}

DataDirSources DataDirSourcesFromEnvironment(std::filesystem::path explicitDir,
                                             std::filesystem::path shippedData) {
  DataDirSources s;
  s.ExplicitDir = std::move(explicitDir);
  s.ShippedData = std::move(shippedData);
  std::error_code ec;
  s.WorkDir = std::filesystem::current_path(ec);
  // getenv gives null for an unset variable, which must not be assigned to a string; the field
  // then stays empty.
  if (const char* v = std::getenv("XDG_DATA_HOME")) s.XdgDataHome = v;
  if (const char* v = std::getenv("HOME")) s.Home = v;
  return s;
}

std::filesystem::path DataDirArgument(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == kDataDirOption) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        throw VeluError(VELU_TR_NOOP("Nach \"--data-dir\" fehlt das Datenverzeichnis."));
      }
      return args[i + 1];
    }
    // Searching from position 0 only makes this a prefix test. The "=" belongs to it, so a longer
    // option that merely starts alike is not taken. The value of "--data-dir=/x" begins at 10 + 1
    // = 11.
    if (a.rfind(std::string(kDataDirOption) + "=", 0) == 0) {
      const std::string value = a.substr(kDataDirOption.size() + 1);
      if (value.empty())
        throw VeluError(VELU_TR_NOOP("Nach \"--data-dir\" fehlt das Datenverzeichnis."));
      return value;
    }
  }
  return {};
}

std::filesystem::path UserDataDir(const DataDirSources& sources) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directories prescribe.
  if (!sources.XdgDataHome.empty() && std::filesystem::path(sources.XdgDataHome).is_absolute()) {
    return std::filesystem::path(sources.XdgDataHome) / "velu-mtk";
  }
  if (sources.Home.empty()) {
    throw VeluError(VELU_TR_NOOP(
        "Kein Datenverzeichnis: weder XDG_DATA_HOME noch HOME ist gesetzt. Geben Sie eines mit "
        "--data-dir an."));
  }
  return std::filesystem::path(sources.Home) / ".local" / "share" / "velu-mtk";
}

namespace {

struct ShippedEntries {
  std::vector<std::filesystem::path> Files;    // in byte order
  std::vector<std::filesystem::path> Folders;  // in byte order
};

// Lists one level only; entries that are neither regular files nor directories are passed over.
ShippedEntries ListShipped(const std::filesystem::path& shipped) {
  ShippedEntries e;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(shipped, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec))
      e.Files.push_back(it->path());
    else if (it->is_directory(ec))
      e.Folders.push_back(it->path());
  }
  if (ec) {
    throw VeluError(
        Compose(VELU_TR_NOOP("Die mitgelieferten Daten (\"%1\") können nicht gelesen werden: %2."),
                {shipped.string(), ec.message()}));
  }
  std::sort(e.Files.begin(), e.Files.end());
  std::sort(e.Folders.begin(), e.Folders.end());
  return e;
}

// A directory that already exists is no error, so a repeated fill can call this again. Missing
// parents are made too.
void CreateDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec)
    throw VeluError(
        DirError(dir, Compose(VELU_TR_NOOP("kann nicht angelegt werden: %1."), {ec.message()})));
}

// Copies the files that dir does not hold yet, in the order given.
void CopyMissing(const std::filesystem::path& dir,
                 const std::vector<std::filesystem::path>& files) {
  const DataDir target(dir);
  std::error_code ec;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    // The match ignores case, so a learner's "cwk.dat" also keeps a shipped "CWK.DAT" from being
    // copied beside it.
    if (target.Exists(name)) continue;
    // The size serves as the limit for ReadFileStart, which thus reads the file whole.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
      throw VeluError(Compose(VELU_TR_NOOP("Die Datei \"%1\" kann nicht gelesen werden: %2."),
                              {file.string(), ec.message()}));
    }
    const std::optional<std::string> bytes = ReadFileStart(file, size);
    // The atomic save matters here: a half-written file under its final name would count as
    // present at the next start and never be completed. A file that vanished since the listing is
    // skipped.
    if (bytes) SaveFileAtomic(dir / name, *bytes);
  }
}

}  // namespace

void FillFromShippedData(const std::filesystem::path& dir, const std::filesystem::path& shipped) {
  const DataDir source(shipped);
  const std::optional<std::filesystem::path> shippedList = source.Find(kLangListName);
  // Checked before anything is created, so missing shipped data leaves no empty directory behind.
  if (!IsDirectory(shipped) || !shippedList) {
    throw VeluError(Compose(VELU_TR_NOOP("Die mitgelieferten Daten wurden nicht gefunden (\"%1\"). "
                                         "Geben Sie das Datenverzeichnis mit --data-dir an."),
                            {shipped.string()}));
  }
  CreateDir(dir);
  ShippedEntries entries = ListShipped(shipped);
  // Takes the list out of its sorted place and puts it at the end.
  std::erase(entries.Files, *shippedList);
  entries.Files.push_back(*shippedList);
  // The folders of a language's own files come before the list, which marks a whole fill.
  for (const std::filesystem::path& folder : entries.Folders) {
    const std::string name = folder.filename().string();
    // Resolve picks up an existing folder spelt in another case, so its files are not split over
    // two folders.
    const std::filesystem::path target = DataDir(dir).Resolve(name);
    CreateDir(target);
    CopyMissing(target, ListShipped(folder).Files);
  }
  CopyMissing(dir, entries.Files);
}

std::filesystem::path ChooseDataDir(const DataDirSources& sources) {
  // An explicit directory is taken as it is: it is neither searched for the list nor filled. The
  // exists call only chooses the wording of the error.
  if (!sources.ExplicitDir.empty()) {
    if (!IsDirectory(sources.ExplicitDir)) {
      std::error_code ec;
      const bool exists = std::filesystem::exists(sources.ExplicitDir, ec);
      throw VeluError(DirError(sources.ExplicitDir, exists ? VELU_TR_NOOP("ist kein Verzeichnis.")
                                                           : VELU_TR_NOOP("ist nicht vorhanden.")));
    }
    return sources.ExplicitDir;
  }
  if (HoldsLangList(sources.WorkDir)) return sources.WorkDir;
  const std::filesystem::path user = UserDataDir(sources);
  // Also true after a fill that was cut short, since the list is then still absent; the files
  // already there are kept and the rest is added.
  if (!DataDir(user).Exists(kLangListName)) FillFromShippedData(user, sources.ShippedData);
  return user;
}

}  // namespace velu
