#include "log/weights.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "runs/writing.h"

namespace velu::trainlog {
namespace {

TEST(DrawWeights, GiveEveryCharacterItsShareAndTheHardOnesMore) {
  const auto w = DrawWeights({{'a', 0.0}, {'b', 0.5}, {'c', 1.0}, {'d', 3.0}});
  EXPECT_DOUBLE_EQ(w['a'], 1.0);
  EXPECT_DOUBLE_EQ(w['b'], 3.0);
  EXPECT_DOUBLE_EQ(w['c'], 5.0);
  EXPECT_DOUBLE_EQ(w['d'], 5.0);  // a rate is at most 1
  EXPECT_DOUBLE_EQ(w['z'], 1.0);  // not in the log
}

// The weighted draw keeps the rules of the plain one: no character after itself, "x2" gives a
// selected character twice, "Nur" draws only the selected ones.
TEST(WeightedGroups, DrawTheHardCharacterMoreOftenAndKeepTheRules) {
  const std::string keys = "abcdef";
  std::array<bool, course::kMaxChars + 1> selected{};
  selected[3] = selected[4] = selected[5] = true;  // c, d, e
  const auto weights = DrawWeights({{'c', 1.0}});
  struct Case {
    const char* Name;
    runs::GroupMode Mode;
    bool Weighted;
  };
  const Case cases[] = {
      {"plain", runs::GroupMode::Normal, false},
      {"weighted", runs::GroupMode::Normal, true},
      {"weighted x2", runs::GroupMode::Twice, true},
      {"weighted Nur", runs::GroupMode::Only, true},
  };
  std::map<std::string, std::map<char, int>> counts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    runs::GroupInput in;
    in.n = 250;
    in.LektChars = "abcdef";
    in.Mode = c.Mode;
    in.GroupCount = 50;
    in.CharList = keys;
    in.CharSelected = &selected;
    in.KeyString = keys;
    in.Weights = c.Weighted ? &weights : nullptr;
    std::mt19937 rng(7);
    std::map<char, int>& n = counts[c.Name];
    for (int run = 0; run < 20; ++run) {
      const runs::Groups g = runs::MakeGroups(in, rng);
      ASSERT_EQ(g.RunSeq.size(), 251u);
      for (int i = 1; i <= in.n; ++i) {
        const char ch = keys[g.RunSeq[i] - 1];
        ++n[ch];
        const bool twice = i > 1 && g.RunSeq[i] == g.RunSeq[i - 1];
        if (c.Mode != runs::GroupMode::Twice) {
          EXPECT_FALSE(twice) << i;
        }
        if (c.Mode == runs::GroupMode::Only) {
          EXPECT_TRUE(ch >= 'c' && ch <= 'e') << ch;
        }
      }
    }
  }
  // Of 5000 characters over six, the plain draw gives c about a sixth; weighted 1 + 4 against
  // five of 1, it comes about half of the time (less, as it never follows itself).
  EXPECT_NEAR(counts["plain"]['c'], 5000 / 6, 120);
  EXPECT_GT(counts["weighted"]['c'], 1800);
  for (char ch : std::string("abdef")) EXPECT_GT(counts["weighted"][ch], 400) << ch;
  EXPECT_GT(counts["weighted Nur"]['c'], counts["weighted Nur"]['d'] * 3 / 2);
}

}  // namespace
}  // namespace velu::trainlog
