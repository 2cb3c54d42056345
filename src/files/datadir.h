#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velu {

// True for a name that stays inside the data directory: not empty, not "." or "..", and without
// "/", "\" or NUL. The backslash counts as a separator because the same data directory must
// mean the same files on Windows.
bool IsSafeBareName(std::string_view name);
// Throws VeluError with a message that names the refused file when the name is not safe.
void CheckBareName(std::string_view name);

// The directory all data files live in. Files are addressed by bare names (UTF-8, as the
// file names on disk are; names from data files are converted from their code page first) and
// matched without regard to ASCII case, so "CWK.DAT", "CWK.dat" and "cwk.dat" are one file.
class DataDir {
 public:
  explicit DataDir(std::filesystem::path dir);

  const std::filesystem::path& Path() const { return dir_; }

  // The existing entry whose name matches, or nothing. When several entries match (made by
  // hand), the one spelt exactly as asked wins, else the first in byte order.
  std::optional<std::filesystem::path> Find(std::string_view name) const;
  // The entry name in the folder of this directory, both matched as Find matches them; nothing
  // when there is no such folder.
  std::optional<std::filesystem::path> FindIn(std::string_view folder, std::string_view name) const;

  // The file to read or write for the name: the existing entry that matches, else a new
  // file of exactly that name. Writing through it never puts a second file beside one that
  // differs only in case.
  std::filesystem::path Resolve(std::string_view name) const;

  bool Exists(std::string_view name) const { return Find(name).has_value(); }

 private:
  std::filesystem::path dir_;
};

// What decides the data directory at start-up.
struct DataDirSources {
  std::filesystem::path ExplicitDir;  // from --data-dir, empty when not given
  std::filesystem::path WorkDir;      // the working directory
  std::filesystem::path ShippedData;  // <exe dir>/data or <prefix>/share/velu-mtk/data
  std::string XdgDataHome;            // $XDG_DATA_HOME, empty when unset
  std::string Home;                   // $HOME
};

// The same, with the working directory and the environment of this process.
DataDirSources DataDirSourcesFromEnvironment(std::filesystem::path explicitDir,
                                             std::filesystem::path shippedData);

// The value of "--data-dir DIR" or "--data-dir=DIR" among the program's arguments (the first
// one is the program), or an empty path. Throws VeluError when the option has no value.
std::filesystem::path DataDirArgument(const std::vector<std::string>& args);

// Chooses the data directory: the explicit one (which must exist); else the working directory
// when it holds a "KeyB.txt"; else the per-user directory <XDG data home>/velu-mtk, created and
// filled from the shipped data when it holds no "KeyB.txt" yet. Filling copies only files the
// directory does not hold yet (in the shipped folders too), so the learner's records are never
// overwritten, and copies "KeyB.txt" last, so that a fill cut short is completed at the next start.
// Throws VeluError with a German message when no usable directory results.
std::filesystem::path ChooseDataDir(const DataDirSources& sources);

// The per-user directory: $XDG_DATA_HOME/velu-mtk when that is an absolute path, else
// $HOME/.local/share/velu-mtk.
std::filesystem::path UserDataDir(const DataDirSources& sources);

// Copies the shipped data files into dir as ChooseDataDir does.
void FillFromShippedData(const std::filesystem::path& dir, const std::filesystem::path& shipped);

}  // namespace velu
