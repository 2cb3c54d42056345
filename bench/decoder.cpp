// The decoder against a hand: the shipped texts keyed by a fist whose every mark and space is
// off by a normal spread (factor 1 + sigma * N(0, 1)), read by our decoder and, on the same
// marks and spaces, by libcw's adaptive receiver when it was found at build time. Prints the
// character error (edit distance over the text's length, word spaces included) per setting.
// After the speed step it also prints, text by text, the wrong characters within the first
// characters after the step and beyond them, what the step itself costs against readings that
// knew the new speed, and the same difference for controls without a step: how far two readings
// of the same marks drift apart by marks near a threshold alone.
#include "sending/decoder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "course/coursefiles.h"
#include "files/datadir.h"
#include "plaintext/sending.h"
#include "plaintext/texts.h"

#ifdef VELU_HAVE_LIBCW
#include <libcw.h>
#include <sys/time.h>
#endif

using namespace velu;

namespace {

constexpr std::size_t kMinChars = 20000;
// Both decoders begin at the hand's own speed, ours also (in a second run) at this one, far from
// most hands: libcw's receiver does not find a hand that far off.
constexpr double kStartWpm = 12;
constexpr char kUnknown = '\x01';

// Alternating mark and space lengths [ms], starting with a mark, ending with a word gap.
using Keying = std::vector<double>;

struct Spacing {
  double DitMs = 60;  // marks and the gaps inside characters
  double LetterGapMs = 180;
  double WordGapMs = 420;
};

Spacing Plain(double wpm) {
  const double dit = 1200 / wpm;
  return {dit, 3 * dit, 7 * dit};
}

// Letters at charWpm, the text at effWpm: the usual rule that stretches the letter and word
// gaps in the ratio 3 : 7 so that "PARIS " takes one minute's share of effWpm.
Spacing Farnsworth(double charWpm, double effWpm) {
  const double ta = 60000 / effWpm - 37200 / charWpm;
  return {1200 / charWpm, 3 * ta / 19, 7 * ta / 19};
}

class Fist {
 public:
  Fist(double sigma, unsigned seed) : sigma_(sigma), rng_(seed) {}
  double operator()(double ms) { return ms * std::max(0.1, 1 + sigma_ * normal_(rng_)); }

 private:
  double sigma_;
  std::mt19937 rng_;
  std::normal_distribution<double> normal_;
};

void Key(const std::string& text, const Spacing& s, const std::map<char, std::string>& patterns,
         Fist& fist, Keying& k) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    const std::string& p = patterns.at(c);
    for (std::size_t e = 0; e < p.size(); ++e) {
      k.push_back(fist(p[e] == '-' ? 3 * s.DitMs : s.DitMs));
      if (e + 1 < p.size()) k.push_back(fist(s.DitMs));
    }
    const bool wordEnd = i + 1 == text.size() || text[i + 1] == ' ';
    k.push_back(fist(wordEnd ? s.WordGapMs : s.LetterGapMs));
  }
}

std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

// The errors of an alignment of got with expected of the least edits, each counted at the
// expected character it falls on (a character too many at the one it comes before, or in the
// last slot, past the end).
std::vector<int> ErrorsAt(const std::string& expected, const std::string& got) {
  const std::size_t n = expected.size(), m = got.size();
  std::vector<std::size_t> d((n + 1) * (m + 1));
  const auto at = [&d, m](std::size_t i, std::size_t j) -> std::size_t& {
    return d[i * (m + 1) + j];
  };
  for (std::size_t i = 0; i <= n; ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j)
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1,
                           at(i - 1, j - 1) + (expected[i - 1] == got[j - 1] ? 0 : 1)});
  std::vector<int> errors(n + 1, 0);
  for (std::size_t i = n, j = m; i > 0 || j > 0;) {
    if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (expected[i - 1] == got[j - 1] ? 0 : 1)) {
      errors[i - 1] += expected[i - 1] == got[j - 1] ? 0 : 1;
      --i, --j;
    } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
      ++errors[--i];
    } else {
      ++errors[i < n ? i : n];
      --j;
    }
  }
  return errors;
}

