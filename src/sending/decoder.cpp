#include "sending/decoder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "plaintext/sending.h"

namespace velu::sending {

namespace {

// The threshold between a short kind a and a long kind b: at weight 1/2 the harmonic mean, the
// point as many percent above a as below b, since a hand's errors grow with the length; a
// weight below 1/2 moves it toward b, as the shorter kind is the more frequent one.
double Between(double a, double b, double weight) { return 1 / (weight / a + (1 - weight) / b); }
constexpr double kMarkSplit = 0.45;
constexpr double kLetterSplit = 0.4;
constexpr double kWordSplit = 0.45;

// A pattern is mended only where every changed mark, or the gap where it is parted, lay within
// this factor of its threshold.
constexpr double kMendFactor = 1.5;
// A character's own dits and dahs replace the estimates only when they keep the hand's ratio:
// the whole hand changed its speed.
constexpr double kSameRatio = 1.35;
// A character of this many marks says so alone.
constexpr std::size_t kLongChar = 5;
// How far such a character moves the estimates toward its own.
constexpr double kChangeWeight = 0.5;
// Marks this far apart are dits and dahs, not one kind spread by the hand.
constexpr double kLeastRatio = 2.2;
// This many characters of one mark in a row mean the reading has lost the hand.
constexpr int kLostAfterSingles = 4;
constexpr std::size_t kRecentMarks = 16;
// A word gap is at least this many letter gaps.
constexpr double kWordGapLeast = 1.8;
// A word gap counts at most this many letter gaps; a pause to think is no measure of the hand.
constexpr double kWordGapCap = 3.5;
// A letter gap is at least this many inner gaps.
constexpr double kLetterPerInner = 2.5;
// How gaps between characters usually part into letter and word gaps, and the share of word
// gaps above which the letters are taken as spaced wide.
constexpr double kUsualWordShare = 0.2;
constexpr double kMostlyWords = 0.6;
constexpr double kShareWeight = 0.25;

constexpr double kShortestMarkMs = 1;
// A character of dits alone tells a new speed when it has this many.
constexpr std::size_t kFewestDitsToTell = 3;
// The marks and spaces kept for reading again.
constexpr std::size_t kHistoryEvents = 120;
// A new reading starts this far toward the dits and dahs of the stretch it reads, when the stretch
// holds this many of each.
constexpr double kOwnMarksWeight = 0.5;
constexpr int kOwnMarksLeast = 6;
// A change of speed is clear when the stretch fits the present estimates better by this much
// per mark and space.
constexpr double kClearChangeGain = 0.02;

double Off(double a, double b) { return std::max(a / b, b / a); }

// The index k of the widest step between sorted[k] and sorted[k + 1], by ratio (at least two
// lengths).
std::size_t WidestStep(const std::vector<double>& sorted) {
  std::size_t k = 0;
  for (std::size_t i = 1; i + 1 < sorted.size(); ++i)
    if (sorted[i + 1] / sorted[i] > sorted[k + 1] / sorted[k]) k = i;
  return k;
}

}  // namespace

void DecodedUpdate::ApplyTo(std::vector<Decoded>& line) const {
  line.resize(line.size() - std::min(Withdrawn, line.size()));
  line.insert(line.end(), Items.begin(), Items.end());
}

std::string DecodedText(const std::vector<Decoded>& items) {
  std::string text;
  for (const Decoded& d : items) text += d.Ch != 0 ? plaintext::NotationOf(d.Ch) : d.Pattern;
  return text;
}

Decoder::Decoder(const course::CharTable& chars, double startWpm)
    : ditMs_(1200.0 / startWpm), dahMs_(3 * ditMs_) {
  for (std::size_t k = 1; k <= chars.CharList.size(); ++k) {
    std::string pattern;
    for (const char c : chars.CodeList[k])
      if (c == '.' || c == '-') pattern += c;
    if (!pattern.empty()) table_.emplace(pattern, chars.CharList[k - 1]);
  }
}

double Decoder::MarkThreshold() const { return Between(ditMs_, dahMs_, kMarkSplit); }
double Decoder::LetterThreshold() const {
  return ditMs_ * Between(innerDits_, letterDits_, kLetterSplit);
}
double Decoder::WordThreshold() const {
  return ditMs_ * Between(letterDits_, wordDits_, kWordSplit);
}

void Decoder::Mark(double markMs) { AddMark(markMs, Kind::Unknown); }

void Decoder::Element(bool dah, double markMs) { AddMark(markMs, dah ? Kind::Dah : Kind::Dit); }

void Decoder::AddMark(double markMs, Kind kind) {
  if (keyDown_) gaps_.push_back(0);
  markEvents_.push_back(historyBase_ + history_.size());
  Record(true, kind, markMs);
  // A press and release within one tick of the clock is a mark all the same.
  marks_.push_back(std::max(markMs, kShortestMarkMs));
  kinds_.push_back(kind);
  keyDown_ = true;
  spaceRead_ = 0;
}

void Decoder::Record(bool isMark, Kind kind, double ms) {
  history_.push_back(Event{isMark, kind, ms, ditMs_, dahMs_, innerDits_, letterDits_, wordDits_});
  if (history_.size() < 2 * kHistoryEvents) return;
  const std::size_t drop = history_.size() - kHistoryEvents;
  history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(drop));
  historyBase_ += drop;
  std::size_t items = 0;
  while (items < line_.size() && lineBase_ + items < std::min(taken_, changedFrom_) &&
         line_[items].FirstEvent < historyBase_)
    ++items;
  line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(items));
  lineBase_ += items;
}

