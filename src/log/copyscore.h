#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

// Typed copy of a writing run: what the learner typed while the groups sounded, scored against
// the groups sent, character by character.
namespace velu::trainlog {

// The small letter of a capital in the keyboard language's code page (Turkish: I is the dotless
// ı, İ the dotted i); any other byte as it is.
char FoldCapital(char c, CodePage cp);

// The copy as it is scored: capitals as small letters, the prosigns' notations ("<KA>", "<SK>",
// "<BK>", "<AS>", "<IRR>", in any case) as their signs, every run of blanks, tabs and line
// breaks as one blank, none at either end.
std::string PrepareCopy(std::string_view copy, CodePage cp);

// The groups of a run as they were sent: RunSeq[1..WriteTotal] holds key numbers into
// KeyString, GroupLens[1..] the length of each group; the last group ends with the run.
std::vector<std::string> SentGroups(std::string_view KeyString, const std::vector<int>& RunSeq,
                                    std::span<const std::uint8_t> GroupLens, int WriteTotal);

enum class Mark { Right, Wrong, Missed };

// One sent character and what became of it.
struct SentMark {
  char Sent = 0;
  Mark What = Mark::Right;
  char Typed = 0;  // what was typed in its place (Wrong)
  bool operator==(const SentMark&) const = default;
};

// A typed character that stands for nothing sent; it follows the sent character Before
// (0-based index into the sent characters, -1: before the first).
struct ExtraMark {
  char Typed = 0;
  int Before = -1;
  bool operator==(const ExtraMark&) const = default;
};

struct CopyScore {
  std::vector<SentMark> Sent;  // one per sent character, in sending order, separators left out
  std::vector<ExtraMark> Extra;
  // For each sent character, its 0-based index in the prepared copy, -1 when missed.
  std::vector<int> CopyIndex;
  int Right = 0;
  int Wrong = 0;
  int Missed = 0;
  // The share of right characters [percent], rounded; 0 when nothing was sent.
  int RightPercent() const;
};

// Scores the prepared copy against the groups by the cheapest alignment: a wrong, a missed and
// an extra character cost the same, a blank missed or typed in excess costs half of that, and
// a blank never stands for a character. So a missed or an extra character shifts nothing after
// it, and a whole group missed is found as that group.
CopyScore ScoreCopy(const std::vector<std::string>& groups, std::string_view preparedCopy);

}  // namespace velu::trainlog
