#include "log/copyscore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

namespace velu::trainlog {

namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
char Char(unsigned b) { return static_cast<char>(static_cast<unsigned char>(b)); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Notation {
  std::string_view Text;
  char Sign;
};
// The same notations as the plain-text memo writes.
constexpr Notation kNotations[] = {
    {"<ka>", '\xA7'}, {"<sk>", '$'}, {"<bk>", '\\'}, {"<as>", '@'}, {"<irr>", '*'},
};

// Costs of the alignment: a character wrong, missed or in excess costs four, a blank missed or
// in excess two, and each stretch of missed or excess characters one more, so that of equally
// many mistakes those that lie together win: a group missed is one stretch, not several pieces.
// A blank in a character's place is never taken.
constexpr int kCharCost = 4;
constexpr int kBlankCost = 2;
constexpr int kStretchCost = 1;
constexpr int kNever = std::numeric_limits<int>::max() / 4;

}  // namespace

char FoldCapital(char c, CodePage cp) {
  const unsigned b = Byte(c);
  if (cp == CodePage::Cp1254) {
    if (c == 'I') return Char(0xFD);  // ı
    if (b == 0xDD) return 'i';        // İ
  }
  if (c >= 'A' && c <= 'Z') return Char(b + 0x20);
  switch (cp) {
    case CodePage::Cp1251:
      if (b >= 0xC0 && b <= 0xDF) return Char(b + 0x20);
      switch (b) {
        case 0x80:
          return Char(0x90);
        case 0x81:
          return Char(0x83);
        case 0x8A:
          return Char(0x9A);
        case 0x8C:
          return Char(0x9C);
        case 0x8D:
          return Char(0x9D);
        case 0x8E:
          return Char(0x9E);
        case 0x8F:
          return Char(0x9F);
        case 0xA1:
          return Char(0xA2);
        case 0xA3:
          return Char(0xBC);
        case 0xA5:
          return Char(0xB4);
        case 0xA8:
          return Char(0xB8);
        case 0xAA:
          return Char(0xBA);
        case 0xAF:
          return Char(0xBF);
        case 0xB2:
          return Char(0xB3);
        case 0xBD:
          return Char(0xBE);
      }
      return c;
    case CodePage::Cp1252:
    case CodePage::Cp1254:
      if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return Char(b + 0x20);
      switch (b) {
        case 0x8A:
          return Char(0x9A);
        case 0x8C:
          return Char(0x9C);
        case 0x8E:
          return Char(0x9E);
        case 0x9F:
          return Char(0xFF);
      }
      return c;
  }
  return c;
}

std::string PrepareCopy(std::string_view copy, CodePage cp) {
  const auto notationAt = [copy](std::size_t i) {
    return std::find_if(std::begin(kNotations), std::end(kNotations), [&](const Notation& n) {
      if (copy.size() - i < n.Text.size()) return false;
      for (std::size_t k = 0; k < n.Text.size(); ++k)
        if (std::tolower(Byte(copy[i + k])) != n.Text[k]) return false;
      return true;
    });
  };
  std::string out;
  for (std::size_t i = 0; i < copy.size();) {
    if (IsBlank(copy[i])) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      ++i;
    } else if (const auto n = notationAt(i); n != std::end(kNotations)) {
      out += n->Sign;
      i += n->Text.size();
    } else {
      out += FoldCapital(copy[i++], cp);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> SentGroups(std::string_view KeyString, const std::vector<int>& RunSeq,
                                    std::span<const std::uint8_t> GroupLens, int WriteTotal) {
  std::vector<std::string> groups;
  std::size_t lenIdx = 0;
  int left = 0;  // characters still due in the group being sent
  for (int step = 1; step <= WriteTotal && step < static_cast<int>(RunSeq.size()); ++step) {
    if (left == 0) {
      ++lenIdx;
      left = lenIdx < GroupLens.size() && GroupLens[lenIdx] > 0 ? GroupLens[lenIdx] : 5;
      groups.emplace_back();
    }
    --left;
    // A character without a key was never sent.
    const int key = RunSeq[step];
    if (key >= 1 && key <= static_cast<int>(KeyString.size())) groups.back() += KeyString[key - 1];
  }
  std::erase_if(groups, [](const std::string& g) { return g.empty(); });
  return groups;
}

int CopyScore::RightPercent() const {
  const int sent = static_cast<int>(Sent.size());
  if (sent == 0) return 0;
  return static_cast<int>(std::nearbyint(100.0 * Right / sent));
}

CopyScore ScoreCopy(const std::vector<std::string>& groups, std::string_view copy) {
  std::string sent;
  for (const std::string& g : groups) {
    if (!sent.empty()) sent += ' ';
    sent += g;
  }
  const std::size_t n = sent.size(), m = copy.size();
  const auto skip = [](char c) { return c == ' ' ? kBlankCost : kCharCost; };
  const auto swap = [](char a, char b) {
    if (a == b) return 0;
    return (a == ' ' || b == ' ') ? kNever : kCharCost;
  };
  // The cheapest alignment of the first i sent and the first j typed characters that ends with
  // the two in one place (Both), a sent character missed (Missed) or a typed one in excess
  // (Extra).
  enum State { Both, Missed, Extra };
  std::vector<std::array<int, 3>> cost((n + 1) * (m + 1), {kNever, kNever, kNever});
  const auto at = [&](std::size_t i, std::size_t j) -> std::array<int, 3>& {
    return cost[i * (m + 1) + j];
  };
  // The way into state to from the cell before it. A new stretch costs kStretchCost, except
  // where it begins a group (or a word of the copy): a group missed whole is one mistake of
  // its place, never a stretch across two groups.
  const auto enter = [](const std::array<int, 3>& from, State to, int open) {
    int best = kNever;
    for (int st : {Both, Missed, Extra})
      best = std::min(best, from[st] + (st == to || to == Both ? 0 : open));
    return best;
  };
  const auto openAt = [](std::string_view text, std::size_t i) {
    return i <= 1 || text[i - 2] == ' ' ? 0 : kStretchCost;
  };
  at(0, 0)[Both] = 0;
  for (std::size_t i = 0; i <= n; ++i)
    for (std::size_t j = 0; j <= m; ++j) {
      if (i > 0 && j > 0)
        at(i, j)[Both] = enter(at(i - 1, j - 1), Both, 0) + swap(sent[i - 1], copy[j - 1]);
      if (i > 0)
        at(i, j)[Missed] = enter(at(i - 1, j), Missed, openAt(sent, i)) + skip(sent[i - 1]);
      if (j > 0) at(i, j)[Extra] = enter(at(i, j - 1), Extra, openAt(copy, j)) + skip(copy[j - 1]);
    }

  // Back from the end; of equal ways the same state goes on first, then a character in its
  // place, then a missed one.
  struct Step {
    int Sent = -1;  // index into sent, or -1
    int Copy = -1;  // index into copy, or -1
  };
  std::vector<Step> steps;
  const auto cheapest = [](const std::array<int, 3>& c, State prefer, int want, State to,
                           int open) {
    for (State st : {prefer, Both, Missed, Extra})
      if (c[st] + (st == to || to == Both ? 0 : open) == want) return st;
    return Both;
  };
  State st = cheapest(at(n, m), Both, std::min({at(n, m)[0], at(n, m)[1], at(n, m)[2]}), Both, 0);
  for (std::size_t i = n, j = m; i > 0 || j > 0;) {
    const int here = at(i, j)[st];
    if (st == Both) {
      steps.push_back({int(i - 1), int(j - 1)});
      --i, --j;
      st = cheapest(at(i, j), Both, here - swap(sent[i], copy[j]), Both, 0);
    } else if (st == Missed) {
      steps.push_back({int(i - 1), -1});
      const int open = openAt(sent, i);
      --i;
      st = cheapest(at(i, j), Missed, here - skip(sent[i]), Missed, open);
    } else {
      steps.push_back({-1, int(j - 1)});
      const int open = openAt(copy, j);
      --j;
      st = cheapest(at(i, j), Extra, here - skip(copy[j]), Extra, open);
    }
  }
  std::reverse(steps.begin(), steps.end());

  CopyScore score;
  for (const Step& s : steps) {
    if (s.Sent >= 0 && sent[s.Sent] == ' ') continue;
    if (s.Sent < 0) {
      if (copy[s.Copy] != ' ')
        score.Extra.push_back({copy[s.Copy], static_cast<int>(score.Sent.size()) - 1});
      continue;
    }
    SentMark mark{sent[s.Sent], Mark::Missed, 0};
    if (s.Copy >= 0) {
      mark.What = copy[s.Copy] == mark.Sent ? Mark::Right : Mark::Wrong;
      if (mark.What == Mark::Wrong) mark.Typed = copy[s.Copy];
    }
    ++(mark.What == Mark::Right   ? score.Right
       : mark.What == Mark::Wrong ? score.Wrong
                                  : score.Missed);
    score.Sent.push_back(mark);
    score.CopyIndex.push_back(s.Copy);
  }
  return score;
}

}  // namespace velu::trainlog
