/*
 * Checks how patterns of dits and dahs become timed segments and then samples. A pattern or a
 * whole line is turned into a Schedule of marks and spaces, Jitter may change the segment lengths,
 * and RenderSchedule or a Keyer makes sound of the result. The tests compare an unjittered
 * schedule with the plain character signal, measure the deviations of a long jittered line, and
 * look in the keyed samples for the place where marks begin and end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "band/keyer.h"
#include "band/schedule.h"
#include "sound/elements.h"
#include "sound/signal.h"

namespace velu::band {
namespace {

// The 4 in the input comes back as a literal in the ramp length of the Keyer test, so the two have
// to change together.
sound::Elements ElementsAt(int speed, int tonePeriod, bool square) {
  sound::Elements E;
  sound::MakeElements(E, sound::ElementInput{speed, 30, 4, 1, false}, tonePeriod, 0, square);
  return E;
}

TEST(RenderSchedule, WithoutFistIsTheCharactersSignal) {
  struct Case {
    const char* Pattern;
    int Speed;
    int TonePeriod;
    bool Square;
  };
  const Case cases[] = {
      {.Pattern = ".", .Speed = 60, .TonePeriod = 18, .Square = false},
      {.Pattern = "-.-.", .Speed = 60, .TonePeriod = 23, .Square = true},
      {.Pattern = "..--..", .Speed = 150, .TonePeriod = 7, .Square = false},
      {.Pattern = "-----", .Speed = 25, .TonePeriod = 32, .Square = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pattern);
    const sound::Elements E = ElementsAt(c.Speed, c.TonePeriod, c.Square);
    sound::Signal S;
    sound::MakeSignal(S, E, c.Pattern);
    // Only the first SignalLen bytes of SignalBuf belong to the character, so the comparison is
    // cut there.
    const std::vector<std::uint8_t> want(S.SignalBuf.begin(), S.SignalBuf.begin() + S.SignalLen);
    EXPECT_EQ(RenderSchedule(ScheduleOf(c.Pattern, E), E, c.TonePeriod), want);
  }
}

TEST(PatternLine, SpellsTheTextWithTheGivenPatterns) {
  auto patternOf = [](char c) -> std::string {
    switch (c) {
      case 'c':
        return "-.-.";
      case 'q':
        return "--.-";
      case 'k':
        return "-.-";
    }
    return "";
  };
  EXPECT_EQ(PatternLine("cq", patternOf), "-.-. --.-");
  // Extra spaces at the front, between words and at the end leave no trace. The x has an empty
  // pattern, so its word vanishes together with its separator instead of leaving two slashes in a
  // row.
  EXPECT_EQ(PatternLine("  cq  cq x k ", patternOf), "-.-. --.- / -.-. --.- / -.-");
  EXPECT_EQ(PatternLine("xyz", patternOf), "");
}

// A long line of characters, the material the fist is measured on.
Schedule LongLine(const sound::Elements& E) {
  std::string line;
  for (int i = 0; i < 60; ++i) line += "-.-. --.- / -.. . / .-.. ..--- ...-- / ";
  return LineSchedule(line, E);
}

TEST(Jitter, DeviatesByTheSetShareOfADit) {
  const sound::Elements E = ElementsAt(60, 18, false);
  const Schedule clean = LongLine(E);
  for (const int pct : {5, 10, 25}) {
    SCOPED_TRACE(pct);
    BandRng rng(42, 5);
    const Schedule s = Jitter(clean, Fist{pct, false}, E.DitLen, rng);
    // Jitter changes lengths but neither adds nor drops segments; the loop relies on this to pair
    // s[i] with clean[i].
    ASSERT_EQ(s.size(), clean.size());
    double sum = 0, sum2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      ASSERT_EQ(s[i].Mark, clean[i].Mark);
      const double d = s[i].Samples - clean[i].Samples;
      sum += d;
      sum2 += d * d;
    }
    const double n = static_cast<double>(s.size());
    const double sigma = std::sqrt(sum2 / n - (sum / n) * (sum / n));
    // The set percentage is the standard deviation as a share of a dit, for dahs and spaces too:
    // 10 percent of a 600 sample dit would be 60 samples. The 60 repeats in LongLine give 1560
    // marks, enough to hold the estimate within a tenth.
    const double want = pct / 100.0 * E.DitLen;
    EXPECT_NEAR(sigma, want, 0.1 * want);
    EXPECT_NEAR(sum / n, 0.0, 0.1 * want);
  }
}

TEST(Jitter, BugKeysDitsItselfAndLengthensTheDahs) {
  const sound::Elements E = ElementsAt(60, 18, false);
  const Schedule clean = LongLine(E);
  BandRng rng(3, 5);
  const Schedule s = Jitter(clean, Fist{10, true}, E.DitLen, rng);
  double dahs = 0;
  int dahCount = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool ditMark = clean[i].Mark && !clean[i].Dah;
    // A space of exactly one dit after a dit lies inside a character. The longer gaps between
    // characters and words are left out, since they are still keyed by hand and may vary.
    const bool spaceInDit = !clean[i].Mark && i > 0 && clean[i - 1].Mark && !clean[i - 1].Dah &&
                            clean[i].Samples == E.DitLen;
    if (ditMark || spaceInDit) {
      EXPECT_EQ(s[i].Samples, clean[i].Samples) << i;
    }
    if (clean[i].Mark && clean[i].Dah) {
      dahs += s[i].Samples;
      ++dahCount;
    }
  }
  // Single dahs still scatter, so only their mean is held to the stretched length.
  EXPECT_NEAR(dahs / dahCount, kBugDahStretch * E.DahLen, 0.02 * E.DahLen);
}

TEST(Keyer, MarksStartOnTheirSampleAndEndWithinHalfAPeriod) {
  struct Case {
    int TonePeriod;
    double Rate;
  };
  const Case cases[] = {{.TonePeriod = 9, .Rate = 1.0},
                        {.TonePeriod = 18, .Rate = 1.0},
                        {.TonePeriod = 31, .Rate = 1.0},
                        {.TonePeriod = 18, .Rate = 0.93},
                        {.TonePeriod = 12, .Rate = 1.08}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.TonePeriod << " at " << c.Rate);
    const sound::Elements E = ElementsAt(100, c.TonePeriod, false);
    BandRng rng(11, 5);
    const Schedule s =
        Jitter(LineSchedule("-.-. --.- / .-.. ..---", E), Fist{30, false}, E.DitLen, rng);
    // Segment lengths count output samples whatever the rate, so the buffer is as long as the
    // schedule and the keyer must be idle once it is full.
    std::vector<float> x(static_cast<std::size_t>(LengthOf(s)), 0.0f);
    Keyer keyer(E, c.TonePeriod, c.Rate);
    keyer.Send(s);
    EXPECT_EQ(keyer.Render(x.data(), x.size(), 1.0f), x.size());
    EXPECT_TRUE(keyer.Idle());
    auto sounds = [&x](long long i) { return std::abs(x[i]) >= 0.5f; };
    // Half a tone period and the element's closing ramp, in output samples.
    const long long halfPeriod = std::lround(c.TonePeriod / 2.0 / c.Rate) + 1;
    // At period 18 and rate 1.0 the half period is 9 + 1 = 10 samples and the ramp 44; at rate
    // 0.93 they are 11 and 47.
    const long long ramp = std::lround(4 * 11025 / 1000.0 / c.Rate);
    long long at = 0;
    long long quietFrom = 0;  // where the space before the mark may begin
    for (const Segment& seg : s) {
      if (seg.Mark) {
        for (long long i = quietFrom; i < at; ++i) ASSERT_FALSE(sounds(i)) << "before " << at;
        long long first = -1, last = -1;
        // A mark may ring on for half a period past its end, but the last one has to stop within
        // the buffer.
        const long long end = std::min<long long>(at + seg.Samples + halfPeriod, x.size());
        for (long long i = at; i < end; ++i)
          if (sounds(i)) {
            if (first < 0) first = i;
            last = i;
          }
        // A mark that was not heard leaves first at -1 and fails here.
        EXPECT_GE(first, at);
        EXPECT_LE(first, at + 3) << "mark at " << at;
        EXPECT_GE(last, at + seg.Samples - halfPeriod - ramp) << "mark at " << at;
        // Silence is demanded from here up to the start of the next mark, so a tail that rings too
        // long is caught in the next round or by the loop after the last one.
        quietFrom = end;
      }
      at += seg.Samples;
    }
    for (long long i = quietFrom; i < static_cast<long long>(x.size()); ++i)
      ASSERT_FALSE(sounds(i));
  }
}

}  // namespace
}  // namespace velu::band
