#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzdir.h"
#include "messages/errors.h"
#include "plaintext/sending.h"
#include "plaintext/texts.h"

using namespace velu;
using namespace velu::plaintext;

namespace {

// The German keyboard as the shipped files lay it out, prosigns, umlauts and ch included.
constexpr std::string_view kGermanKeys =
    "1234567890\xDF?qwertzuiop\xFC+asdfghjkl\xF6\xE4#yxcvbnm,.-/=():\"'\xA7$\\@*";

// The memo's selections must never cut a notation, and must hold what the learner selected.
void CheckWidened(std::string_view memo, Selection in) {
  const Selection out = WidenToNotations(memo, in);
  const int size = static_cast<int>(memo.size());
  fuzz::Check(out.Start >= 0 && out.Length >= 0 && out.Start + out.Length <= size);
  const int start = std::clamp(in.Start, 0, size);
  const int end = std::clamp(in.Start + in.Length, start, size);
  if (end == start) {
    fuzz::Check(out == Selection{start, 0});
    return;
  }
  fuzz::Check(out.Start <= start && out.Start + out.Length >= end);
  for (int i = 0; i < size;) {
    const int n = NotationLengthAt(memo, i);
    if (n == 0) {
      ++i;
      continue;
    }
    fuzz::Check(!(i < out.Start && out.Start < i + n));
    fuzz::Check(!(i < out.Start + out.Length && out.Start + out.Length < i + n));
    i += n;
  }
  fuzz::Check(WidenToNotations(memo, out) == out);
  // The replay of the selection: every sign it holds comes from a whole notation.
  const std::string replay = ProsignChars(memo.substr(out.Start, out.Length));
  fuzz::Check(ProsignNotation(replay) == memo.substr(out.Start, out.Length));
}

// Steps the text to its end as the work timer does, and builds the memo as "Direkt" types it.
std::string SendWhole(std::string_view sendText, std::string_view keys) {
  std::string memo;
  const int size = static_cast<int>(sendText.size());
  int RunStep = 0;
  for (;; ++RunStep) {
    fuzz::Check(RunStep <= size);
    const TextStep step = NextTextStep(sendText, RunStep, keys);
    fuzz::Check(step.Begins == (RunStep == 1));
    if (step.What == TextStep::End) break;
    fuzz::Check(RunStep < size);
    if (step.What == TextStep::Play) {
      fuzz::Check(step.Key >= 1 && step.Key <= static_cast<int>(keys.size()));
      fuzz::Check(keys[step.Key - 1] == step.Ch);
      memo += NotationOf(step.Ch);
    } else {
      fuzz::Check(step.Key == 0);
      if (RunStep > 0) memo += ' ';
    }
  }
  fuzz::Check(RunStep == size);
  return memo;
}

}  // namespace

// The first byte picks the code page, whether the exam spelling is used and whether the
// keyboard is the German one or the file's first bytes (as an odd keyboard file would give it,
// as many as the second byte says); the next four bytes seed the draw and place the selections,
// the rest is the text file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const CodePage cp = CodePageForLanguage(data[0] % 4);
  const bool exam = (data[0] & 0x10) != 0;
  const bool oddKeys = (data[0] & 0x20) != 0;
  const std::size_t oddKeyCount = data[1] % 64;
  const std::uint32_t seed = data[1] | data[2] << 8 | data[3] << 16 | std::uint32_t{data[4]} << 24;
  data += 5;
  size -= 5;
  std::string keys(kGermanKeys);
  if (oddKeys) keys.assign(reinterpret_cast<const char*>(data), std::min(size, oddKeyCount));
  fuzz::Put("Texte.txt", data, size);
  std::optional<TextFile> file;
  try {
    file = ReadTextFile(fuzz::Dir(), "Texte.txt", cp);
  } catch (const VeluError&) {
    return 0;
  }
  fuzz::Check(file.has_value());
  fuzz::Check(file->TextCount + 1 == static_cast<int>(file->TextStarts.size()));
  for (int k = 1; k <= file->TextCount; ++k) {
    fuzz::Check(file->TextStarts[k] >= 2 &&
                file->TextStarts[k] <= static_cast<int>(file->TextLines.size()));
    fuzz::Check(file->TextLines[file->TextStarts[k] - 1].empty());
  }

  std::mt19937 rng(seed);
  const std::optional<int> k = ChooseText(*file, rng);
  fuzz::Check(k.has_value() == (file->TextCount >= 2));
  if (!k) return 0;
  fuzz::Check(*k >= 1 && *k < file->TextCount);
  const std::vector<std::string> lines = TextOf(*file, *k);

  std::string sendText = PrepareSendText(lines, keys);
  fuzz::Check(sendText.empty() || sendText.back() == ' ');
  for (std::size_t i = 0; i < sendText.size(); ++i) {
    const char c = sendText[i];
    fuzz::Check(!(c >= 'A' && c <= 'Z'));
    fuzz::Check(c == ' ' ? i == 0 || sendText[i - 1] != ' ' : keys.find(c) != std::string::npos);
  }
  if (exam) {
    sendText = ExamSpelling(sendText);
    fuzz::Check(sendText.find_first_of("\xE4\xF6\xFC\xDF#") == std::string::npos);
  }

  const std::string typed = SendWhole(sendText, keys);
  // The memo at the end of the text reads back as the text sent.
  const std::string memo = ProsignNotation(sendText);
  fuzz::Check(ProsignChars(memo) == sendText);
  // One memo character or notation for each step but the lead-in; the closing space is never sent.
  fuzz::Check(ProsignChars(typed).size() + (sendText.empty() ? 0 : 1) == sendText.size());

  std::mt19937 sel(seed ^ 0x9E3779B9u);
  const int memoSize = static_cast<int>(memo.size());
  for (int i = 0; i < 3; ++i) {
    const int start = std::uniform_int_distribution<int>(-2, memoSize + 2)(sel);
    const int length = std::uniform_int_distribution<int>(-2, memoSize + 2)(sel);
    CheckWidened(memo, {start, length});
  }
  CheckWidened(memo, {0, memoSize});
  return 0;
}
