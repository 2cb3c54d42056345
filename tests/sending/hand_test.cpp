// The hand's figures from lines keyed perfectly, with known deviations, spaced wide and of one
// character; the session of several lines; the ideal line; and the reading of a line as the
// decoder reads it.

#include "sending/hand.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "charset/langfiles.h"
#include "course/coursefiles.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "sending/decoder.h"

namespace velu::sending {
namespace {

const std::vector<std::string> kParis2 = {".--.", ".-", ".-.", "..", "...", "",
                                          ".--.", ".-", ".-.", "..", "..."};

// The ideal line with the elements of each kind stretched in turn by 1 + Pct and 1 - Pct, and the
// gaps between characters and words set apart [ms] where given.
struct Fist {
  std::array<double, 5> Pct{};  // by ElementKind
  double LetterGapMs = 0;
  double WordGapMs = 0;
};

KeyedLine Keyed(const std::vector<std::string>& text, double ditMs, const Fist& fist) {
  KeyedLine line = IdealLine(text, ditMs);
  const std::vector<ElementKind> kinds = ClassifyLine(line);
  std::array<int, 5> seen{};
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int k = static_cast<int>(kinds[i]);
    if (kinds[i] == ElementKind::LetterGap && fist.LetterGapMs > 0) line[i].Ms = fist.LetterGapMs;
    if (kinds[i] == ElementKind::WordGap && fist.WordGapMs > 0) line[i].Ms = fist.WordGapMs;
    line[i].Ms *= 1 + (seen[k]++ % 2 == 0 ? fist.Pct[k] : -fist.Pct[k]) / 100;
  }
  return line;
}

void ExpectFigures(const HandFigures& got, const HandFigures& want) {
  EXPECT_NEAR(got.Wpm, want.Wpm, 1e-9);
  EXPECT_NEAR(got.Bpm, want.Bpm, 1e-9);
  EXPECT_NEAR(got.DahDitRatio, want.DahDitRatio, 1e-9);
  EXPECT_NEAR(got.DitSpreadPct, want.DitSpreadPct, 1e-9);
  EXPECT_NEAR(got.DahSpreadPct, want.DahSpreadPct, 1e-9);
  EXPECT_NEAR(got.InnerGapSpreadPct, want.InnerGapSpreadPct, 1e-9);
  EXPECT_NEAR(got.LetterGapSpreadPct, want.LetterGapSpreadPct, 1e-9);
  EXPECT_NEAR(got.WordGapSpreadPct, want.WordGapSpreadPct, 1e-9);
  EXPECT_NEAR(got.LetterGapDits, want.LetterGapDits, 1e-9);
  EXPECT_NEAR(got.WordGapDits, want.WordGapDits, 1e-9);
  EXPECT_EQ(got.Marks, want.Marks);
}

TEST(MeasureHand, FiguresOfLines) {
  struct Case {
    const char* Name;
    std::vector<std::string> Text;
    double DitMs;
    Fist F;
    HandFigures Want;
  };
  // "PARIS PARIS": 20 dits, 8 dahs, 18 gaps inside characters, 8 letter gaps, 1 word gap.
  const Case cases[] = {
      {"perfect at 20 wpm",
       kParis2,
       60,
       {},
       {.Wpm = 20,
        .Bpm = 100,
        .DahDitRatio = 3,
        .LetterGapDits = 3,
        .WordGapDits = 7,
        .DitSpreadPct = 0,
        .DahSpreadPct = 0,
        .InnerGapSpreadPct = 0,
        .LetterGapSpreadPct = 0,
        .WordGapSpreadPct = 0,
        .Marks = 28}},
      {"perfect at 5 wpm",
       kParis2,
       240,
       {},
       {.Wpm = 5,
        .Bpm = 25,
        .DahDitRatio = 3,
        .LetterGapDits = 3,
        .WordGapDits = 7,
        .DitSpreadPct = 0,
        .DahSpreadPct = 0,
        .InnerGapSpreadPct = 0,
        .LetterGapSpreadPct = 0,
        .WordGapSpreadPct = 0,
        .Marks = 28}},
      {"known deviations of every kind",
       kParis2,
       60,
       {.Pct = {10, 20, 30, 15, 0}},
       {.Wpm = 20,
        .Bpm = 100,
        .DahDitRatio = 3,
        .LetterGapDits = 3,
        .WordGapDits = 7,
        .DitSpreadPct = 10,
        .DahSpreadPct = 20,
        .InnerGapSpreadPct = 30,
        .LetterGapSpreadPct = 15,
        .WordGapSpreadPct = 0,
        .Marks = 28}},
      {"letters spaced wide: 20 wpm letters, 10 wpm text",
       kParis2,
       60,
       {.LetterGapMs = 654, .WordGapMs = 1525},
       {.Wpm = 20,
        .Bpm = 100,
        .DahDitRatio = 3,
        .LetterGapDits = 10.9,
        .WordGapDits = 1525.0 / 60,
        .DitSpreadPct = 0,
        .DahSpreadPct = 0,
        .InnerGapSpreadPct = 0,
        .LetterGapSpreadPct = 0,
        .WordGapSpreadPct = 0,
        .Marks = 28}},
      {"a hand of its own ratio",
       {"-.-.", "--.-"},
       50,
       {},
       {.Wpm = 24,
        .Bpm = 120,
        .DahDitRatio = 3,
        .LetterGapDits = 3,
        .DitSpreadPct = 0,
        .DahSpreadPct = 0,
        .InnerGapSpreadPct = 0,
        .LetterGapSpreadPct = 0,
        .Marks = 8}},
      {"one character of both marks",
       {".-"},
       100,
       {},
       {.Wpm = 12,
        .Bpm = 60,
        .DahDitRatio = 3,
        .DitSpreadPct = 0,
        .DahSpreadPct = 0,
        .InnerGapSpreadPct = 0,
        .Marks = 2}},
      {"one character of dahs alone",
       {"----"},
       100,
       {.Pct = {0, 10, 0, 0, 0}},
       {.Wpm = 12, .Bpm = 60, .DahSpreadPct = 10, .InnerGapSpreadPct = 0, .Marks = 4}},
      {"one mark", {"."}, 80, {}, {.Wpm = 15, .Bpm = 75, .DitSpreadPct = 0, .Marks = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectFigures(MeasureHand(Keyed(c.Text, c.DitMs, c.F)), c.Want);
  }
}

TEST(MeasureHand, ReadsTheLinesOfASessionEachAtItsOwnSpeed) {
  const KeyedLine fast = Keyed(kParis2, 60, {});
  const KeyedLine slow = Keyed(kParis2, 120, {});
  const KeyedLine uneven = Keyed(kParis2, 60, {.Pct = {10, 0, 0, 0, 0}});
  HandFigures f = MeasureHand({fast, slow});
  EXPECT_NEAR(f.Wpm, 1200.0 / 90, 1e-9);
  EXPECT_NEAR(f.DitSpreadPct, 0, 1e-9);
  EXPECT_NEAR(f.LetterGapDits, 3, 1e-9);
  EXPECT_EQ(f.Marks, 56);
  // The spreads are those of all the session's elements: 20 dits off by 10 %, 20 not.
  f = MeasureHand({uneven, fast});
  EXPECT_NEAR(f.DitSpreadPct, 10 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(f.DahSpreadPct, 0, 1e-9);
  // A session of one line is that line; an empty one has no figures.
  EXPECT_EQ(MeasureHand({uneven}), MeasureHand(uneven));
  EXPECT_EQ(MeasureHand(std::vector<KeyedLine>{}).Marks, 0);
  EXPECT_EQ(MeasureHand(std::vector<KeyedLine>{}).DitSpreadPct, -1);
}

TEST(MeasureHand, EffectiveSpeedCountsTheLearnersGaps) {
  EXPECT_NEAR(MeasureHand(Keyed(kParis2, 60, {})).EffectiveWpm, 20, 1e-9);
  // The two words of 50 dits less the word gap after the last, keyed in 10.477 s.
  EXPECT_NEAR(MeasureHand(Keyed(kParis2, 60, {.LetterGapMs = 654, .WordGapMs = 1525})).EffectiveWpm,
              1200.0 * 93 / (62 * 60 + 8 * 654 + 1525), 1e-9);
}

TEST(MeasureHand, ALineOfNothingHasNoFigures) {
  for (const KeyedLine& line :
       {KeyedLine{}, KeyedLine{{true, 0}}, KeyedLine{{true, 0}, {false, 0}, {true, 0}}}) {
    const HandFigures f = MeasureHand(line);
    EXPECT_EQ(f.Marks, 0);
    EXPECT_EQ(f.Wpm, 0);
    EXPECT_EQ(f.DitSpreadPct, -1);
  }
  // A space of no length between marks is a gap like any other.
  const HandFigures f = MeasureHand(KeyedLine{{true, 60}, {false, 0}, {true, 60}});
  EXPECT_EQ(f.Marks, 2);
  EXPECT_DOUBLE_EQ(f.Wpm, 20);
  EXPECT_EQ(f.InnerGapSpreadPct, -1);
}

TEST(IdealLine, KeysTheTextAtTheDit) {
  const KeyedLine want = {{true, 50},  {false, 50},  {true, 200}, {false, 350},
                          {true, 200}, {false, 150}, {true, 50}};
  // Spaces before the first character, after the last and in a row make no more gaps.
  EXPECT_EQ(IdealLine({" ", ".-", "", " ", "-", "."}, 50, 4), want);
  EXPECT_EQ(IdealLine({".-", "-", ".", ""}, 50, 4).size(), 7u);
  EXPECT_TRUE(IdealLine({}, 50).empty());
}

TEST(Deviations, ElementByElementOrByKind) {
  const KeyedLine ideal = IdealLine({".-", "."}, 100);
  KeyedLine keyed = ideal;
  keyed[0].Ms = 130;  // the dit 30 % too long
  keyed[3].Ms = 150;  // the letter gap half too short
  const std::vector<double> same = Deviations(keyed, ideal);
  ASSERT_EQ(same.size(), 5u);
  EXPECT_NEAR(same[0], 0.3, 1e-9);
  EXPECT_NEAR(same[1], 0, 1e-9);
  EXPECT_NEAR(same[3], -0.5, 1e-9);
  // A keying of another text is compared with the ideal's own length of each kind.
  const KeyedLine other = {{true, 100}, {false, 100}, {true, 360}};
  const std::vector<double> byKind = Deviations(other, ideal);
  ASSERT_EQ(byKind.size(), 3u);
  EXPECT_NEAR(byKind[0], 0, 1e-9);
  EXPECT_NEAR(byKind[2], 0.2, 1e-9);
}

TEST(ClassifyLine, AStrayShortMarkMakesNoKindOfItsOwn) {
  // "cq" at 60 ms, its second mark cut to a third.
  KeyedLine line = IdealLine({"-.-.", "--.-"}, 60);
  line[2].Ms = 20;
  using K = ElementKind;
  const std::vector<K> marks = {K::Dah, K::Dit, K::Dah, K::Dit, K::Dah, K::Dah, K::Dit, K::Dah};
  std::vector<K> read;
  for (const K k : ClassifyLine(line))
    if (k == K::Dit || k == K::Dah) read.push_back(k);
  EXPECT_EQ(read, marks);
  EXPECT_NEAR(MeasureHand(line).DitMs, (20 + 60 + 60) / 3.0, 1e-9);
}

const course::CharTable& German() {
  static const DataDir dir{std::filesystem::path(VELU_SOURCE_DATA)};
  static const course::CharTable table =
      course::ReadCharFile(dir, "Deu.txt", CodePage::Cp1252, true).Chars;
  return table;
}

// The patterns and word spaces of a line as the figures read it.
std::vector<std::string> PatternsRead(const KeyedLine& line) {
  const std::vector<ElementKind> kinds = ClassifyLine(line);
  std::vector<std::string> out(1);
  for (const ElementKind k : kinds) {
    if (k == ElementKind::Dit) out.back() += '.';
    if (k == ElementKind::Dah) out.back() += '-';
    if (k == ElementKind::LetterGap) out.emplace_back();
    if (k == ElementKind::WordGap) {
      out.emplace_back(" ");
      out.emplace_back();
    }
  }
  out.emplace_back(" ");
  return out;
}

TEST(ClassifyLine, ReadsAnUnevenHandAsTheDecoderDoes) {
  const std::string text = "cq cq de dk0vlu dk0vlu pse k";
  const course::CharTable& t = German();
  std::vector<std::string> patterns;
  for (const char c : text)
    patterns.push_back(c == ' ' ? std::string() : t.CodeList[course::PosIn(c, t.CharList)]);
  struct Case {
    double Wpm;
    double Sigma;
    double LetterGapMs = 0;  // wide spacing when given
    double WordGapMs = 0;
  };
  for (const Case c :
       {Case{5, 0.20}, Case{12, 0.15}, Case{20, 0.15}, Case{30, 0.20}, Case{20, 0.15, 654, 1525}}) {
    SCOPED_TRACE(std::to_string(c.Wpm) + " wpm, sigma " + std::to_string(c.Sigma));
    std::mt19937 random(7);
    std::normal_distribution<double> n(0, 1);
    KeyedLine line =
        Keyed(patterns, 1200 / c.Wpm, {.LetterGapMs = c.LetterGapMs, .WordGapMs = c.WordGapMs});
    for (KeyedElement& e : line) e.Ms *= 1 + c.Sigma * n(random);
    // The decoder has heard the hand for a line before. Reading again may take back items of
    // that line and give them anew, so the line is kept as the window keeps it.
    Decoder d(t, c.Wpm);
    std::vector<Decoded> shown;
    std::size_t secondLine = 0;  // its first item in shown
    for (int round = 0; round < 2; ++round) {
      d.Take().ApplyTo(shown);
      secondLine = shown.size();
      for (const KeyedElement& e : line) e.Mark ? d.Mark(e.Ms) : d.Space(e.Ms);
      d.Space(c.WordGapMs > 0 ? c.WordGapMs : 8400 / c.Wpm);
    }
    d.Flush();
    d.Take().ApplyTo(shown);
    std::vector<std::string> decoded;
    for (std::size_t i = secondLine; i < shown.size(); ++i)
      decoded.push_back(shown[i].Ch == ' ' ? " " : shown[i].Pattern);
    if (decoded.empty() || decoded.back() != " ") decoded.emplace_back(" ");
    EXPECT_EQ(PatternsRead(line), decoded);
  }
}

}  // namespace
}  // namespace velu::sending
