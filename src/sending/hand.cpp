/*
 * Sorts the marks and spaces of a keyed line into dits, dahs and three kinds of gap, and derives
 * speed, proportions and evenness from them. ClassifyLine settles the marks first, because the dit
 * they yield is the unit in which the gaps are then judged; both steps part lengths with TwoKinds.
 * Read groups the classified lengths by kind for MeasureHand, which pools several lines, and for
 * Deviations, which compares a line with an ideal such as IdealLine builds. The functions share no
 * state, so they may be called in any order.
 */
#include "sending/hand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

namespace velu::sending {

namespace {

// Must equal the number of ElementKind enumerators: the arrays are indexed by the enum's value,
// and MeasureHand takes 0 for dits and 1 for dahs.
constexpr int kKinds = 5;
// The ideal length of each kind in dits at the standard proportions.
constexpr std::array<double, kKinds> kStandardDits = {1, 3, 1, 3, 7};
// A space below this many dits lies inside a character.
constexpr double kInnerBelowDits = 2.0;
// Between characters, gaps of one length are word gaps from here on [dits]: the harmonic mean of
// a letter gap of 3 and a word gap of 7.
constexpr double kWordFromDits = 2.0 * 3 * 7 / (3 + 7);

double Mean(const std::vector<double>& v) {
  return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// The threshold between a short and a long kind among values, when they hold two kinds at least
// minRatio apart (the long kind's mean over the short one's).
std::optional<double> TwoKinds(std::vector<double> v, double minRatio) {
  if (v.size() < 2) return std::nullopt;
  std::sort(v.begin(), v.end());
  // After sorting, the first value is the smallest, so this check keeps every logarithm below
  // defined.
  if (v.front() <= 0) return std::nullopt;
  // The first split is the one that parts the logarithms of the lengths best (the most variance
  // between the two parts), so that a single stray length does not make a kind of its own.
  const std::size_t n = v.size();
  std::vector<double> logSums(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) logSums[i + 1] = logSums[i] + std::log(v[i]);
  std::size_t split = 1;
  double best = -1;
  for (std::size_t k = 1; k < n; ++k) {
    const double shortLog = logSums[k] / static_cast<double>(k);
    const double longLog = (logSums[n] - logSums[k]) / static_cast<double>(n - k);
    // Proportional to the variance between the two parts; the factor k * (n - k) favours even
    // splits over one that isolates a single value.
    const double between =
        static_cast<double>(k * (n - k)) * (longLog - shortLog) * (longLog - shortLog);
    if (between > best) {
      best = between;
      split = k;
    }
  }
  double threshold = (v[split - 1] + v[split]) / 2;
  double shortMean = 0;
  double longMean = 0;
  // Each round parts the values at the threshold and moves it to the harmonic mean of the two new
  // means. Marks of 60, 60 and 180 start at 120, move to 2 * 60 * 180 / 240 = 90, and stay there.
  // The cap ends the loop should the threshold not settle exactly.
  for (int round = 0; round < 20; ++round) {
    const auto firstLong = std::lower_bound(v.begin(), v.end(), threshold);
    // Equal values end here: the threshold is then the value itself, and no value lies below it.
    if (firstLong == v.begin() || firstLong == v.end()) return std::nullopt;
    shortMean =
        std::accumulate(v.begin(), firstLong, 0.0) / static_cast<double>(firstLong - v.begin());
    longMean = std::accumulate(firstLong, v.end(), 0.0) / static_cast<double>(v.end() - firstLong);
    const double next = 2 * shortMean * longMean / (shortMean + longMean);
    if (next == threshold) break;
    threshold = next;
  }
  if (longMean < minRatio * shortMean) return std::nullopt;
  return threshold;
}

// One line's elements by kind and its dit.
struct ReadLine {
  std::array<std::vector<double>, kKinds> Ms;
  double DitMs = 0;
  double IdealDits = 0;  // the text's length at the standard proportions
  double TotalMs = 0;
};

ReadLine Read(const KeyedLine& line) {
  ReadLine r;
  const std::vector<ElementKind> kinds = ClassifyLine(line);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int k = static_cast<int>(kinds[i]);
    r.Ms[k].push_back(line[i].Ms);
    r.IdealDits += kStandardDits[k];
    r.TotalMs += line[i].Ms;
  }
  const auto& dits = r.Ms[static_cast<int>(ElementKind::Dit)];
  const auto& dahs = r.Ms[static_cast<int>(ElementKind::Dah)];
  // Without dits, a third of the mean dah stands in. A line without marks gives 0, which
  // MeasureHand skips.
  r.DitMs = !dits.empty() ? Mean(dits) : Mean(dahs) / 3;
  return r;
}

// Returns the dit in ms and fills dah with one flag per mark, in the order of marks.
double DitOf(const std::vector<double>& marks, const std::vector<double>& spaces,
             std::vector<bool>& dah) {
  dah.assign(marks.size(), false);
  if (const std::optional<double> t = TwoKinds(marks, 2.0)) {
    for (std::size_t i = 0; i < marks.size(); ++i) dah[i] = marks[i] >= *t;
  } else if (!spaces.empty()) {
    // The median is taken on a copy because nth_element reorders its range. Marks of 180 around
    // spaces of 60 reach twice the median and become dahs, which gives a dit of 60.
    std::vector<double> sorted = spaces;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    if (*middle > 0 && Mean(marks) >= 2 * *middle) dah.assign(marks.size(), true);
  }
  std::vector<double> dits;
  std::vector<double> dahs;
  for (std::size_t i = 0; i < marks.size(); ++i) (dah[i] ? dahs : dits).push_back(marks[i]);
  return !dits.empty() ? Mean(dits) : Mean(dahs) / 3;
}

}  // namespace

std::vector<ElementKind> ClassifyLine(const KeyedLine& line) {
  std::vector<double> marks;
  std::vector<double> spaces;
  for (const KeyedElement& e : line) (e.Mark ? marks : spaces).push_back(e.Ms);
  std::vector<bool> dah;
  const double ditMs = DitOf(marks, spaces, dah);

  std::vector<double> between;
  for (const double s : spaces)
    if (s >= kInnerBelowDits * ditMs) between.push_back(s);
  const std::optional<double> wordFrom = TwoKinds(between, 1.8);
  // Applies only when the gaps did not part into two kinds. At a dit of 60 the limit is 252 ms, so
  // gaps of 300 are all word gaps.
  const bool allWords = !wordFrom && !between.empty() && Mean(between) >= kWordFromDits * ditMs;

  std::vector<ElementKind> kinds;
  kinds.reserve(line.size());
  // Counts marks only, since dah has no entries for spaces.
  std::size_t mark = 0;
  for (const KeyedElement& e : line) {
    if (e.Mark)
      kinds.push_back(dah[mark++] ? ElementKind::Dah : ElementKind::Dit);
    else if (e.Ms < kInnerBelowDits * ditMs)
      kinds.push_back(ElementKind::InnerGap);
    else if (wordFrom ? e.Ms >= *wordFrom : allWords)
      kinds.push_back(ElementKind::WordGap);
    else
      kinds.push_back(ElementKind::LetterGap);
  }
  return kinds;
}

HandFigures MeasureHand(const KeyedLine& line) { return MeasureHand(std::vector<KeyedLine>{line}); }

HandFigures MeasureHand(const std::vector<KeyedLine>& lines) {
  std::array<double, kKinds> squares{};  // relative deviations from each line's own mean
  std::array<double, kKinds> dits{};     // lengths in the line's own dits
  std::array<int, kKinds> counts{};
  double ditMsByMarks = 0;
  double idealDits = 0;
  double totalMs = 0;
  double ratioByMarks = 0;
  int ratioMarks = 0;
  HandFigures f;
  for (const KeyedLine& line : lines) {
    const ReadLine r = Read(line);
    if (r.DitMs <= 0) continue;
    const int marks = static_cast<int>(r.Ms[0].size() + r.Ms[1].size());
    f.Marks += marks;
    // Weighted by marks, so a long line counts for more than a short one: 10 marks at a dit of 60
    // and 30 at 100 give 90.
    ditMsByMarks += r.DitMs * marks;
    idealDits += r.IdealDits;
    totalMs += r.TotalMs;
    for (int k = 0; k < kKinds; ++k) {
      const double mean = Mean(r.Ms[k]);
      if (mean <= 0) continue;
      for (const double ms : r.Ms[k]) {
        // Measured against the line's own mean, so that a change of speed between lines does not
        // count as unevenness.
        squares[k] += (ms - mean) * (ms - mean) / (mean * mean);
        dits[k] += ms / r.DitMs;
        ++counts[k];
      }
    }
    // A line with only one kind of mark has no ratio to give, so its marks stay out of ratioMarks
    // too.
    if (!r.Ms[0].empty() && !r.Ms[1].empty()) {
      ratioByMarks += Mean(r.Ms[1]) / Mean(r.Ms[0]) * marks;
      ratioMarks += marks;
    }
  }
  if (f.Marks == 0) return f;
  f.DitMs = ditMsByMarks / f.Marks;
  f.Wpm = 1200.0 / f.DitMs;
  f.Bpm = 5 * f.Wpm;
  // Stretched gaps lower this figure but not Wpm. Dits of 60 around a gap of 240 make 5 ideal dits
  // in 360 ms: about 16.7 against 20.
  f.EffectiveWpm = 1200.0 * idealDits / totalMs;
  if (ratioMarks > 0) f.DahDitRatio = ratioByMarks / ratioMarks;
  const auto spread = [&](ElementKind kind) {
    const int k = static_cast<int>(kind);
    // The root mean square deviation in percent; -1 tells a kind that never occurred from a
    // perfectly even one.
    return counts[k] > 0 ? 100.0 * std::sqrt(squares[k] / counts[k]) : -1.0;
  };
  const auto inDits = [&](ElementKind kind) {
    const int k = static_cast<int>(kind);
    return counts[k] > 0 ? dits[k] / counts[k] : -1.0;
  };
  f.DitSpreadPct = spread(ElementKind::Dit);
  f.DahSpreadPct = spread(ElementKind::Dah);
  f.InnerGapSpreadPct = spread(ElementKind::InnerGap);
  f.LetterGapSpreadPct = spread(ElementKind::LetterGap);
  f.WordGapSpreadPct = spread(ElementKind::WordGap);
  f.InnerGapDits = inDits(ElementKind::InnerGap);
  f.LetterGapDits = inDits(ElementKind::LetterGap);
  f.WordGapDits = inDits(ElementKind::WordGap);
  return f;
}

KeyedLine IdealLine(const std::vector<std::string>& patterns, double ditMs, double ratio) {
  KeyedLine line;
  // Holds a word space until the next mark, so repeated separators make one gap, and leading or
  // trailing ones make none.
  bool wordSpace = false;
  for (const std::string& pattern : patterns) {
    if (pattern.find_first_of(".-") == std::string::npos) {
      wordSpace = true;
      continue;
    }
    bool first = true;
    for (const char c : pattern) {
      if (c != '.' && c != '-') continue;
      // The space goes in before its following mark, which keeps a mark at both ends of the line.
      // With a dit of 60, the patterns ".-", "" and "." give 60, 60, 180, 420, 60.
      if (!line.empty()) line.push_back({false, (first ? (wordSpace ? 7 : 3) : 1) * ditMs});
      line.push_back({true, c == '-' ? ratio * ditMs : ditMs});
      first = false;
    }
    wordSpace = false;
  }
  return line;
}

std::vector<double> Deviations(const KeyedLine& keyed, const KeyedLine& ideal) {
  std::vector<double> out(keyed.size(), 0.0);
  if (keyed.size() == ideal.size()) {
    for (std::size_t i = 0; i < keyed.size(); ++i)
      if (ideal[i].Ms > 0) out[i] = keyed[i].Ms / ideal[i].Ms - 1;
    return out;
  }
  // Without an ideal, the keyed line's own means serve, so the result shows its unevenness alone.
  const ReadLine r = Read(ideal.empty() ? keyed : ideal);
  std::array<double, kKinds> idealMs{};
  // A kind the ideal lacks is expected at its standard length in the ideal's dit.
  for (int k = 0; k < kKinds; ++k)
    idealMs[k] = r.Ms[k].empty() ? kStandardDits[k] * r.DitMs : Mean(r.Ms[k]);
  const std::vector<ElementKind> kinds = ClassifyLine(keyed);
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    const double want = idealMs[static_cast<int>(kinds[i])];
    if (want > 0) out[i] = keyed[i].Ms / want - 1;
  }
  return out;
}

}  // namespace velu::sending
