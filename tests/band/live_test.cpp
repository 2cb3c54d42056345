// The band as a run hears it: the stage of the sound's stream and the fist of the run's
// characters.
#include "band/live.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

#include "sound/signal.h"

// Counts the allocations of the whole program, so a test can see that a stretch allocated
// nothing.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velu::band {
namespace {

constexpr int kPeriod = 18;
constexpr int kChunk = 512;  // the stream's piece

sound::Elements MakeE() {
  sound::Elements E;
  sound::MakeElements(E, sound::ElementInput{100, 30, 4, 1, false}, kPeriod, 0, false);
  return E;
}

Conditions AllOn(double qrmLevelDb = 0, double qrnPerMinute = 30) {
  Conditions c;
  c.Noise = c.Qsb = c.Qrm = c.Qrn = true;
  c.SnrDb = 0;
  c.QrmSet.LevelDb = qrmLevelDb;
  c.QrmSet.Lines = {"-.-. --.- / -.-. --.- / -.. . / -.. .-.. ----. .- -... -.-. / -.-",
                    ".-. / ..... ----. ----. / -... -.-", "- ..- / ...-.-"};
  c.QrnPerMinute = qrnPerMinute;
  c.FistSet = Fist{15, false};
  c.Seed = 42;
  return c;
}

// The wanted signal in mix steps of the stream: a tone of amplitude level, keyed on and off
// every half second.
void WantedMix(std::int64_t first, std::int32_t* mix, int count, double level) {
  for (int i = 0; i < count; ++i) {
    const std::int64_t n = first + i;
    const bool on = (n / 5512) % 2 == 0;
    mix[i] = on ? static_cast<std::int32_t>(std::lround(
                      level * sound::kMixScale * std::sin(2 * std::numbers::pi * n / kPeriod)))
                : 0;
  }
}

// Renders seconds of the stream through the stage, as the stream asks for it.
std::vector<std::int32_t> Heard(LiveBand& stage, int seconds, double level) {
  std::vector<std::int32_t> out(static_cast<std::size_t>(seconds) * 11025);
  for (std::size_t at = 0; at < out.size(); at += kChunk) {
    const int n = static_cast<int>(std::min<std::size_t>(kChunk, out.size() - at));
    WantedMix(static_cast<std::int64_t>(at), out.data() + at, n, level);
    stage.Process(static_cast<std::int64_t>(at), out.data() + at, n);
  }
  return out;
}

TEST(LiveBand, SendsMinutesUnderEveryConditionWithoutAllocating) {
  const sound::Elements E = MakeE();
  LiveBand stage(AllOn(), WantedOf(E, kPeriod));
  std::vector<std::int32_t> mix(kChunk);
  const long before = gAllocations.load();
  for (std::int64_t at = 0; at < 180LL * 11025; at += kChunk) {
    WantedMix(at, mix.data(), kChunk, 100);
    stage.Process(at, mix.data(), kChunk);
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
}

TEST(LiveBand, NeverClipsTheMorseFormatAndRepeatsFromItsSeed) {
  const sound::Elements E = MakeE();
  const Wanted w = WantedOf(E, kPeriod);
  // A full-scale wanted signal, the second station 10 dB above it and static at its most.
  const Conditions loud = AllOn(10, 300);
  LiveBand a(loud, w), b(loud, w);
  const std::vector<std::int32_t> heard = Heard(a, 60, 127);
  EXPECT_EQ(Heard(b, 60, 127), heard);
  constexpr std::int32_t kTop = 127 * sound::kMixScale;
  std::int32_t peak = 0;
  for (const std::int32_t m : heard) peak = std::max(peak, std::abs(m));
  EXPECT_LE(peak, kTop);
  EXPECT_GT(peak, kTop / 2);  // brought to a listening level, not muted
  Conditions other = loud;
  other.Seed = 43;
  LiveBand c(other, w);
  EXPECT_NE(Heard(c, 60, 127), heard);
}

TEST(RunBand, KeysWithTheFistAndExactlyAsAssembledWithout) {
  const sound::Elements E = MakeE();
  auto sig = std::make_unique<sound::Signal>();
  auto clean = std::make_unique<sound::Signal>();
  auto again = std::make_unique<sound::Signal>();
  const int cleanMs = sound::MakeSignal(*clean, E, "-.-.");

  Conditions noiseOnly;
  noiseOnly.Noise = true;
  RunBand plain(noiseOnly, E, kPeriod);
  EXPECT_NE(plain.Stage(), nullptr);
  EXPECT_EQ(plain.Key(*sig, E, "-.-."), cleanMs);
  ASSERT_EQ(sig->SignalLen, clean->SignalLen);
  EXPECT_TRUE(std::equal(sig->SignalBuf.begin(), sig->SignalBuf.begin() + sig->SignalLen,
                         clean->SignalBuf.begin()));

  Conditions fist;
  fist.FistSet = Fist{30, false};
  fist.Seed = 9;
  RunBand one(fist, E, kPeriod), two(fist, E, kPeriod);
  EXPECT_EQ(one.Stage(), nullptr);  // the fist alone adds nothing to the mix
  int differing = 0;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const int ms = one.Key(*sig, E, "-.-.");
    // The duration the gap rule counts with is the keyed signal's own.
    EXPECT_EQ(ms, sound::SamplesToMs(sig->SignalLen));
    if (sig->SignalLen != clean->SignalLen) ++differing;
    EXPECT_EQ(two.Key(*again, E, "-.-."), ms);
    EXPECT_EQ(again->SignalLen, sig->SignalLen);
  }
  EXPECT_GE(differing, 15);
}

}  // namespace
}  // namespace velu::band
