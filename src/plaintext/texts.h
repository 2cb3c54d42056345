#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace velu {
class DataDir;
}

namespace velu::plaintext {

inline constexpr const char* kQsoFileName = "QSOK.txt";
inline constexpr const char* kTextFileName = "Texte.txt";

// A text file as plain-text practice holds it. TextLines[0] stays empty and TextLines[1..N-1]
// are the file's lines but its last one, which is never read. TextStarts[k] (k = 1..TextCount)
// is the index of the line after the k-th empty line, so the k-th text runs from
// TextStarts[k] up to the empty line at TextStarts[k + 1] - 1; the lines before the first
// empty line and after the last one belong to no text.
struct TextFile {
  std::vector<std::string> TextLines;
  std::vector<int> TextStarts{0};  // [1..TextCount]
  int TextCount = 0;
};

// The texts of a file's lines, as read (code-page bytes).
TextFile ParseTextFile(const std::vector<std::string>& fileLines);

// Reads a text file of the data directory; nothing when it does not exist.
std::optional<TextFile> ReadTextFile(const DataDir& data, const std::string& name, CodePage cp);

// The message shown when the text file cannot be opened.
std::string TextFileMissingMessage(const std::string& name);

// Draws the number k (1..TextCount - 1) of the text to send, each text equally likely;
// nothing when the file holds no text.
std::optional<int> ChooseText(const TextFile& file, std::mt19937& rng);

// The lines of text k, without the empty line that closes it.
std::vector<std::string> TextOf(const TextFile& file, int k);

}  // namespace velu::plaintext
