/*
 * Decides the next step of the exercise stages without touching the window. The caller passes a
 * snapshot of the run's state, gets back flags, counters or positions, and applies them itself.
 * Nothing is remembered between calls, so counters returned by one step must be stored and passed
 * into the next. The only argument changed is the random generator of the sequence draw.
 */
#include "runs/runlogic.h"

#include <algorithm>

#include "messages/usertext.h"
#include "sound/pcm.h"

namespace velu::runs {

// The first test wins even while a run is active. A CurUb outside 1..4 during a run sets no flag,
// so neither the timer nor the panels come back.
DoneStep AfterSound(const DoneState& s) {
  DoneStep d;
  if (s.KlartextMode || s.TestKeyIndex > 0) {
    d.SetGap = d.EnableTimer = true;
    return d;
  }
  if (s.RunActive || s.ErrorReplay) {
    switch (s.CurUb) {
      case 1:
        d.EnableTimer = d.DarkenBigButton = true;
        break;
      case 4:
        d.SetGap = d.EnableTimer = true;
        break;
      case 2:
      case 3:
        // The learner answers; after a wrong answer the replay goes on by itself.
        if (s.ErrorReplay)
          d.EnableTimer = true;
        else
          d.UnlockPanels = true;
        break;
      default:
        break;
    }
    return d;
  }
  d.UnlockPanels = true;
  return d;
}

// Lighting up and playing are separate steps: a dark button returns LightUp with unchanged
// counters, and the next call plays.
PresentStep NextPresentStep(const PresentState& s) {
  PresentStep p{.RunStep = s.RunStep, .RunRepeat = s.RunRepeat};
  if (s.WavePlaying) return p;
  const bool presenting = s.RunActive && s.RunStep <= s.NewCount;
  if (presenting && !s.Lit) {
    p.Action = PresentAction::LightUp;
    return p;
  }
  p.Play = presenting;
  p.Action = PresentAction::Pause;
  if (++p.RunRepeat <= kPlaysPerChar) return p;
  if (++p.RunStep <= s.NewCount) {
    p.RunRepeat = 1;
    return p;
  }
  // With two characters, the sixth play of the second returns Close with RunStep 3 and RunRepeat
  // 7. Leaving RunRepeat unreset lets the next call, with RunActive off, pass both counter tests
  // and reach Finish.
  p.Action = s.RunActive ? PresentAction::Close : PresentAction::Finish;
  return p;
}

ClickHint ClickHintFor(const ClickHintState& s) {
  if (!s.Twice && !s.Only) return ClickHint::ClickToHear;
  if (s.CurUb < 4) return ClickHint::BackToNormal;
  return s.Twice ? ClickHint::ChooseTwice : ClickHint::ChooseOnly;
}

// Asked "d" and clicked "u" twice gives "u statt d (2×)".
std::string WrongClicksText(const std::vector<std::pair<std::string, std::string>>& wrong) {
  std::vector<std::pair<std::pair<std::string, std::string>, int>> pairs;
  for (const auto& w : wrong) {
    const auto it =
        std::find_if(pairs.begin(), pairs.end(), [&w](const auto& p) { return p.first == w; });
    if (it != pairs.end())
      ++it->second;
    else
      pairs.push_back({w, 1});
  }
  // Composed piece by piece, so that the window shows each "statt" in the interface language.
  std::string text;
  for (const auto& [w, n] : pairs) {
    std::string item = Compose(VELU_TR_NOOP("%1 statt %2"), {w.second, w.first});
    if (n > 1) item = Compose("%1 (%2\xC3\x97)", {item, std::to_string(n)});  // ×
    text = text.empty() ? item : Compose("%1, %2", {text, item});
  }
  return text;
}

std::vector<int> DrawSequence(int count, int n, int limit, std::mt19937& rng) {
  std::vector<int> seq;
  // The distribution below requires an upper bound of at least 1.
  if (n < 1) return seq;
  std::vector<int> tally(n + 1, 0);
  std::uniform_int_distribution<int> pick(1, n);
  for (int i = 1; i <= count; ++i) {
    const int prev = seq.empty() ? 0 : seq.back();
    // The tally is tested before the draw, so an index can come limit + 1 times: a limit of 5
    // allows six.
    auto allowed = [&](int j) { return j != prev && tally[j] <= limit; };
    bool any = false;
    for (int k = 1; k <= n && !any; ++k) any = allowed(k);
    int j = 0;
    if (any) {
      // Redrawing ends because at least one index is known to be allowed.
      do j = pick(rng);
      while (!allowed(j));
    } else {
      // No index is allowed: one over the limit rather than the same character twice.
      for (int k = 1; k <= n; ++k)
        if (k != prev && (j == 0 || tally[k] < tally[j])) j = k;
      // Reached only when n is 1, where repeating is unavoidable.
      if (j == 0) j = prev;
    }
    seq.push_back(j);
    ++tally[j];
  }
  return seq;
}

int Replay3IntervalMs(int DitLen) {
  const int ditMs = SamplesToMs(DitLen);
  // The dit becomes whole milliseconds before multiplying: 60 ms gives 840.
  return 14 * ditMs;
}

std::optional<StageIconPlaces> ArrangeStageIcons(const StageIconState& s) {
  const int half = s.PanelWidth / 2;
  const int* w = s.Width;
  const int hw = w[kHoer];  // the Klangbilder rows measure by Hoer's width
  // Every icon starts hidden; only those placed below become visible.
  StageIconPlaces p(4);
  auto at = [&p](StageIcon i, int left) { p[i] = {true, left}; };
  // Hear and speak side by side: the presentation and the check pass.
  auto hearAndSpeak = [&] {
    at(kHoer, half - w[kHoer] - 5);
    at(kAuspr, half + 5);
  };
  if (s.KlartextMode) {
    at(kHoer, half - w[kHoer] / 2);
  } else if (s.IdleMode) {
    if (s.Klangbilder) {
      at(kMous, half - hw / 2 - hw);
      at(kHoer, half + hw / 2);
    } else {
      at(kMous, half - 2 * w[kMous]);
      at(kHoer, half - w[kHoer] / 2);
      at(kAuspr, half + w[kAuspr]);
    }
  } else if (s.RepeatPass) {
    hearAndSpeak();
  } else if (s.CurUb == 1) {
    if (s.Klangbilder)
      at(kHoer, half - hw / 2);
    else
      hearAndSpeak();
  } else if (s.CurUb >= 2 && s.CurUb <= 4) {
    const StageIcon last = s.CurUb == 4 ? kSchreib : kMous;
    if (s.Klangbilder) {
      at(kHoer, half - hw / 2 - hw);
      at(last, half + hw / 2);
    } else {
      // Panel 200 and icons 20 wide: lefts 60, 90 and 120, half an icon apart.
      at(kHoer, half - 2 * w[kHoer]);
      at(kAuspr, half - w[kAuspr] / 2);
      at(last, half + w[last]);
    }
  } else {
    return std::nullopt;
  }
  return p;
}

}  // namespace velu::runs
