// The sound stream on virtual time: a device that asks for one period at a time at given clock
// times, writes at given times, and the stream it renders, to the sample.
#include "sound/stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/latency.h"
#include "sound/pcm.h"

namespace velu::sound {
namespace {

// A tone of n samples whose bytes are never the silence value.
Pcm8 Tone(std::size_t n, std::uint8_t from = 1) {
  Pcm8 t(n);
  for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<std::uint8_t>(from + i % 120);
  return t;
}

// The clock time [us] of stream sample n of a device that asks exactly on time from 0 on.
std::int64_t UsOf(double samples) { return std::llround(samples / kSamplesPerUs); }

struct Report {
  StreamReport R;
  std::int64_t FirstSample;  // of the request that brought it
};

// The device side: requests of one period each, on time unless told otherwise; the stream
// rendered is kept whole.
class Rig {
 public:
  Rig(int latencyUs, int periodFrames, bool sleeper = true, std::int64_t serverBufferUs = 0)
      : S(latencyUs), Period(periodFrames) {
    S.Opened({periodFrames, sleeper, true, serverBufferUs});
  }

  // One request at the clock time nowUs; returns how long the stream holds the device back.
  std::int64_t Request(std::int64_t nowUs) {
    const std::int64_t held = S.Begin(Period, nowUs);
    const std::int64_t first = static_cast<std::int64_t>(Out.size());
    Out.resize(Out.size() + static_cast<std::size_t>(Period));
    S.Render(Out.data() + first, Period);
    StreamReport r;
    while (S.Reports.Pop(r)) Reports.push_back({r, first});
    ++Requests;
    return held;
  }
  // Requests on time, each at the clock time of its first sample plus lateUs, up to untilUs.
  void RunUntil(std::int64_t untilUs, std::int64_t lateUs = 0) {
    while (NextUs() + lateUs <= untilUs) Request(NextUs() + lateUs);
  }
  std::int64_t NextUs() const { return OriginUs + UsOf(static_cast<double>(Requests) * Period); }
  // Past the device's settling, so the mapping holds still.
  void Settle() { RunUntil(200'000); }

  void Write(const Pcm8& tone, std::int64_t writeUs, bool prompt = false) {
    Pcm8 b = tone;
    S.Schedule(b, writeUs, prompt, ++Generation);
  }
  // Where the first tone at or after sample from starts, or -1.
  std::int64_t OnsetFrom(std::int64_t from) const {
    for (auto i = static_cast<std::size_t>(from); i < Out.size(); ++i)
      if (Out[i] != kSilence) return static_cast<std::int64_t>(i);
    return -1;
  }

  Stream S;
  int Period;
  std::int64_t OriginUs = 0;
  std::int64_t Requests = 0;
  std::uint64_t Generation = 0;
  Pcm8 Out;
  std::vector<Report> Reports;
};

TEST(Stream, ABufferStartsAtTheSampleOfItsWriteTimePlusTheLatencyOrAtOnceWhenPrompt) {
  struct Case {
    const char* Name;
    int LatencyUs;
    int Period;
    std::int64_t WriteUs;    // after the device settled at 200 ms
    std::int64_t ArrivesUs;  // when the write reaches the stream (a late GUI thread)
    bool Prompt;
    std::int64_t Start;  // [samples]
    std::int64_t LateWrites;
    int LatencyAfterUs;
  };
  // 25 ms are 275.6 samples, 10 ms 110.25, 15 ms 165.4; 213 ms are sample 2348.3, 307 ms 3384.7.
  const Case cases[] = {
      {"on time", 25'000, 128, 213'000, 213'000, false, 2348 + 276, 0, 25'000},
      {"another place in a period", 25'000, 128, 307'000, 307'000, false, 3385 + 276, 0, 25'000},
      {"short period", 10'000, 32, 213'000, 213'000, false, 2348 + 110, 0, 10'000},
      {"late write starts at once, steps up", 10'000, 32, 213'000, 238'000, false, 2624, 1, 15'000},
      {"late within the latency is no underrun", 25'000, 32, 213'000, 230'000, false, 2348 + 276, 0,
       25'000},
      // A prompt buffer starts with the first request after it reached the stream.
      {"prompt", 25'000, 128, 213'000, 213'000, true, 2432, 0, 25'000},
      {"prompt and late", 10'000, 32, 213'000, 238'000, true, 2624, 0, 10'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Rig rig(c.LatencyUs, c.Period);
    rig.Settle();
    rig.RunUntil(c.ArrivesUs);
    const Pcm8 tone = Tone(441);
    rig.Write(tone, c.WriteUs, c.Prompt);
    rig.RunUntil(c.ArrivesUs + 100'000);
    const std::int64_t start = rig.OnsetFrom(0);
    EXPECT_EQ(start, c.Start);
    ASSERT_GE(start, 0);
    EXPECT_TRUE(std::equal(tone.begin(), tone.end(), rig.Out.begin() + start));
    EXPECT_EQ(rig.OnsetFrom(start + static_cast<std::int64_t>(tone.size())), -1);
    EXPECT_EQ(rig.S.GetStats().LateWrites, c.LateWrites);
    EXPECT_EQ(rig.S.GetStats().Underruns, c.LateWrites);
    EXPECT_EQ(rig.S.GetStats().LatencyUs, c.LatencyAfterUs);
  }
}

TEST(Stream, BuffersKeepTheirScheduleToTheSampleWithSilenceBetween) {
  Rig rig(25'000, 128);
  rig.Settle();
  const Pcm8 first = Tone(551), second = Tone(771, 130);
  rig.RunUntil(213'000);
  rig.Write(first, 213'000);
  while (rig.Reports.empty()) rig.Request(rig.NextUs());
  rig.RunUntil(413'000);
  rig.Write(second, 413'000);
  rig.RunUntil(600'000);
  const std::int64_t a = rig.OnsetFrom(0);
  const std::int64_t b = rig.OnsetFrom(a + 551);
  // 200 ms on the schedule are exactly 2205 samples in the stream.
  EXPECT_EQ(b - a, 2205);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), rig.Out.begin() + b));
}

// The report of a buffer comes with the request after the one that handed over its last
// sample: the request that starts at or after the buffer's end, never one before.
TEST(Stream, DoneReportComesWithTheFirstRequestAtOrAfterTheBuffersEnd) {
  struct Case {
    const char* Name;
    std::size_t Samples;
  };
  // Written at 213 ms with 40 ms of latency, the buffer starts at sample 2348 + 441 = 2789.
  const Case cases[] = {
      {"ends inside a period", 300},                 // ends at 3089, inside [3072, 3328)
      {"ends on a period's boundary", 3328 - 2789},  // the request at 3328 reports it
      {"one sample more", 3328 - 2789 + 1},          // the request at 3584
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Rig rig(40'000, 256);
    rig.Settle();
    rig.RunUntil(213'000);
    rig.Write(Tone(c.Samples), 213'000);
    rig.RunUntil(600'000);
    ASSERT_EQ(rig.Reports.size(), 1u);
    const Report& r = rig.Reports[0];
    EXPECT_EQ(r.R.What, StreamReport::kDone);
    EXPECT_EQ(r.R.Generation, rig.Generation);
    const std::int64_t end = 2789 + static_cast<std::int64_t>(c.Samples);
    EXPECT_GE(r.FirstSample, end);
    EXPECT_LT(r.FirstSample, end + 256);
  }
}

TEST(Stream, ADroppedBufferStopsAtOnceAndIsNeverReported) {
  Rig rig(25'000, 128);
  rig.Settle();
  rig.RunUntil(213'000);
  rig.Write(Tone(5000), 213'000);
  rig.RunUntil(300'000);
  rig.S.Drop();
  rig.RunUntil(1'000'000);
  EXPECT_TRUE(rig.Reports.empty());
  const std::int64_t a = rig.OnsetFrom(0);
  std::int64_t end = a;
  while (rig.Out[static_cast<std::size_t>(end)] != kSilence) ++end;
  EXPECT_LT(end - a, 1000);
  EXPECT_EQ(rig.OnsetFrom(end), -1);
}

// With default options a run's buffer starts 11 ms after its write time, and the device asks
// for 96 samples at a time.
TEST(Stream, DefaultLatencyOfARunIsElevenMsWithA96FramePeriod) {
  const int periodFrames = PeriodFramesFor(kDefaultLatencyMs * 1000);
  EXPECT_EQ(periodFrames, 96);
  Rig rig(kDefaultLatencyMs * 1000, periodFrames);
  rig.Settle();
  rig.RunUntil(213'000);
  rig.Write(Tone(200), 213'000);
  rig.RunUntil(400'000);
  // 213 ms are sample 2348.3; 11 ms are 121.3 samples.
  EXPECT_EQ(rig.OnsetFrom(0), 2348 + 121);
}

// Late buffers that come close together are one trouble: the latency steps once in 2 s.
TEST(Stream, LatencyStepsAtMostOnceInTwoSeconds) {
  Rig rig(10'000, 32);
  rig.Settle();
  const Pcm8 tone = Tone(300);
  const std::int64_t lateWritesAt[] = {300'000, 800'000, 2'400'000};
  const int latencyAfter[] = {15'000, 15'000, 22'500};
  for (std::size_t i = 0; i < std::size(lateWritesAt); ++i) {
    SCOPED_TRACE(i);
    // The GUI thread ran the write 25 ms after its time.
    rig.RunUntil(lateWritesAt[i] + 25'000);
    rig.Write(tone, lateWritesAt[i]);
    rig.RunUntil(lateWritesAt[i] + 200'000);
    EXPECT_EQ(rig.S.GetStats().Underruns, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(rig.S.GetStats().LatencyUs, latencyAfter[i]);
  }
  std::vector<int> steps;
  for (const Report& r : rig.Reports)
    if (r.R.What == StreamReport::kSteppedUp) {
      steps.push_back(r.R.LatencyUs);
      EXPECT_FALSE(r.R.FellBehind);  // late writes need only the margin
    }
  EXPECT_EQ(steps, (std::vector<int>{15'000, 22'500}));
  EXPECT_EQ(rig.S.GetStats().StepUps, 2);

  // The next write on time lands by the new latency: 22.5 ms are 248.1 samples.
  const std::int64_t from = static_cast<std::int64_t>(rig.Out.size());
  rig.Write(tone, 2'700'000);
  rig.RunUntil(2'900'000);
  EXPECT_EQ(rig.OnsetFrom(from), rig.S.SampleAtUs(2'700'000) + 248);
  EXPECT_EQ(rig.S.GetStats().LateWrites, 3);
}

// A device that falls behind steps the latency up and says so, for a longer period or server
// buffer: a sleeping driver after eight requests in a row a period late, a sound server after
// the first that comes later than its buffer lasts (one period, or three quarters of the longer
// buffer it holds for us). A server that asks for several periods at once is judged by the
// first request of each burst.
TEST(Stream, ADeviceThatFallsBehindStepsUpAndSaysSo) {
  struct Case {
    const char* Name;
    bool Sleeper;
    int PeriodFrames;
    int PeriodsPerRequest;  // asked for at one time
    std::int64_t ServerBufferUs;
    std::int64_t LateUs;
    int LateRequests;  // or bursts of them
    std::int64_t RunDry;
    std::int64_t Underruns;
    std::int64_t StepUps;
    bool Playing = false;  // a buffer plays through the late requests: the mapping holds
  };
  // 10 ms late: more than the period of 8.7 ms.
  const Case cases[] = {
      {"sleeper, one late request", true, 96, 1, 0, 10'000, 1, 0, 0, 0},
      {"sleeper stalls", true, 96, 1, 0, 10'000, 8, 0, 1, 1},
      {"server of one period runs dry", false, 96, 1, 0, 10'000, 1, 1, 1, 1},
      {"server's buffer outlasts the delays", false, 96, 1, 16'000, 10'000, 8, 0, 0, 0},
      {"server's buffer runs dry", false, 96, 1, 16'000, 17'000, 1, 1, 1, 1},
      // The sink's block of the buffer is already on its way out: 3/4 of it is what lasts.
      {"server's buffer runs dry before it is empty", false, 96, 1, 16'000, 13'000, 1, 1, 1, 1},
      // Four periods of 2.9 ms at a time, after one stall 20 ms later than before for 3.5 s: one
      // dry run, then one stall after eight late bursts, and a single step for both.
      {"server asking a quantum at a time stays behind", false, 32, 4, 24'000, 20'000, 300, 1, 2, 1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Rig rig(11'000, c.PeriodFrames, c.Sleeper, c.ServerBufferUs);
    // Each request (or burst) comes at the clock time of its first sample plus lateUs.
    const auto ask = [&](std::int64_t lateUs) {
      const std::int64_t atUs = rig.NextUs() + lateUs;
      for (int i = 0; i < c.PeriodsPerRequest; ++i) rig.Request(atUs);
    };
    while (rig.NextUs() <= 200'000) ask(0);
    if (c.Playing) rig.Write(Tone(50'000), rig.NextUs(), true);
    for (int i = 0; i < c.LateRequests; ++i) ask(c.LateUs);
    const std::int64_t untilUs = rig.NextUs() + 50'000;
    while (rig.NextUs() <= untilUs) ask(c.PeriodsPerRequest > 1 ? c.LateUs : 0);
    const Stream::Stats st = rig.S.GetStats();
    EXPECT_EQ(st.RunDry, c.RunDry);
    EXPECT_EQ(st.Underruns, c.Underruns);
    EXPECT_EQ(st.StepUps, c.StepUps);
    ASSERT_EQ(rig.Reports.size(), static_cast<std::size_t>(c.StepUps));
    if (c.StepUps > 0) {
      EXPECT_EQ(rig.Reports[0].R.What, StreamReport::kSteppedUp);
      EXPECT_TRUE(rig.Reports[0].R.FellBehind);
      EXPECT_EQ(st.LatencyUs, 16'500);
    }
  }
}

// While nothing plays, the mapping follows a device that keeps asking off its time beyond the
// bounds of its kind; within them, and while a buffer plays, it holds still.
TEST(Stream, MappingIsSetAnewOnlyWhileIdleAndBeyondTheBounds) {
  struct Case {
    const char* Name;
    bool Sleeper;
    std::int64_t OffUs;  // how far each request comes off its time (late when positive)
    bool Playing;
    std::int64_t Reanchors;
  };
  const Case cases[] = {
      {"sleeper late within its slow bound", true, 15'000, false, 0},
      {"sleeper late beyond it", true, 25'000, false, 1},
      {"server late beyond its bound", false, 2'000, false, 1},
      {"server early beyond its bound", false, -2'000, false, 1},
      {"server within", false, 1'000, false, 0},
      {"beyond, but a buffer plays", true, 25'000, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Rig rig(11'000, 96, c.Sleeper);
    rig.Settle();
    if (c.Playing) rig.Write(Tone(20'000), rig.NextUs());
    // 96 requests of 96 samples take 0.84 s.
    const std::int64_t untilUs = rig.NextUs() + 900'000;
    rig.RunUntil(untilUs, c.OffUs);
    EXPECT_EQ(rig.S.GetStats().Reanchors, c.Reanchors);
    if (c.Reanchors > 0) {
      // The device's time is the stream's again: no longer off by OffUs.
      const double want = static_cast<double>(rig.Requests * 96);
      EXPECT_NEAR(static_cast<double>(rig.S.SampleAtUs(rig.NextUs() + c.OffUs)), want, 2.0);
    }
  }
}

// A sleeping driver that asks ahead of its time beyond 1 ms is held back by what it is ahead
// beyond that, at most half a period; a sound server never is.
TEST(Stream, ASleeperThatRunsAheadIsHeldBack) {
  struct Case {
    bool Sleeper;
    std::int64_t EarlyUs;
    std::int64_t HeldUs;
  };
  const Case cases[] = {
      {true, 800, 0}, {true, 3'000, 2'000}, {true, 8'000, 4'353}, {false, 3'000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.EarlyUs);
    Rig rig(11'000, 96, c.Sleeper);
    rig.Settle();
    EXPECT_NEAR(rig.Request(rig.NextUs() - c.EarlyUs), c.HeldUs, 1);
  }
}

// The device opened again, the stream takes up at the sample of the time by the mapping it had:
// a buffer written while the device was let go starts with it and is no underrun.
TEST(Stream, StreamGoesOnAcrossAnOpeningOfTheDevice) {
  Rig rig(25'000, 128);
  rig.Settle();
  rig.RunUntil(500'000);
  const std::int64_t before = rig.S.SampleAtUs(2'010'000);
  rig.S.Closed();
  EXPECT_EQ(rig.S.SampleAtUs(2'010'000), -1);
  // Closed for 1.5 s; the write comes while it is, due before the device opens again for it.
  const Pcm8 tone = Tone(300);
  rig.Write(tone, 1'980'000);
  rig.S.Opened({128, true, true});
  rig.Request(2'010'000);
  EXPECT_EQ(rig.S.SampleAtUs(2'010'000), before);
  EXPECT_TRUE(std::equal(tone.begin(), tone.begin() + 128, rig.Out.end() - 128));
  for (int i = 0; i < 4; ++i) rig.Request(2'010'000 + UsOf(128.0 * (i + 1)));
  ASSERT_EQ(rig.Reports.size(), 1u);
  EXPECT_EQ(rig.Reports[0].R.What, StreamReport::kDone);
  EXPECT_EQ(rig.S.GetStats().Underruns, 0);
  EXPECT_EQ(rig.S.GetStats().Opens, 2);
}

// Keeps the stream at its own sample positions, across an opening of the device that moves on.
class Positions : public StreamTap {
 public:
  void Rendered(std::int64_t first, const std::uint8_t* samples, int count) override {
    if (Out.size() < static_cast<std::size_t>(first + count))
      Out.resize(static_cast<std::size_t>(first + count), kSilence);
    std::copy(samples, samples + count, Out.begin() + first);
  }
  void Placed(std::int64_t start, int latencyUs, bool late) override {
    Starts.push_back(start);
    LatenciesUs.push_back(late ? -1 : latencyUs);
  }
  Pcm8 Out;
  std::vector<std::int64_t> Starts;
  std::vector<int> LatenciesUs;  // -1: came too late and started at once
};

// A driver that times itself by sleeping asks again after the whole ms of its period that it
// sleeps and the time the stream held it back: SDL's disk driver runs ahead by the rest.
// Requests go on from nowUs up to untilUs; a tone is written at each of writesUs on its time.
void SleeperRequests(Rig& rig, std::int64_t& nowUs, std::int64_t untilUs,
                     const std::vector<std::int64_t>& writesUs, const Pcm8& tone) {
  const std::int64_t sleepUs = std::int64_t{rig.Period} * 1000 / kSampleRate * 1000;
  std::size_t next = 0;
  while (nowUs <= untilUs) {
    while (next < writesUs.size() && writesUs[next] <= nowUs) rig.Write(tone, writesUs[next++]);
    nowUs += rig.Request(nowUs) + sleepUs;
  }
}

// A sleeping driver that stalled is opened again with a longer period: the tones after it
// keep the schedule of those before to the sample, by the latency now in force, whether the
// device opens again at once after its last request or after a while.
TEST(Stream, ASleeperOpenedAgainKeepsTheMappingOfClockToStream) {
  struct Case {
    const char* Name;
    std::int64_t ClosedUs;  // from the last request before to the opening
  };
  const Case cases[] = {{"at once", 300}, {"within a period", 5'000}, {"after a while", 700'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Rig rig(11'000, 96);
    Positions tap;
    rig.S.SetTap(&tap);
    const Pcm8 tone = Tone(200);
    std::int64_t nowUs = 0;
    SleeperRequests(rig, nowUs, 1'000'000, {400'000}, tone);
    // Held up for 40 ms, the device asks more than a period late eight times in a row; then it
    // catches up and runs ahead again as far as it may.
    nowUs += 40'000;
    SleeperRequests(rig, nowUs, 2'000'000, {}, tone);
    ASSERT_EQ(rig.S.GetStats().LatencyUs, 16'500);
    const std::int64_t writeUs = nowUs + c.ClosedUs + 400'000;
    // From the first tone to the second by the mapping before, and 5.5 ms more latency.
    const std::int64_t wantGap = rig.S.SampleAtUs(writeUs) - rig.S.SampleAtUs(400'000) +
                                 RoundSamples(16'500 * kSamplesPerUs) -
                                 RoundSamples(11'000 * kSamplesPerUs);
    rig.S.Closed();
    rig.S.Opened({128, true, true});
    rig.Period = 128;
    nowUs += c.ClosedUs;
    SleeperRequests(rig, nowUs, writeUs + 300'000, {writeUs}, tone);
    const auto first =
        std::find_if(tap.Out.begin(), tap.Out.end(), [](std::uint8_t b) { return b != kSilence; });
    const auto second =
        std::find_if(first + 200, tap.Out.end(), [](std::uint8_t b) { return b != kSilence; });
    ASSERT_NE(second, tap.Out.end());
    EXPECT_EQ(second - first, wantGap);
    EXPECT_EQ(rig.S.GetStats().LateWrites, 0);
    // The stream tells a tap where it placed each buffer and by which latency.
    EXPECT_EQ(tap.Starts,
              (std::vector<std::int64_t>{first - tap.Out.begin(), second - tap.Out.begin()}));
    EXPECT_EQ(tap.LatenciesUs, (std::vector<int>{11'000, 16'500}));
  }
}

// Live sources add to the mix; the stream writes the 8-bit format once, by one rounding rule.
class Level : public LiveSource {
 public:
  explicit Level(std::int32_t v) : v_(v) {}
  void Render(std::int64_t, std::int32_t* mix, int count) override {
    for (int i = 0; i < count; ++i) mix[i] += v_;
  }

 private:
  std::int32_t v_;
};

TEST(Stream, LiveSourcesMixWideAndRoundOnceToTheMorseFormat) {
  struct Case {
    std::int32_t Mix;
    std::uint8_t Byte;
  };
  const Case cases[] = {
      {0, 128},        {256, 129},     {127, 128},  {129, 129},  {128, 128},
      {384, 130},      {-128, 128},    {-384, 126}, {-129, 127}, {127 * 256 + 200, 255},
      {-129 * 256, 0}, {1 << 20, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mix);
    EXPECT_EQ(MixToByte(c.Mix), c.Byte);
  }

  Rig rig(25'000, 128);
  SilenceSource silence;
  Level up(3 * kMixScale + kMixScale / 2);  // 3.5 steps: rounds to 4
  ASSERT_TRUE(rig.S.AddSource(&silence));
  rig.Settle();
  EXPECT_EQ(rig.OnsetFrom(0), -1);
  ASSERT_TRUE(rig.S.AddSource(&up));
  const Pcm8 tone{100, 200, 250, 128};
  rig.RunUntil(213'000);
  rig.Write(tone, 213'000);
  rig.RunUntil(400'000);
  const std::int64_t at = 2348 + 276;
  for (std::size_t i = 0; i < tone.size(); ++i)
    EXPECT_EQ(rig.Out[static_cast<std::size_t>(at) + i], std::min(tone[i] + 4, 255));
  EXPECT_EQ(rig.Out[static_cast<std::size_t>(at) - 1], 132);
  rig.S.RemoveSource(&up);
  rig.RunUntil(500'000);
  EXPECT_EQ(rig.Out.back(), kSilence);
}

// The stage takes the whole mix, the buffer and the live sources, before the one rounding.
class Halve : public MixStage {
 public:
  void Process(std::int64_t firstSample, std::int32_t* mix, int count) override {
    EXPECT_EQ(firstSample, next_);
    next_ = firstSample + count;
    for (int i = 0; i < count; ++i) mix[i] /= 2;
  }

 private:
  std::int64_t next_ = 0;
};

TEST(Stream, TheStageWorksOnTheWholeMixBeforeItBecomesBytes) {
  Rig rig(25'000, 128);
  Level up(2 * kMixScale);
  Halve halve;
  ASSERT_TRUE(rig.S.AddSource(&up));
  rig.S.SetStage(&halve);
  rig.Settle();
  const Pcm8 tone{100, 200, 250, 129};
  rig.Write(tone, 213'000);
  rig.RunUntil(400'000);
  EXPECT_EQ(rig.Out[0], 129);  // the gap: the source's 2 steps halved
  const std::int64_t at = 2348 + 276;
  const std::uint8_t heard[] = {115, 165, 190, 130};  // (b - 128 + 2) / 2, halves to even
  for (std::size_t i = 0; i < tone.size(); ++i)
    EXPECT_EQ(rig.Out[static_cast<std::size_t>(at) + i], heard[i]) << i;
  rig.S.SetStage(nullptr);
  rig.S.RemoveSource(&up);
  rig.RunUntil(500'000);
  EXPECT_EQ(rig.Out.back(), kSilence);
}

TEST(ReportQueue, KeepsOrderAndRefusesWhenFull) {
  ReportQueue q;
  int pushed = 0;
  while (q.Push({StreamReport::kDone, static_cast<std::uint64_t>(pushed), 0})) ++pushed;
  EXPECT_EQ(pushed, 64);
  StreamReport r;
  for (int i = 0; i < pushed; ++i) {
    ASSERT_TRUE(q.Pop(r));
    EXPECT_EQ(r.Generation, static_cast<std::uint64_t>(i));
  }
  EXPECT_FALSE(q.Pop(r));
}

}  // namespace
}  // namespace velu::sound