void Decoder::Forget() {
  historyBase_ += history_.size();
  history_.clear();
  const std::size_t items = std::min(taken_, changedFrom_) - lineBase_;
  line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(items));
  lineBase_ += items;
}

void Decoder::Silence(double spaceMs) {
  if (!keyDown_) return;
  if (spaceRead_ == 0 && spaceMs >= LetterThreshold()) {
    EndChar();
    spaceRead_ = 1;
  }
  if (spaceRead_ == 1 && spaceMs >= WordThreshold()) {
    if (wordOpen_) line_.push_back(Shown{Decoded{' ', ""}, historyBase_ + history_.size()});
    wordOpen_ = false;
    spaceRead_ = 2;
  }
}

void Decoder::Space(double spaceMs) {
  if (!keyDown_) return;
  const bool reachedLetter = spaceMs >= LetterThreshold();
  Silence(spaceMs);
  if (spaceRead_ == 0) {
    gaps_.push_back(spaceMs);
    LearnGap(spaceMs / ditMs_, 0);
  } else if (reachedLetter) {
    LearnGap(spaceMs / ditMs_, spaceRead_);
  }
  Record(false, Kind::Unknown, spaceMs);
  keyDown_ = false;
}

void Decoder::Flush() {
  if (!marks_.empty()) {
    EndChar();
    if (keyDown_) spaceRead_ = 1;
  }
  if (!replaying_) Forget();
}

DecodedUpdate Decoder::Take() {
  DecodedUpdate u;
  const std::size_t from = std::min(taken_, changedFrom_);
  u.Withdrawn = taken_ - from;
  for (std::size_t i = from - lineBase_; i < line_.size(); ++i) u.Items.push_back(line_[i].Item);
  taken_ = changedFrom_ = lineBase_ + line_.size();
  return u;
}

void Decoder::LearnGap(double gapDits, int kind) {
  const auto toward = [](double& estimate, double value) {
    estimate += kGapWeight * (std::clamp(value, estimate / 1.5, estimate * 1.5) - estimate);
  };
  switch (kind) {
    case 0:
      toward(innerDits_, gapDits);
      break;
    case 1:
      toward(letterDits_, gapDits);
      wordShare_ += kShareWeight * (0 - wordShare_);
      break;
    default:
      wordShare_ += kShareWeight * (1 - wordShare_);
      if (gapDits < kWordGapLeast * recentWordDits_) {
        recentWordDits_ += kShareWeight * (gapDits - recentWordDits_);
      } else if (wordShare_ > kMostlyWords && gapDits <= kWordGapCap * recentWordDits_) {
        // Nearly every gap between characters read as a word gap, and now a gap as much longer
        // as a word gap is: the letters are spaced wide, and the gaps read so far were letters.
        letterDits_ = recentWordDits_;
        recentWordDits_ = wordDits_ = gapDits;
        wordShare_ = kUsualWordShare;
        break;
      }
      toward(wordDits_, gapDits);
  }
  // Gaps inside characters read wrongly while the speed was not yet known must not become the
  // letter gap, nor letter gaps the word gap.
  letterDits_ = std::max(letterDits_, kLetterPerInner * innerDits_);
  wordDits_ = std::clamp(wordDits_, letterDits_ * kWordGapLeast, letterDits_ * kWordGapCap);
}

