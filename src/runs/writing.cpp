/*
 * Holds the rules of a writing run as free functions that keep nothing between calls. MakeGroups
 * draws key numbers from what WritePool leaves of the lesson, and the timing helpers turn
 * patterns, spacing and speed into lengths and pauses. The step functions map the run's counters
 * to the next step, AfterGroup turning NextGroupStep's answer into flags. What they change in the
 * caller's hands is the random engine, the GroupLens array and LineGroups.
 */
#include "runs/writing.h"

#include <algorithm>

#include "sound/elements.h"
#include "sound/pcm.h"
#include "sound/signal.h"

namespace velu::runs {

using course::PosIn;

std::string WritePool(std::string_view LektChars) {
  std::string pool(LektChars);
  // erase stops at the end of the string, so fewer than four characters from the sign on do no
  // harm: "ab+c" gives "ab".
  if (const std::size_t p = pool.find(kEndSign); p != std::string::npos) pool.erase(p, 4);
  return pool;
}

Groups MakeGroups(const GroupInput& in, std::mt19937& rng) {
  Groups g;
  const auto keyOf = [&in](char c) { return PosIn(c, in.KeyString); };
  const auto selected = [&in](char c) {
    const int k = PosIn(c, in.CharList);
    return in.CharSelected && k > 0 && k <= course::kMaxChars && (*in.CharSelected)[k];
  };
  const auto keyMissing = [&g](char c) {
    if (g.Missing.find(c) == std::string::npos) g.Missing += c;
  };

  // Slot 0 is a filler so that the run counts from 1; size() - 1 is the number of characters so
  // far.
  std::vector<int> seq{0};
  GroupMode mode = in.Mode;
  std::string pool = WritePool(in.LektChars);
  if (in.Intro) {
    g.NormalSelected = true;
    mode = GroupMode::Normal;
    for (const char c : in.NewChars) {
      const int key = keyOf(c);
      if (key == 0) {
        keyMissing(c);
        continue;
      }
      // The run length cuts the last group short: three new characters with n = 12 give 5, 5 and
      // 2.
      for (int r = 0; r < 5 && static_cast<int>(seq.size()) <= in.n; ++r) seq.push_back(key);
    }
  }
  if (mode == GroupMode::Only) {
    const int count = in.CharSelected ? static_cast<int>(std::count(in.CharSelected->begin() + 1,
                                                                    in.CharSelected->end(), true))
                                      : 0;
    if (count <= 2) {
      g.NormalSelected = true;
      mode = GroupMode::Normal;
    } else {
      // Rebuilt from the whole lesson, not from WritePool's result, so a selected end sign can be
      // drawn here.
      pool.clear();
      for (const char c : in.LektChars)
        if (selected(c)) pool += c;
    }
  }

  // Only characters with a key can sound; the others are named once and left out.
  std::string drawn;
  for (const char c : pool) {
    if (keyOf(c) > 0)
      drawn += c;
    else
      keyMissing(c);
  }
  const int prefix = static_cast<int>(seq.size()) - 1;
  // RunSeq stays empty here, even when new characters were already queued.
  if (prefix < in.n && drawn.empty()) return g;

  // A pool of one character cannot keep a character from following itself.
  const bool oneChar = !drawn.empty() && drawn.find_first_not_of(drawn[0]) == std::string::npos;
  // When the new characters fill the run, drawn may be empty; the lower limit of 0 keeps the range
  // valid.
  std::uniform_int_distribution<int> pick(0, std::max(0, static_cast<int>(drawn.size()) - 1));
  std::vector<double> weights;
  if (in.Weights)
    for (const char c : drawn) weights.push_back((*in.Weights)[static_cast<unsigned char>(c)]);
  std::discrete_distribution<int> weighted(weights.begin(), weights.end());
  const auto draw = [&] { return drawn[in.Weights ? weighted(rng) : pick(rng)]; };
  char prev = 0;
  for (int i = 1; prefix + i <= in.n; ++i) {
    char c = draw();
    if (i > 1 && !oneChar)
      while (c == prev) c = draw();
    seq.push_back(keyOf(c));
    // The second copy needs room in the run and uses up a place of its own, so the total stays n.
    if (mode == GroupMode::Twice && prefix + i + 1 <= in.n && selected(c)) {
      ++i;
      seq.push_back(keyOf(c));
    }
    prev = c;
  }
  g.RunSeq = std::move(seq);
  return g;
}

int RealDitLen(const std::vector<std::string_view>& patterns, int GroupCount, int Speed) {
  const int n = static_cast<int>(patterns.size());
  // Counted in dits: ".-" and "-" in one group make 5 + 3 + 3 = 11. A group gap adds 4 to the 3
  // already counted between characters.
  long long units = 0;
  for (const std::string_view p : patterns) {
    for (const char e : p) units += e == '.' ? 1 : 3;
    units += std::max<long long>(0, static_cast<long long>(p.size()) - 1);
  }
  units += 3LL * (n - 1) + 4LL * (GroupCount - 1);
  if (units <= 0 || Speed <= 0) return 0;
  const int T = sound::RoundEven(n * 3600.0 / (Speed * 60.0));  // [s]
  return static_cast<int>(T * static_cast<double>(kSampleRate) / static_cast<double>(units));
}

int GroupGapMs(int Spacing, int DitLen) {
  // The group gap is the word pause of the gap rule.
  return sound::WordPauseMs(DitLen, Spacing);
}

void DrawGroupLens(std::array<std::uint8_t, kMaxGroups + 1>& GroupLens, bool RandomGroupLen,
                   std::mt19937& rng) {
  std::uniform_int_distribution<int> len(1, kMaxGroupLen);
  for (int i = 1; i <= kMaxGroups; ++i)
    GroupLens[i] = static_cast<std::uint8_t>(RandomGroupLen ? len(rng) : 5);
}

std::string_view GroupSeparator(bool RandomGroupLen, int& LineGroups) {
  if (RandomGroupLen) return " ";
  // LineGroups is left alone with random lengths.
  if (LineGroups == 6) {
    LineGroups = 1;
    return "\n";
  }
  return "   ";
}

WritingClosedStep AfterWritingClosed(const WritingClosedInput& in) {
  // Tested first, so a run with the new characters is not judged by its pass mark.
  if (in.IntroPending)
    return {.Hint = in.AtFrontier ? WeiterHint::NextRunCounts : WeiterHint::None};
  if (!in.AtFrontier || !in.InCourse) return {};
  // Without a typed copy (-1) the mark is not tested and Weiter opens.
  if (in.RightPercent >= 0 && in.RightPercent < in.PassMark)
    return {.Hint = WeiterHint::BelowPassMark};
  return {.OpenWeiter = true};
}

int CharsPerMinute(int chars, std::int64_t ms) {
  if (ms <= 0) return 0;
  return sound::RoundEven(chars / (static_cast<double>(ms) / 60000.0));
}

FrameStep NextFrameStep(bool TimerBox, int RunStep, int FrameSigns, int Shown, bool Stopped) {
  if (Stopped) return FrameStep::Stopped;
  // Shown is still the number before this second: 1 ends the countdown.
  if (TimerBox && RunStep == 1)
    return Shown - 1 <= 0 ? FrameStep::CountdownOver : FrameStep::Countdown;
  if (FrameSigns == 0) return RunStep == 1 ? FrameStep::GroupsBegin : FrameStep::EndSign;
  if (FrameSigns > 0) return FrameStep::StartSign;
  return FrameStep::Groups;
}

GroupStep NextGroupStep(const GroupStepInput& in) {
  // RunStep passes WriteTotal with the last character, so the last group skips GroupEnd and is
  // settled by the cases below.
  if (in.RunStep <= in.WriteTotal && in.RunActive)
    return in.RunRepeat <= in.GroupLen ? GroupStep::Char : GroupStep::GroupEnd;
  // A check pass stopped by the learner ends at once, without the end sign.
  if (in.RepeatPass && !in.RunActive) return GroupStep::Finish;
  if (in.Continuous) return GroupStep::BlockEnd;
  if (in.FrameSigns >= 0 && !in.TimerBox) return GroupStep::EndSign;
  return GroupStep::Finish;
}

GroupsEndStep AfterGroup(const GroupStepInput& in) {
  GroupsEndStep e;
  switch (NextGroupStep(in)) {
    case GroupStep::Char:
      return e;
    case GroupStep::GroupEnd:
      e.EndGroup = e.NextGroup = e.NextOnTimer = true;
      return e;
    case GroupStep::BlockEnd:
      // The block's last group ends as any other, so the memo shows it apart from the next.
      e.EndGroup = e.NewBlock = e.NextGroup = e.NextOnTimer = true;
      break;
    // No separator here: EndGroup stays false.
    case GroupStep::EndSign:
      e.EndSign = e.NextOnTimer = true;
      break;
    case GroupStep::Finish:
      e.Finish = true;
      break;
  }
  // A check pass stopped by the learner has not sent them all.
  e.ShowSpeed = in.RunActive && in.RunStep == in.WriteTotal + 1;
  return e;
}

}  // namespace velu::runs
