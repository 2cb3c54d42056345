#include "plaintext/texts.h"

#include "files/datadir.h"
#include "files/textfile.h"
#include "messages/usertext.h"

namespace velu::plaintext {

TextFile ParseTextFile(const std::vector<std::string>& fileLines) {
  TextFile f;
  const std::size_t n = fileLines.size();
  if (n == 0) return f;
  f.TextLines.resize(n);
  for (std::size_t i = 1; i < n; ++i) f.TextLines[i] = fileLines[i - 1];
  for (std::size_t i = 1; i < n; ++i) {
    if (!f.TextLines[i].empty()) continue;
    ++f.TextCount;
    f.TextStarts.push_back(static_cast<int>(i) + 1);
  }
  return f;
}

std::optional<TextFile> ReadTextFile(const DataDir& data, const std::string& name, CodePage cp) {
  const std::optional<std::filesystem::path> path = data.Find(name);
  if (!path) return std::nullopt;
  std::optional<std::vector<std::string>> lines = ReadTextLines(*path, cp);
  if (!lines) return std::nullopt;
  return ParseTextFile(*lines);
}

std::string TextFileMissingMessage(const std::string& name) {
  return Compose(VELU_TR_NOOP("File %1 is not found"), {name});
}

std::optional<int> ChooseText(const TextFile& file, std::mt19937& rng) {
  if (file.TextCount < 2) return std::nullopt;
  return std::uniform_int_distribution<int>(1, file.TextCount - 1)(rng);
}

std::vector<std::string> TextOf(const TextFile& file, int k) {
  std::vector<std::string> lines;
  if (k < 1 || k >= file.TextCount) return lines;
  const int end = file.TextStarts[k + 1] - 1;  // the closing empty line
  for (int i = file.TextStarts[k]; i < end; ++i) lines.push_back(file.TextLines[i]);
  return lines;
}

}  // namespace velu::plaintext