Decoder::Reading Decoder::ReadMarks() {
  Reading r;
  const double t = MarkThreshold();
  std::string p;
  bool keyed = true;
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (kinds_[i] == Kind::Unknown) keyed = false;
    const bool dah = IsDah(kinds_[i], marks_[i], t);
    p += dah ? '-' : '.';
  }
  if (keyed) {
    r.Pattern = p;
    return r;
  }
  if (marks_.size() >= 2) {
    std::vector<double> sorted = marks_;
    std::sort(sorted.begin(), sorted.end());
    const double mean =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    if (sorted.back() < 2 * sorted.front() && sorted.back() < t &&
        marks_.size() >= kFewestDitsToTell && mean * kStaleFactor < ditMs_) {
      // Dits alone, and far shorter than the estimate: the hand sped up.
      r.FasterSplitMs = 2 * sorted.back();
      r.FasterDitMs = mean;
    }
    if (sorted.back() >= 2 * sorted.front()) {
      const std::size_t k = WidestStep(sorted);
      const double split = std::sqrt(sorted[k] * sorted[k + 1]);
      std::string q;
      double ditSum = 0, dahSum = 0;
      int nDit = 0, nDah = 0;
      for (const double m : marks_) {
        q += m >= split ? '-' : '.';
        (m >= split ? (dahSum += m, ++nDah) : (ditSum += m, ++nDit));
      }
      const double ratio = (dahSum / nDah) / (ditSum / nDit);
      const bool stale = (Off(ditSum / nDit, ditMs_) > kStaleFactor ||
                          Off(dahSum / nDah, dahMs_) > kStaleFactor) &&
                         Off(ratio, dahMs_ / ditMs_) < kSameRatio;
      // One short character may mislead by a stray mark; two in a row, or one long one, mean
      // the speed changed.
      const bool changed =
          stale && (staleChars_ >= 1 || marks_.size() >= kLongChar) && (Known(q) || !Known(p));
      staleChars_ = stale ? staleChars_ + 1 : 0;
      // Both kinds faster than the estimates: the hand sped up.
      if (stale && ditSum / nDit * kStaleFactor < ditMs_ && dahSum / nDah * kStaleFactor < dahMs_) {
        r.FasterSplitMs = split;
        r.FasterDitMs = ditSum / nDit;
      }
      if (changed || (!Known(p) && Known(q))) {
        p = q;
        r.Fresh = changed;
      }
    }
  }
  r.Pattern = Known(p) ? p : Mended(p);
  return r;
}

std::string Decoder::Mended(const std::string& pattern) const {
  const double t = MarkThreshold();
  std::string best = pattern;
  double bestCost = 1e9;
  for (const auto& [known, ch] : table_) {
    if (known.size() != pattern.size()) continue;
    double cost = 0;
    for (std::size_t i = 0; i < known.size() && cost < bestCost; ++i) {
      if (known[i] == pattern[i]) continue;
      const double off = std::abs(std::log(marks_[i] / t));
      cost += off > std::log(kMendFactor) ? 1e9 : off;
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = known;
    }
  }
  return best;
}

void Decoder::LearnMarks(const std::string& pattern, bool fresh) {
  double sum[2] = {0, 0};
  int n[2] = {0, 0};
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const int k = pattern[i] == '-' ? 1 : 0;
    sum[k] += marks_[i];
    ++n[k];
  }
  double* estimate[2] = {&ditMs_, &dahMs_};
  for (int k = 0; k < 2; ++k) {
    if (n[k] == 0) continue;
    const double mean = sum[k] / n[k];
    const double w = fresh ? kChangeWeight : std::max(1.0 / (seen_[k] + 1), kMarkWeight);
    *estimate[k] += w * (std::clamp(mean, *estimate[k] / 2, *estimate[k] * 2) - *estimate[k]);
    if (seen_[k] == 0) *estimate[k] = mean;
    seen_[k] += n[k];
  }
  // A hand whose marks are all of one kind so far: the other kind keeps its distance.
  if (n[1] == 0) dahMs_ = std::max(dahMs_, 2 * ditMs_);
  if (n[0] == 0) ditMs_ = std::min(ditMs_, dahMs_ / 2);
}

