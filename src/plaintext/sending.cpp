#include "plaintext/sending.h"

#include <algorithm>
#include <array>

#include "course/coursefiles.h"

namespace velu::plaintext {

namespace {

struct Prosign {
  char Sign;
  std::string_view Notation;
};
// In the order of the replacements; no notation holds a sign, so the order changes nothing.
constexpr std::array<Prosign, 5> kProsigns = {
    {{'\\', "<BK>"}, {'@', "<AS>"}, {'\xA7', "<KA>"}, {'$', "<SK>"}, {'*', "<IRR>"}}};

}  // namespace

std::string PrepareSendText(const std::vector<std::string>& lines, std::string_view keyString) {
  // One pass over the lines, into a string of the most it can hold: a long text (an export of
  // a book) costs its own size once more, not a joined copy as well.
  std::size_t most = 0;
  for (const std::string& line : lines) most += line.size() + 1;
  std::string sent;
  sent.reserve(most);
  const auto take = [&](char c) {
    if (c == ' ') {
      if (sent.empty() || sent.back() != ' ') sent += c;
    } else if (keyString.find(c) != std::string_view::npos) {
      sent += c;
    }
  };
  for (const std::string& line : lines) {
    for (const char c : line) take(SentCase(c));
    take(' ');
  }
  return sent;
}

std::string ExamSpelling(std::string_view sendText) {
  // One pass that appends, so that a long text costs time in proportion to its length.
  std::string text;
  text.reserve(sendText.size());
  for (const char c : sendText) {
    switch (c) {
      case '\xE4':
        text += "ae";
        break;
      case '\xF6':
        text += "oe";
        break;
      case '\xFC':
        text += "ue";
        break;
      case '\xDF':
        text += "ss";
        break;
      case '#':
        text += "ch";
        break;
      default:
        text += c;
    }
  }
  return text;
}

std::string ProsignNotation(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) out += NotationOf(c);
  return out;
}

std::string NotationOf(char c) {
  for (const Prosign& p : kProsigns)
    if (p.Sign == c) return std::string(p.Notation);
  return std::string(1, c);
}

int NotationLengthAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  for (const Prosign& p : kProsigns)
    if (text.substr(pos).starts_with(p.Notation)) return static_cast<int>(p.Notation.size());
  return 0;
}

std::string ProsignChars(std::string_view text) {
  // Notations never overlap (each ends at its first ">"), so one pass from the left replaces
  // exactly the complete ones.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (const int n = NotationLengthAt(text, i); n > 0) {
      for (const Prosign& p : kProsigns)
        if (text.substr(i, n) == p.Notation) out += p.Sign;
      i += n;
    } else {
      out += text[i++];
    }
  }
  return out;
}

Selection WidenToNotations(std::string_view memo, Selection sel) {
  const int size = static_cast<int>(memo.size());
  int start = std::clamp(sel.Start, 0, size);
  int end = std::clamp(sel.Start + sel.Length, start, size);
  if (end == start) return {start, 0};
  // Each complete notation of the memo, from the left; an end strictly inside one moves out.
  for (int i = 0; i < size;) {
    const int n = NotationLengthAt(memo, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (i < start && start < i + n) start = i;
    if (i < end && end < i + n) end = i + n;
    i += n;
  }
  return {start, end - start};
}

int ReachedSpeed(int chars, std::int64_t elapsedMs) {
  if (chars <= 0 || elapsedMs <= 0) return 0;
  const std::int64_t num = std::int64_t{chars} * 60000;
  std::int64_t q = num / elapsedMs;
  const std::int64_t twiceRest = 2 * (num % elapsedMs);
  if (twiceRest > elapsedMs || (twiceRest == elapsedMs && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

TextStep NextTextStep(std::string_view sendText, int RunStep, std::string_view keyString) {
  TextStep step;
  step.Begins = RunStep == 1;
  if (RunStep >= static_cast<int>(sendText.size())) {
    step.What = TextStep::End;
    return step;
  }
  if (RunStep > 0) step.Ch = sendText[RunStep - 1];
  step.Key = RunStep > 0 ? course::PosIn(step.Ch, keyString) : 0;
  step.What = step.Key > 0 ? TextStep::Play : TextStep::Pause;
  return step;
}

}  // namespace velu::plaintext
