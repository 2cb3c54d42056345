#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/codepage.h"
#include "log/copymarks.h"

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

// Scores the prepared copy against the groups by the cheapest alignment: a wrong, a missed and
// an extra character cost the same, a blank missed or typed in excess costs half of that, and
// a blank never stands for a character. So a missed or an extra character shifts nothing after
// it, and a whole group missed is found as that group.
CopyScore ScoreCopy(const std::vector<std::string>& groups, std::string_view preparedCopy);

}  // namespace velu::trainlog
