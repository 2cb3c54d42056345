/*
 * Checks the arithmetic from a requested latency to audio settings: the choice in milliseconds
 * from arguments or environment, the period in frames, the server buffer in milliseconds and the
 * steps up of slack and latency. Each test walks a table under a trace label, so a failing row is
 * named. Mind the units: the choice is in milliseconds, while the later functions take latency and
 * slack in microseconds.
 */
#include "sound/latency.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace velu {
namespace {

// A usable option decides alone: the environment is not even checked then, so "viel" beside an
// option of 9 gives 9. A refused value throws instead of counting as no choice, which is what
// nullopt stands for.
TEST(LatencyMsChoice, OptionOverEnvironmentAndUnusableValuesRefused) {
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    const char* Env;
    std::optional<int> Ms;          // nullopt without Refused: no choice
    const char* Refused = nullptr;  // what the message names as the value's source
  };
  const char* const kOption = "--latency-ms";
  const char* const kVariable = "VELU_LATENCY_MS";
  const Case cases[] = {
      {"nothing given", {"velu-mtk"}, nullptr, std::nullopt},
      {"environment", {"velu-mtk"}, "12", 12},
      {"option", {"velu-mtk", "--latency-ms", "20"}, nullptr, 20},
      {"option with =", {"velu-mtk", "--latency-ms=7"}, nullptr, 7},
      {"option over environment", {"velu-mtk", "--latency-ms", "30"}, "12", 30},
      {"the last option counts",
       {"velu-mtk", "--latency-ms=30", "--latency-ms", "40"},
       nullptr,
       40},
      {"other options left alone",
       {"velu-mtk", "--audio", "sdl", "--data-dir", "x"},
       nullptr,
       std::nullopt},
      {"smallest", {"velu-mtk", "--latency-ms", "3"}, nullptr, 3},
      {"largest", {"velu-mtk", "--latency-ms", "250"}, nullptr, 250},
      {"below the smallest", {"velu-mtk", "--latency-ms", "2"}, nullptr, std::nullopt, kOption},
      {"above the largest", {"velu-mtk", "--latency-ms", "251"}, nullptr, std::nullopt, kOption},
      {"not a number", {"velu-mtk", "--latency-ms", "zehn"}, nullptr, std::nullopt, kOption},
      {"a fraction", {"velu-mtk", "--latency-ms", "9.5"}, nullptr, std::nullopt, kOption},
      {"negative", {"velu-mtk", "--latency-ms=-9"}, nullptr, std::nullopt, kOption},
      {"empty", {"velu-mtk", "--latency-ms="}, nullptr, std::nullopt, kOption},
      {"value missing", {"velu-mtk", "--latency-ms"}, nullptr, std::nullopt, kOption},
      {"bad environment", {"velu-mtk"}, "viel", std::nullopt, kVariable},
      {"bad environment, good option", {"velu-mtk", "--latency-ms", "9"}, "viel", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Ms is not looked at in a refused row. ADD_FAILURE is reached only if the call returns, and
    // it does not throw, so the catch sees just the refusal.
    if (c.Refused) {
      try {
        LatencyMsChoice(c.Args, c.Env);
        ADD_FAILURE() << "accepted";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.Refused), std::string::npos) << e.what();
      }
    } else {
      EXPECT_EQ(LatencyMsChoice(c.Args, c.Env), c.Ms);
    }
  }
}

// At 7'800 us 5.8 ms remain, just short of the 5.805 ms of 64 frames, so 32 it is; 7'900 reaches
// 64. The result is held between 32, even where 3'000 leaves only 1 ms, and 256.
TEST(PeriodFramesFor, LargestMultipleOf32ThatLeavesTwoMsOfTheLatency) {
  struct Case {
    int LatencyUs;
    int Frames;
  };
  // 32 frames are 2.9 ms, 96 frames 8.7 ms, 128 frames 11.6 ms, 256 frames 23.2 ms.
  const Case cases[] = {
      {3'000, 32},  {7'800, 32},   {7'900, 64},   {10'700, 64},  {10'800, 96},  {11'000, 96},
      {13'600, 96}, {13'700, 128}, {19'500, 192}, {25'200, 224}, {25'300, 256}, {250'000, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.LatencyUs);
    EXPECT_EQ(PeriodFramesFor(c.LatencyUs), c.Frames);
  }
}

// The period (32 frames are 2.9 ms) and the slack, rounded up to whole ms.
TEST(ServerBufferMsFor, ThePeriodAndTheSlackRoundedUp) {
  struct Case {
    int Frames;
    int SlackUs;
    int Ms;
  };
  const Case cases[] = {
      {32, kServerSlackUs, 12}, {32, 0, 3}, {96, 0, 9}, {32, 13'500, 17}, {256, 40'000, 64},
  };
  for (const Case& c : cases) {
    // Packs both inputs into one label: 32 frames and 13'500 us read 32013500.
    SCOPED_TRACE(c.Frames * 1'000'000 + c.SlackUs);
    EXPECT_EQ(ServerBufferMsFor(c.Frames, c.SlackUs), c.Ms);
  }
}

// Half of 4'000 is only 2'000, so the minimum step gives 7'000. 30'000 would reach 45'000 and
// stops at 40'000, where further steps change nothing.
TEST(SteppedServerSlackUs, HalfAsMuchAgainAtLeastThreeMsUpToTheLargest) {
  const std::pair<int, int> cases[] = {
      {0, 3'000}, {4'000, 7'000}, {kServerSlackUs, 13'500}, {30'000, 40'000}, {40'000, 40'000},
  };
  for (const auto& [slackUs, steppedUs] : cases) {
    SCOPED_TRACE(slackUs);
    EXPECT_EQ(SteppedServerSlackUs(slackUs), steppedUs);
  }
}

// Up to 6'000 the 3'000 minimum is at least as large as half. 200'000 would become 300'000 and is
// held at 250'000, the largest latency the option accepts.
TEST(SteppedLatencyUs, HalfAsMuchAgainAtLeastThreeMsUpToTheLargest) {
  struct Case {
    int LatencyUs;
    int SteppedUs;
  };
  const Case cases[] = {
      {3'000, 6'000},   {6'000, 9'000},     {9'000, 13'500},
      {13'500, 20'250}, {200'000, 250'000}, {250'000, 250'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.LatencyUs);
    EXPECT_EQ(SteppedLatencyUs(c.LatencyUs), c.SteppedUs);
  }
}

}  // namespace
}  // namespace velu
