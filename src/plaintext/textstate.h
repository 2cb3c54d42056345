#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velu::plaintext {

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

}  // namespace velu::plaintext

namespace velu {

// Plain-text practice: the text file in use, the text being sent and the stretch replayed.
struct TextState {
  std::string TextFileName;
  plaintext::TextFile Texts;      // TextLines, TextStarts, TextCount
  std::string SendText;           // keyboard characters and single spaces, ending in a space
  std::int64_t RunStartTick = 0;  // [ms] when the text began
  // During a replay, the memo characters that notations took before the mark beyond their sign.
  int MarkShift = 0;
  std::string ReplayText;  // the selected stretch, prosigns as signs
  int ReplaySelStart = 0;  // the learner's selection, widened to whole notations
  int ReplaySelLength = 0;
};

}  // namespace velu