// Our decoder with the line it shows. Items it reads again may belong to parts of the keying
// read before: the parts touched are then scored again as one, and the change is counted with
// the part just read.
class Ours {
 public:
  Ours(const course::CharTable& chars, double startWpm) : d_(chars, startWpm) {}
  // The wrong characters the keying k of expected adds.
  long Read(const Keying& k, const std::string& expected) {
    for (std::size_t i = 0; i < k.size(); ++i) (i % 2 == 0 ? d_.Mark(k[i]) : d_.Space(k[i]));
    const sending::DecodedUpdate u = d_.Take();
    std::size_t end = line_.size();
    const std::size_t kept = end - std::min(u.Withdrawn, end);
    u.ApplyTo(line_);
    Part merged{kept, expected, 0};
    long before = 0;
    while (!parts_.empty() && kept < end) {
      const Part& p = parts_.back();
      merged.Start = end = p.Start;
      merged.Expected = p.Expected + merged.Expected;
      before += static_cast<long>(p.Errors);
      parts_.pop_back();
    }
    std::string text;
    for (std::size_t i = merged.Start; i < line_.size(); ++i)
      text += line_[i].Ch != 0 ? line_[i].Ch : kUnknown;
    merged.Errors = EditDistance(merged.Expected, text);
    parts_.push_back(merged);
    if (parts_.size() > 4) parts_.erase(parts_.begin());
    return static_cast<long>(merged.Errors) - before;
  }
  // The line as it reads now.
  std::string Text() const {
    std::string text;
    for (const sending::Decoded& d : line_) text += d.Ch != 0 ? d.Ch : kUnknown;
    return text;
  }

 private:
  struct Part {
    std::size_t Start;  // in line_
    std::string Expected;
    std::size_t Errors;
  };
  sending::Decoder d_;
  std::vector<sending::Decoded> line_;
  std::vector<Part> parts_;
};

#ifdef VELU_HAVE_LIBCW
// libcw's receiver on the same marks and spaces, polled every 5 ms of each space as a
// receiving program polls it; its patterns are read with our table.
class Libcw {
 public:
  Libcw(const std::map<std::string, char>& table, double startWpm) : table_(table) {
    cw_disable_adaptive_receive();
    cw_reset_receive();
    cw_set_receive_speed(static_cast<int>(startWpm + 0.5));
    cw_enable_adaptive_receive();
    cw_set_noise_spike_threshold(0);
  }
  std::string Read(const Keying& k) {
    std::string text;
    for (std::size_t i = 0; i < k.size(); ++i) {
      const long long start = us_;
      us_ += static_cast<long long>(k[i] * 1000);
      if (i % 2 == 0) {
        const timeval a = Tv(start), b = Tv(us_);
        cw_start_receive_tone(&a);
        cw_end_receive_tone(&b);
        continue;
      }
      bool gotChar = false;
      for (long long t = start + 5000; t < us_; t += 5000) {
        const timeval q = Tv(t);
        char rep[1024] = {};  // more than the receiver holds
        bool eow = false, err = false;
        if (cw_receive_representation(&q, rep, &eow, &err) != CW_SUCCESS) continue;
        if (!gotChar) {
          const auto it = table_.find(rep);
          text += it == table_.end() ? kUnknown : it->second;
          gotChar = true;
        }
        if (eow) {
          text += ' ';
          break;
        }
      }
      if (gotChar) cw_clear_receive_buffer();
    }
    return text;
  }

 private:
  static timeval Tv(long long us) {
    timeval t;
    t.tv_sec = 1000 + us / 1000000;
    t.tv_usec = us % 1000000;
    return t;
  }
  const std::map<std::string, char>& table_;
  long long us_ = 0;
};
#endif

struct Tally {
  long Errors = 0, WorstAfterStep = 0, AfterStep = 0;
  std::size_t Chars = 0, Steps = 0;
  // The wrong characters after the step beyond those of a decoder that expected the new speed
  // on the same marks and spaces: what the step itself costs, apart from the fist's own errors.
  long StepCost = 0;
  long WorstStepCost = 0;
  long LastErrors = 0;  // of the part read last
  double MeanAfterStep() const {
    return static_cast<double>(AfterStep) / static_cast<double>(std::max<std::size_t>(Steps, 1));
  }
  double Percent() const {
    return 100.0 * static_cast<double>(Errors) / static_cast<double>(Chars);
  }
};

// The wrong characters of a reading after the middle of its text: within the first
// kWindows[w] characters after it, beyond the last window, and all.
constexpr std::size_t kWindows[] = {10, 20, 50};
constexpr std::size_t kCounts = std::size(kWindows) + 2;
struct AfterMiddle {
  long Wrong[kCounts] = {};
};

// errorsAt: as ErrorsAt gives them for the whole text; middle: where the second part begins.
AfterMiddle Count(const std::vector<int>& errorsAt, std::size_t middle) {
  AfterMiddle a;
  for (std::size_t i = middle; i < errorsAt.size(); ++i) {
    for (std::size_t w = 0; w < std::size(kWindows); ++w)
      if (i < middle + kWindows[w]) a.Wrong[w] += errorsAt[i];
    if (i >= middle + kWindows[std::size(kWindows) - 1]) a.Wrong[kCounts - 2] += errorsAt[i];
    a.Wrong[kCounts - 1] += errorsAt[i];
  }
  return a;
}