void Decoder::FindHandAgain() {
  // The marks of the characters of one mark, parted at their widest step.
  std::vector<double> sorted(
      recentMarks_.end() - std::min<std::size_t>(singles_, recentMarks_.size()),
      recentMarks_.end());
  if (sorted.size() < 2) return;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t k = WidestStep(sorted);
  if (sorted[k + 1] / sorted[k] < kLeastRatio) return;
  double low = 0, high = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) (i <= k ? low : high) += sorted[i];
  low /= static_cast<double>(k + 1);
  high /= static_cast<double>(sorted.size() - k - 1);
  if (Off(low, ditMs_) < kStaleFactor && Off(high, dahMs_) < kStaleFactor) return;
  // They are dits and dahs of a new speed whose gaps inside characters read as letter gaps.
  ditMs_ = low;
  dahMs_ = high;
  singles_ = 0;
}

std::vector<std::string> Decoder::PartsAtNewSpeed(const Reading& r) const {
  if (r.FasterDitMs == 0 || gaps_.empty()) return {};
  // The first character after the hand sped up: its letter gaps are shorter than the letter
  // threshold of the old speed, so two or more characters ran together. Its own dits part it
  // again where the gaps are letter gaps at its speed, when every piece is a known character.
  const double letterMs = r.FasterDitMs * Between(innerDits_, letterDits_, kLetterSplit);
  // Its marks must read the same at either speed, or the split may only have parted a hand's
  // uneven dits.
  const double t = MarkThreshold();
  for (const double m : marks_)
    if ((m >= t) != (m >= r.FasterSplitMs)) return {};
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (i > 0 && gaps_[i - 1] >= letterMs) pieces.emplace_back();
    pieces.back() += marks_[i] >= r.FasterSplitMs ? '-' : '.';
  }
  if (pieces.size() < 2 ||
      !std::all_of(pieces.begin(), pieces.end(), [this](const std::string& q) { return Known(q); }))
    return {};
  return pieces;
}

void Decoder::EndChar() {
  if (marks_.empty()) return;
  const Reading r = ReadMarks();
  const std::string& p = r.Pattern;
  const std::vector<std::string> pieces = PartsAtNewSpeed(r);
  if (pieces.empty()) {
    LearnMarks(p, r.Fresh);
  } else {
    std::string all;
    for (const std::string& q : pieces) all += q;
    LearnMarks(all, true);
  }
  for (const double m : marks_) recentMarks_.push_back(m);
  while (recentMarks_.size() > kRecentMarks) recentMarks_.pop_front();
  singles_ = marks_.size() == 1 ? singles_ + 1 : 0;
  if (singles_ >= kLostAfterSingles) FindHandAgain();
  // Two characters run together when the gap between them was read as an inner one: a pattern
  // the table lacks is parted at its widest inner gap, when that lay near the letter threshold
  // and makes two known characters.
  bool parted = !pieces.empty();
  std::size_t first = 0;
  for (const std::string& q : pieces) {
    Emit(q, first);
    first += q.size();
  }
  if (!parted && !Known(p) && !gaps_.empty()) {
    const std::size_t i = std::max_element(gaps_.begin(), gaps_.end()) - gaps_.begin();
    const std::string a = p.substr(0, i + 1), b = p.substr(i + 1);
    if (gaps_[i] * kMendFactor >= LetterThreshold() && Known(a) && Known(b)) {
      Emit(a, 0);
      Emit(b, a.size());
      parted = true;
    }
  }
  if (!parted) Emit(p, 0);
  marks_.clear();
  kinds_.clear();
  gaps_.clear();
  markEvents_.clear();
  if (!replaying_) ReadAgain();
}

void Decoder::Emit(const std::string& pattern, std::size_t markIndex) {
  const auto it = table_.find(pattern);
  line_.push_back(
      Shown{Decoded{it == table_.end() ? '\0' : it->second, pattern}, markEvents_[markIndex]});
  wordOpen_ = true;
}

double Decoder::Misfit(const Event& e, bool now) const {
  const double dit = now ? ditMs_ : e.DitMs;
  const auto off = [&e](double ms) { return std::abs(std::log(e.Ms / ms)); };
  if (e.IsMark) {
    const double dah = now ? dahMs_ : e.DahMs;
    if (e.MarkKind != Kind::Unknown) return off(e.MarkKind == Kind::Dah ? dah : dit);
    return std::min(off(dit), off(dah));
  }
  const double wordMs = dit * (now ? wordDits_ : e.WordDits);
  return std::min({off(dit * (now ? innerDits_ : e.InnerDits)),
                   off(dit * (now ? letterDits_ : e.LetterDits)),
                   e.Ms >= wordMs ? 0.0 : off(wordMs)});
}

