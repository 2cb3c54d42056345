// The decoder reads tables of marks and spaces as a hand keys them: at several speeds, spaced
// wide, with prosigns and patterns no table holds, across a change of speed and after long
// pauses; and every pattern of the shipped character files comes back as its character.

#include "sending/decoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "charset/langfiles.h"
#include "course/coursefiles.h"
#include "files/codepage.h"
#include "files/datadir.h"

namespace velu::sending {
namespace {

const DataDir& Shipped() {
  static const DataDir dir{std::filesystem::path(VELU_SOURCE_DATA)};
  return dir;
}

const course::CharTable& German() {
  static const course::CharTable table =
      course::ReadCharFile(Shipped(), "Deu.txt", CodePage::Cp1252, true).Chars;
  return table;
}

// How a hand spaces its keying [ms]: marks and the gaps inside characters at DitMs.
struct Hand {
  double DitMs = 60;
  double LetterGapMs = 180;
  double WordGapMs = 420;
  double DahMs = 0;  // three dits when 0
};

Hand AtWpm(double wpm) { return {1200 / wpm, 3600 / wpm, 8400 / wpm}; }

// The line as the window shows it, brought up to date after every space.
struct ShownLine {
  std::vector<Decoded> Items;
  std::size_t Withdrawn = 0;  // items taken back
  void Update(Decoder& d) {
    const DecodedUpdate u = d.Take();
    Withdrawn += u.Withdrawn;
    u.ApplyTo(Items);
  }
};

// Feeds the decoder a keying written as patterns: " " is a letter gap, " / " a word gap. The
// last character ends with a word gap. The marks come from a straight key, or as the keyer's
// elements.
void Key(Decoder& d, const std::string& patterns, const Hand& h, bool keyer = false,
         ShownLine* shown = nullptr) {
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const char c = patterns[i];
    if (c != '.' && c != '-') continue;
    const double markMs = c != '-' ? h.DitMs : h.DahMs > 0 ? h.DahMs : 3 * h.DitMs;
    keyer ? d.Element(c == '-', markMs) : d.Mark(markMs);
    const char next = i + 1 < patterns.size() ? patterns[i + 1] : '/';
    if (next == '.' || next == '-') {
      d.Space(h.DitMs);
    } else {
      const bool word = i + 2 >= patterns.size() || patterns.substr(i + 1, 3) == " / ";
      d.Space(word ? h.WordGapMs : h.LetterGapMs);
    }
    if (shown) shown->Update(d);
  }
}

// The patterns of a text (code-page bytes) in the notation Key reads.
std::string PatternsOf(const std::string& text, const course::CharTable& t = German()) {
  std::string out;
  for (const char c : text) {
    if (!out.empty()) out += c == ' ' ? " /" : " ";
    if (c != ' ') out += t.CodeList[course::PosIn(c, t.CharList)];
  }
  return out;
}

std::string Read(Decoder& d) { return DecodedText(d.Take().Items); }

TEST(Decoder, ReadsTablesOfMarksAndSpaces) {
  struct Case {
    const char* Name;
    std::string Keyed;  // patterns, as Key reads them
    Hand H;
    double StartWpm;
    std::string Read;
    bool WarmUp = false;  // the hand keys a first line, not checked, before Keyed
  };
  const std::string cq = PatternsOf("cq cq de dk0vlu dk0vlu pse k");
  const std::string cqRead = "cq cq de dk0vlu dk0vlu pse k ";
  const Case cases[] = {
      {"at the speed expected", cq, AtWpm(12), 12, cqRead},
      {"faster than expected", cq, AtWpm(20), 12, cqRead},
      {"far faster than expected", cq, AtWpm(40), 12, cqRead, true},
      {"far slower than expected", cq, AtWpm(6), 20, cqRead, true},
      {"letters spaced wide (20 wpm letters, 10 wpm text)", cq, {60, 654, 1525}, 20, cqRead, true},
      {"the prosigns in their notation", PatternsOf("\xA7 cq = qrl? @ 73 + \\ $ * k"), AtWpm(15),
       15, "<KA> cq = qrl? <AS> 73 + <BK> <SK> <IRR> k "},
      {"a pattern no character has", PatternsOf("ab") + " / ...---... / " + PatternsOf("cd"),
       AtWpm(15), 15, "ab ...---... cd "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Decoder d(German(), c.StartWpm);
    if (c.WarmUp) {
      Key(d, PatternsOf("vvv cq cq de dk0vlu"), c.H);
      d.Take();
    }
    Key(d, c.Keyed, c.H);
    EXPECT_EQ(Read(d), c.Read);
  }
}

TEST(Decoder, ADahOfFourDitsIsStillADah) {
  Decoder d(German(), 20);
  // The hand's ratio is the decoder's: the threshold lies between its own dits and dahs.
  const std::string c = "-.-.";
  for (int n = 0; n < 3; ++n) {
    for (std::size_t i = 0; i < c.size(); ++i) {
      d.Mark(c[i] == '-' ? 240 : 60);
      d.Space(i + 1 < c.size() ? 60 : 180);
    }
  }
  d.Flush();
  EXPECT_EQ(Read(d), "ccc");
}

TEST(Decoder, MendsAMarkNearTheThresholdWhenTheTableLacksThePattern) {
  Decoder d(German(), 20);  // 60 and 180 ms; the threshold lies near 95 ms
  Key(d, PatternsOf("cq de"), AtWpm(20));
  const auto zero = [&](double third) {
    for (int i = 0; i < 5; ++i) {
      d.Mark(i == 2 ? third : 180);
      d.Space(i < 4 ? 60 : 420);
    }
  };
  zero(100);  // "--.--" is no character; "-----" is one mark away, near the threshold
  zero(60);   // a plain dit is no slip of the hand: the pattern shows as it was keyed
  EXPECT_EQ(Read(d), "cq de 0 --.-- ");
}

TEST(Decoder, FollowsASpeedChangeInsideAText) {
  struct Case {
    double From, To;      // [wpm]
    const char* ReadEnd;  // what is read right at least
  };
  const char* afterOneWord = "ist peter peter es tnx fer anruf ";
  for (const Case c : {Case{15, 25, afterOneWord}, Case{25, 15, afterOneWord},
                       Case{12, 30, "peter peter es tnx fer anruf "}}) {
    SCOPED_TRACE(std::to_string(c.From) + " -> " + std::to_string(c.To));
    Decoder d(German(), c.From);
    Key(d, PatternsOf("qth ist hamburg hamburg"), AtWpm(c.From));
    EXPECT_EQ(Read(d), "qth ist hamburg hamburg ");
    Key(d, PatternsOf("name ist peter peter es tnx fer anruf"), AtWpm(c.To));
    const std::string after = Read(d);
    // The word where the speed changes may go wrong; the rest is read.
    EXPECT_TRUE(after.ends_with(c.ReadEnd)) << after;
    EXPECT_NEAR(d.Wpm(), c.To, c.To * 0.1);
  }
}

TEST(Decoder, ReadsTheFirstWordAfterASpeedUp) {
  // At the new speed a letter gap a little short falls below the old speed's threshold, so the
  // first characters run together ("ts" would read "b", "es" "h"); their own marks show the new
  // speed.
  const Hand fast{48, 130, 336};  // 25 wpm, letter gaps 10 % short
  for (const char* text : {"ts 590 es", "es yagi 3 ele", "erst nach dem"}) {
    SCOPED_TRACE(text);
    Decoder d(German(), 15);
    Key(d, PatternsOf("qth ist hamburg hamburg"), AtWpm(15));
    Read(d);
    Key(d, PatternsOf(text), fast);
    EXPECT_EQ(Read(d), std::string(text) + " ");
  }
}

TEST(Decoder, ReadsTheFirstWordAgainOnceTheNewSpeedIsKnown) {
  // At 25 wpm after 15, dahs a little short fall below the old speed's threshold and read as
  // dits, letter gaps a little short as gaps inside a character. Once the marks that follow
  // have shown the new speed, what was read at the old one is read again, and the line the
  // window shows takes back what it showed of it.
  // Letter gaps long and word gaps short: until the new reading starts from the stretch's own
  // dits, the word gaps stay below the threshold ("rigistft817esantistdipol").
  const Hand shortDahs{48, 140, 330, 125};
  const Hand shortGaps{48, 130, 336, 130};
  const Hand closeGaps{48, 173, 240, 144};
  struct Case {
    const char* Text;
    Hand H;
  };
  for (const Case c :
       {Case{"mobil mit 50 w", shortGaps}, Case{"mobil mit 50 w", shortDahs},
        Case{"das erste tor", shortDahs}, Case{"acht euro ein kajak", shortDahs},
        Case{"ts 590 es 100 w", shortDahs}, Case{"rig ist ft 817 es ant ist dipol", closeGaps}}) {
    SCOPED_TRACE(c.Text);
    Decoder d(German(), 15);
    ShownLine line;
    Key(d, PatternsOf("qth ist hamburg hamburg"), AtWpm(15), false, &line);
    Key(d, PatternsOf(c.Text), c.H, false, &line);
    EXPECT_EQ(DecodedText(line.Items), "qth ist hamburg hamburg " + std::string(c.Text) + " ");
    EXPECT_GT(line.Withdrawn, 0u) << "the first word was read right at once";
  }
}

TEST(Decoder, MeasuresTheGapsAgainWhenItReadsAgain) {
  // An uneven hand at 25 wpm after 15 (its marks and spaces spread by 15 %). Its gaps were
  // first measured in the old, longer dit and seemed short; read again with those measures, a
  // letter gap a little long becomes a word space ("das erste t or", "es yagi 3 el e").
  struct Case {
    const char* Text;
    std::vector<double> Keyed;  // [ms] mark, space, mark, ...; the last a word gap
  };
  const Case cases[] = {
      {"das erste tor",
       {113, 52,  44,  58,  54,  141, 27,  48,  140, 189, 45, 50, 49,  54,  37,  402,
        52,  138, 44,  60,  152, 36,  57,  172, 42,  37,  51, 52, 39,  131, 180, 111,
        48,  273, 171, 194, 145, 35,  147, 53,  134, 134, 23, 41, 118, 55,  47,  344}},
      {"es yagi 3 ele",
       {59,  170, 40,  43,  50,  57,  44, 316, 137, 45, 28, 57,  147, 45,  110, 148, 45, 57,
        148, 167, 144, 32,  175, 57,  51, 159, 40,  50, 41, 351, 53,  54,  53,  38,  47, 56,
        144, 45,  178, 312, 43,  138, 48, 53,  109, 49, 53, 60,  51,  206, 35,  320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    Decoder d(German(), 15);
    ShownLine line;
    Key(d, PatternsOf("qth ist hamburg hamburg"), AtWpm(15), false, &line);
    for (std::size_t i = 0; i < c.Keyed.size(); ++i) {
      if (i % 2 == 0) {
        d.Mark(c.Keyed[i]);
        continue;
      }
      d.Space(c.Keyed[i]);
      line.Update(d);
    }
    EXPECT_EQ(DecodedText(line.Items), "qth ist hamburg hamburg " + std::string(c.Text) + " ");
  }
}

TEST(Decoder, IgnoresAVeryLongFirstPause) {
  Decoder d(German(), 12);
  d.Silence(30000);
  d.Space(60000);
  EXPECT_EQ(Read(d), "");
  Key(d, PatternsOf("cq de dk0vlu"), AtWpm(12));
  EXPECT_EQ(Read(d), "cq de dk0vlu ");
}

TEST(Decoder, ALongPauseBetweenWordsIsOneWordSpace) {
  Decoder d(German(), 15);
  Key(d, PatternsOf("cq de"), AtWpm(15));
  d.Silence(1000);
  d.Silence(5000);
  EXPECT_EQ(Read(d), "cq de ");
  // The pause that ended the last word is long, and the hand is as before.
  Decoder e(German(), 15);
  const Hand h = AtWpm(15);
  Key(e, PatternsOf("cq de"), h);
  for (int i = 0; i < 5; ++i) {
    e.Mark(h.DitMs);  // "e e e e e", each followed by a pause to think
    e.Space(20000);
  }
  Key(e, PatternsOf("dk0vlu dk0vlu"), h);
  EXPECT_EQ(Read(e), "cq de e e e e e dk0vlu dk0vlu ");
}

TEST(Decoder, ShowsEachCharacterWhenItsLetterGapIsReached) {
  Decoder d(German(), 20);  // dit 60 ms
  const std::string c = "-.-.";
  for (std::size_t i = 0; i < c.size(); ++i) {
    d.Mark(c[i] == '-' ? 180 : 60);
    d.Silence(30);
    d.Silence(60);
    EXPECT_EQ(Read(d), "");
    if (i + 1 < c.size()) d.Space(60);
  }
  d.Silence(150);
  EXPECT_EQ(Read(d), "c");
  d.Space(180);
  d.Mark(180);
  d.Silence(150);
  EXPECT_EQ(Read(d), "t");
  d.Silence(300);
  EXPECT_EQ(Read(d), " ");
  d.Silence(3000);
  d.Space(3000);
  EXPECT_EQ(Read(d), "") << "one word space for one pause";
  d.Mark(60);
  d.Flush();
  EXPECT_EQ(Read(d), "e");
}

TEST(Decoder, ReadsTheKeyersElementsAsTheyAre) {
  Decoder d(German(), 12);
  // At 40 wpm from a 12 wpm start, with a ratio of 2: the keyer says what each element is.
  for (const char* p : {"-.-.", "--.-"}) {
    for (const char* c = p; *c; ++c) {
      d.Element(*c == '-', *c == '-' ? 60 : 30);
      d.Space(c[1] ? 30 : 90);
    }
  }
  d.Flush();
  EXPECT_EQ(Read(d), "cq");
  EXPECT_NEAR(d.Wpm(), 40, 1);
}

// Every character of each shipped language is read back from its own pattern, alone and
// within a line of all the others.
TEST(Decoder, ReadsEveryPatternOfTheShippedLanguages) {
  const charset::LangList list = charset::ReadLangList(Shipped()).value();
  ASSERT_EQ(list.Names.size(), 4u);
  for (int i = 0; i < static_cast<int>(list.Names.size()); ++i) {
    const CodePage cp = CodePageForLanguage(i);
    const std::string file = charset::CharFileName(list.Names[i], cp);
    SCOPED_TRACE(file);
    const course::CharTable t = course::ReadCharFile(Shipped(), file, cp, true).Chars;
    std::map<std::string, char> first;
    for (std::size_t k = 1; k <= t.CharList.size(); ++k)
      first.emplace(t.CodeList[k], t.CharList[k - 1]);
    ASSERT_EQ(first.size(), t.CharList.size()) << "two characters share a pattern";
    for (const bool keyer : {false, true}) {
      SCOPED_TRACE(keyer ? "keyer" : "straight key");
      Decoder d(t, 18);
      std::string expected;
      for (const char c : t.CharList) {
        const std::string one(1, c);
        Key(d, PatternsOf(one, t), AtWpm(18), keyer);
        expected += one + " ";
      }
      Key(d, PatternsOf(t.CharList, t), AtWpm(18), keyer);
      expected += t.CharList + " ";
      std::string got;
      for (const Decoded& item : d.Take().Items) got += item.Ch != 0 ? item.Ch : '?';
      EXPECT_EQ(CodePageToUtf8(got, cp), CodePageToUtf8(expected, cp));
    }
  }
}

}  // namespace
}  // namespace velu::sending