// One reading against another on the same marks and spaces after the middle, text by text:
// what the first adds, on the mean, at worst and at best.
struct Difference {
  std::size_t Texts = 0;
  long Sum[kCounts] = {}, Worst[kCounts] = {}, Best[kCounts] = {};
  void Add(const AfterMiddle& a, const AfterMiddle& b) {
    for (std::size_t c = 0; c < kCounts; ++c) {
      const long d = a.Wrong[c] - b.Wrong[c];
      Sum[c] += d;
      Worst[c] = Texts == 0 ? d : std::max(Worst[c], d);
      Best[c] = Texts == 0 ? d : std::min(Best[c], d);
    }
    ++Texts;
  }
  void Print(const char* what, int sigma) const {
    std::printf("decoder %s (sigma %d):", what, sigma);
    for (std::size_t c = 0; c < kCounts; ++c) {
      if (c < std::size(kWindows))
        std::printf(" first %zu", kWindows[c]);
      else
        std::printf(c + 1 < kCounts ? ", beyond %zu" : ", all", kWindows[std::size(kWindows) - 1]);
      std::printf(" mean %.2f worst %ld best %ld",
                  static_cast<double>(Sum[c]) / std::max<std::size_t>(Texts, 1), Worst[c], Best[c]);
      if (c + 1 < std::size(kWindows)) std::printf(",");
    }
    std::printf(" (%zu texts)\n", Texts);
  }
};

// The step after its middle, and controls without a step on the same marks and spaces after
// it: what two readings that differ only on marks near a threshold differ by.
struct StepFigures {
  Difference Wrong;      // ours alone
  Difference Cost;       // ours against a reading that began at the second speed there
  Difference From15;     // the second speed throughout: read from the first speed, from the second
  Difference From24;     // the same, from one wpm below the second speed
  Difference Fresh24;    // from the step on only: from one wpm below, from the second speed
  Difference FromStart;  // the second speed throughout: from its start, from its middle
  Difference Even;       // the second speed throughout, from its start, alone
  Difference EvenCost;   // ours against the second speed throughout, both from the start
  void Print(int sigma) const {
    Wrong.Print("wrong after the step, by position", sigma);
    Cost.Print("the step's own cost, by position", sigma);
    From15.Print("control, 25 wpm throughout, from 15 wpm less from 25 wpm", sigma);
    From24.Print("control, 25 wpm throughout, from 24 wpm less from 25 wpm", sigma);
    Fresh24.Print("control, the marks after the step alone, from 24 wpm less from 25 wpm", sigma);
    FromStart.Print("control, 25 wpm throughout, read from its start less from its middle", sigma);
    Even.Print("control, 25 wpm throughout, wrong after its middle", sigma);
    EvenCost.Print("the step's own cost against 25 wpm throughout, by position", sigma);
  }
};

struct Setting {
  const char* Name;
  Spacing First, Second;  // the second half of each text at Second: a speed step
  bool Step = false;
};

}  // namespace