void Decoder::StartFrom(std::size_t e, bool clearChange) {
  // The stretch's own dits and dahs: the means of its marks parted at the threshold, a few
  // rounds from the present estimates on.
  double dit = ditMs_, dah = dahMs_;
  for (int round = 0; round < 4; ++round) {
    const double t = Between(dit, dah, kMarkSplit);
    double sum[2] = {0, 0};
    int n[2] = {0, 0};
    for (std::size_t k = e; k < history_.size(); ++k) {
      const Event& ev = history_[k];
      if (!ev.IsMark) continue;
      const int dahKind = IsDah(ev.MarkKind, ev.Ms, t) ? 1 : 0;
      sum[dahKind] += ev.Ms;
      ++n[dahKind];
    }
    if (n[0] < kOwnMarksLeast || n[1] < kOwnMarksLeast) {
      dit = ditMs_;
      dah = dahMs_;
      break;
    }
    dit = sum[0] / n[0];
    dah = sum[1] / n[1];
  }
  if (clearChange) {
    // Gaps are measured in estimated dits, and the stretch's were measured in the old one: a
    // hand that sped up seemed to leave short gaps, one that slowed down long ones. The new
    // reading measures them again, so what they moved the gap estimates that way is undone.
    const Event& then = history_[e];
    const bool faster = ditMs_ < then.DitMs;
    const auto undo = [faster](double& estimate, double was) {
      estimate = faster ? std::max(estimate, was) : std::min(estimate, was);
    };
    undo(innerDits_, then.InnerDits);
    undo(letterDits_, then.LetterDits);
    undo(wordDits_, then.WordDits);
  }
  ditMs_ += kOwnMarksWeight * (dit - ditMs_);
  dahMs_ += kOwnMarksWeight * (dah - dahMs_);
  history_.resize(e);
}

void Decoder::ReadAgain() {
  // Only a character read by estimates far from the present ones can begin a new reading.
  const auto readFar = [this](std::size_t q) {
    return line_[q].Item.Ch != ' ' && line_[q].FirstEvent >= historyBase_ &&
           Off(ditMs_, history_[line_[q].FirstEvent - historyBase_].DitMs) >= kReadAgainFactor;
  };
  std::size_t q = line_.size();
  while (q > 0 && !readFar(q - 1)) --q;
  if (q == 0) return;
  // The item from which on the events fit the present estimates best.
  std::vector<double> suffix(history_.size() + 1, 0.0);  // [k]: the gain on events k..
  for (std::size_t k = history_.size(); k-- > 0;)
    suffix[k] = suffix[k + 1] + Misfit(history_[k], false) - Misfit(history_[k], true);
  std::size_t from = line_.size();
  double gain = kReadAgainMargin;
  for (q = line_.size(); q-- > 0;) {
    if (line_[q].Item.Ch == ' ' || line_[q].FirstEvent < historyBase_) continue;
    if (q == 0 && lineBase_ > 0) break;  // whether a word was open before it is forgotten
    const double g = suffix[line_[q].FirstEvent - historyBase_];
    if (g > gain) {
      gain = g;
      from = q;
    }
  }
  if (from == line_.size() || !readFar(from)) return;
  Decoder again = *this;
  const std::size_t e = line_[from].FirstEvent - historyBase_;
  again.replaying_ = true;
  again.line_.resize(from);
  again.marks_.clear();
  again.kinds_.clear();
  again.gaps_.clear();
  again.markEvents_.clear();
  again.keyDown_ = false;
  again.spaceRead_ = 0;
  again.wordOpen_ = from > 0 && line_[from - 1].Item.Ch != ' ';
  again.StartFrom(e, gain >= kClearChangeGain * static_cast<double>(history_.size() - e));
  for (std::size_t k = e; k < history_.size(); ++k) {
    const Event& ev = history_[k];
    if (!ev.IsMark)
      again.Space(ev.Ms);
    else if (ev.MarkKind == Kind::Unknown)
      again.Mark(ev.Ms);
    else
      again.Element(ev.MarkKind == Kind::Dah, ev.Ms);
  }
  again.Flush();
  again.replaying_ = false;
  const bool same =
      std::equal(line_.begin() + static_cast<std::ptrdiff_t>(from), line_.end(),
                 again.line_.begin() + static_cast<std::ptrdiff_t>(from), again.line_.end(),
                 [](const Shown& a, const Shown& b) { return a.Item == b.Item; });
  // The estimates the new reading left are kept even where it reads the same.
  if (!same) again.changedFrom_ = std::min(changedFrom_, lineBase_ + from);
  *this = std::move(again);
}

}  // namespace velu::sending
