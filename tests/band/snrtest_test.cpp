#include "band/snrtest.h"

#include <gtest/gtest.h>

#include <vector>

namespace velu::band {
namespace {

// The whole test from its first round, the learner going on after each: 15 rounds, +9 dB down to
// -5 dB, each logged, and the last one ends the test with the curve.
TEST(SnrTest, RunsFromPlusNineDownToMinusFiveInSteps) {
  std::vector<int> rounds;
  int db = kSnrFirstDb;
  for (int guard = 0; guard < 100; ++guard) {
    rounds.push_back(db);
    const SnrStep done = NextSnrStep(db, SnrEvent::RoundDone);
    ASSERT_TRUE(done.LogRound);
    if (done.EndTest) {
      EXPECT_TRUE(done.ShowCurve);
      EXPECT_FALSE(done.AskNext);
      break;
    }
    ASSERT_TRUE(done.AskNext);
    const SnrStep on = NextSnrStep(db, SnrEvent::LearnerGoesOn);
    ASSERT_TRUE(on.StartRound);
    EXPECT_EQ(on.NextSnrDb, done.NextSnrDb);
    db = on.NextSnrDb;
  }
  ASSERT_EQ(rounds.size(), static_cast<std::size_t>(kSnrRounds));
  EXPECT_EQ(rounds.size(), 15u);
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    EXPECT_EQ(rounds[i], 9 - static_cast<int>(i));
    EXPECT_EQ(SnrRoundNumber(rounds[i]), static_cast<int>(i) + 1);
  }
}

TEST(SnrTest, StepsAfterEachEvent) {
  struct Case {
    const char* Name;
    int SnrDb;
    SnrEvent Event;
    SnrStep Step;
  } const cases[] = {
      {"a round done asks for the next",
       9,
       SnrEvent::RoundDone,
       {.LogRound = true, .AskNext = true, .NextSnrDb = 8}},
      {"through 0 dB",
       0,
       SnrEvent::RoundDone,
       {.LogRound = true, .AskNext = true, .NextSnrDb = -1}},
      {"the last round ends the test",
       -5,
       SnrEvent::RoundDone,
       {.LogRound = true, .EndTest = true, .ShowCurve = true}},
      {"going on starts the next",
       4,
       SnrEvent::LearnerGoesOn,
       {.StartRound = true, .NextSnrDb = 3}},
      {"stopping after a round shows the curve",
       6,
       SnrEvent::LearnerStops,
       {.EndTest = true, .ShowCurve = true}},
      // A round cut short is no measurement: nothing logged, the test over without its curve.
      {"a round abandoned", 9, SnrEvent::RoundAbandoned, {.EndTest = true}},
      {"the last round abandoned", -5, SnrEvent::RoundAbandoned, {.EndTest = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(NextSnrStep(c.SnrDb, c.Event), c.Step);
  }
}

// A round hears noise alone at its SNR, whatever else the learner has chosen.
TEST(SnrTest, RoundConditionsAreNoiseAlone) {
  const Conditions c = SnrRoundConditions(-3, 77);
  EXPECT_TRUE(c.Noise);
  EXPECT_EQ(c.SnrDb, -3);
  EXPECT_EQ(c.Seed, 77u);
  EXPECT_FALSE(c.Qsb || c.Qrm || c.Qrn || c.FistSet.On());
}

TEST(SnrTest, RefusesWithoutTypedCopyFirst) {
  struct Case {
    SnrStartInput In;
    bool Refused;
    const char* Names;  // a word the refusal contains
  } const cases[] = {
      {{.TypedCopy = true, .Idle = true, .Writing = true}, false, ""},
      {{.TypedCopy = false, .Idle = false, .Writing = false}, true, "Mitschreiben am Rechner"},
      {{.TypedCopy = true, .Idle = false, .Writing = true}, true, "keine Übung"},
      {{.TypedCopy = true, .Idle = true, .Writing = false}, true, "Übung 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Names);
    const char* why = SnrStartRefusal(c.In);
    EXPECT_EQ(why != nullptr, c.Refused);
    if (why) EXPECT_NE(std::string(why).find(c.Names), std::string::npos);
  }
}

TEST(SnrTest, NamesTheSnrWithItsSign) {
  EXPECT_EQ(SnrText(9), "+9 dB");
  EXPECT_EQ(SnrText(0), "0 dB");
  EXPECT_EQ(SnrText(-5), "\u22125 dB");
}

}  // namespace
}  // namespace velu::band