// argv[1]: the fist's seed, for a look at other hands than the usual one.
int main(int argc, char** argv) {
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::stoul(argv[1])) : 20261225;
  const DataDir data(VELU_SOURCE_DATA);
  const course::CharFile chars = course::ReadCharFile(data, "Deu.txt", CodePage::Cp1252, true);
  std::map<char, std::string> patterns;
  std::map<std::string, char> table;
  for (std::size_t k = 1; k <= chars.Chars.CharList.size(); ++k) {
    patterns[chars.Chars.CharList[k - 1]] = chars.Chars.CodeList[k];
    table.emplace(chars.Chars.CodeList[k], chars.Chars.CharList[k - 1]);
  }
  std::vector<std::string> texts;
  for (const char* name : {plaintext::kQsoFileName, plaintext::kTextFileName}) {
    const auto file = plaintext::ReadTextFile(data, name, CodePage::Cp1252);
    if (!file) {
      std::fprintf(stderr, "%s not found\n", name);
      return 1;
    }
    for (int k = 1; k < file->TextCount; ++k)
      texts.push_back(
          plaintext::PrepareSendText(plaintext::TextOf(*file, k), chars.Chars.CharList));
  }

  const std::vector<Setting> settings = {
      {"5", Plain(5), Plain(5)},
      {"12", Plain(12), Plain(12)},
      {"20", Plain(20), Plain(20)},
      {"30", Plain(30), Plain(30)},
      {"40", Plain(40), Plain(40)},
      {"20/10 Farnsworth", Farnsworth(20, 10), Farnsworth(20, 10)},
      {"15->25 step", Plain(15), Plain(25), true},
  };

  for (const double sigma : {0.0, 0.05, 0.10, 0.15, 0.20, 0.25}) {
    for (const Setting& s : settings) {
      Fist fist(sigma, seed);
      // The controls key the first half of a text at the second speed by a fist of their own.
      Fist controlFist(sigma, seed + 1);
      StepFigures steps;
      // A speed step is read by a decoder that heard only the text before it.
      std::optional<Ours> ours, ours12;
      Tally tOurs, tOurs12;
#ifdef VELU_HAVE_LIBCW
      std::optional<Libcw> cw;
      Tally tCw;
#endif
      for (std::size_t n = 0, sent = 0; sent < kMinChars; ++n) {
        const std::string& text = texts[n % texts.size()];
        if (n == 0 || s.Step) {
          ours.emplace(chars.Chars, 1200 / s.First.DitMs);
          ours12.emplace(chars.Chars, kStartWpm);
#ifdef VELU_HAVE_LIBCW
          cw.emplace(table, 1200 / s.First.DitMs);
#endif
        }
        std::size_t cut = text.size();
        if (s.Step) cut = text.find(' ', text.size() / 2) + 1;
        const std::string parts[2] = {text.substr(0, cut), text.substr(cut)};
        for (int h = 0; h < 2; ++h) {
          if (parts[h].empty()) continue;
          Keying k;
          Key(parts[h], h == 0 ? s.First : s.Second, patterns, fist, k);
          const auto count = [&](Tally& t, long e) {
            t.LastErrors = e;
            t.Errors += e;
            t.Chars += parts[h].size();
            if (s.Step && h == 1) {
              t.WorstAfterStep = std::max(t.WorstAfterStep, e);
              t.AfterStep += e;
              ++t.Steps;
            }
          };
          count(tOurs, ours->Read(k, parts[h]));
          if (s.Step && h == 1) {
            Ours settled(chars.Chars, 1200 / s.Second.DitMs);
            const long cost = tOurs.LastErrors - settled.Read(k, parts[h]);
            tOurs.StepCost += cost;
            tOurs.WorstStepCost = std::max(tOurs.WorstStepCost, cost);
            const AfterMiddle mine = Count(ErrorsAt(text, ours->Text()), cut);
            const AfterMiddle atSecond = Count(ErrorsAt(parts[1], settled.Text()), 0);
            steps.Wrong.Add(mine, {});
            steps.Cost.Add(mine, atSecond);
            Keying even;
            Key(parts[0], s.Second, patterns, controlFist, even);
            const auto readEven = [&](double startWpm) {
              Ours o(chars.Chars, startWpm);
              o.Read(even, parts[0]);
              o.Read(k, parts[1]);
              return Count(ErrorsAt(text, o.Text()), cut);
            };
            const double secondWpm = 1200 / s.Second.DitMs;
            const AfterMiddle evenFromSecond = readEven(secondWpm);
            steps.From15.Add(readEven(1200 / s.First.DitMs), evenFromSecond);
            steps.From24.Add(readEven(secondWpm - 1), evenFromSecond);
            Ours below(chars.Chars, secondWpm - 1);
            below.Read(k, parts[1]);
            steps.Fresh24.Add(Count(ErrorsAt(parts[1], below.Text()), 0), atSecond);
            steps.FromStart.Add(evenFromSecond, atSecond);
            steps.Even.Add(evenFromSecond, {});
            steps.EvenCost.Add(mine, evenFromSecond);
          }
          count(tOurs12, ours12->Read(k, parts[h]));
#ifdef VELU_HAVE_LIBCW
          count(tCw, static_cast<long>(EditDistance(parts[h], cw->Read(k))));
#endif
          sent += parts[h].size();
        }
      }
      std::printf("decoder char error %%: %.2f (sigma %d, wpm %s)", tOurs.Percent(),
                  static_cast<int>(sigma * 100 + 0.5), s.Name);
#ifdef VELU_HAVE_LIBCW
      std::printf("   libcw char error %%: %.2f", tCw.Percent());
#endif
      std::printf("   ours from %d wpm: %.2f", static_cast<int>(kStartWpm), tOurs12.Percent());
      if (s.Step) {
        std::printf("   wrong after the step: mean %.2f worst %ld", tOurs.MeanAfterStep(),
                    tOurs.WorstAfterStep);
        std::printf(" (the step's own cost: mean %.2f worst %ld)",
                    static_cast<double>(tOurs.StepCost) /
                        static_cast<double>(std::max<std::size_t>(tOurs.Steps, 1)),
                    tOurs.WorstStepCost);
#ifdef VELU_HAVE_LIBCW
        std::printf(" (libcw mean %.2f worst %ld)", tCw.MeanAfterStep(), tCw.WorstAfterStep);
#endif
      }
      std::printf("\n");
      if (s.Step) steps.Print(static_cast<int>(sigma * 100 + 0.5));
    }
  }
}
