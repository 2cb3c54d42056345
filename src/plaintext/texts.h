#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "files/codepage.h"
#include "plaintext/textstate.h"

namespace velu {
class DataDir;
}

namespace velu::plaintext {

inline constexpr const char* kQsoFileName = "QSOK.txt";
inline constexpr const char* kTextFileName = "Texte.txt";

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
