/*
 * Measures the sources of the simulated band and the mix they end up in, using signal statistics
 * instead of stored samples. Noise, fading, static crashes and the second station are each run
 * with fixed seeds over long stretches, and their level, rate, depth or pitch is estimated from
 * the output and held against the setting. The Band tests then run the conditions together, for
 * the limit on the peak, for repeatability and for an unchanged pass with everything off. The
 * levels and offsets are relative to kWanted, so the tone made by SteadyTone has to match it.
 */
#include "band/sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "band/band.h"
#include "measure.h"
#include "sound/elements.h"
#include "sound/signal.h"
#include "sound/virtualwave.h"

namespace velu::band {
namespace {

constexpr int kRate = 11025;
constexpr int kPeriod = 18;  // the wanted tone: 612.5 Hz
const Wanted kWanted{100.0f, static_cast<double>(kRate) / kPeriod};

// The wanted signal keyed down for the whole time, as the element synthesis makes its middle.
std::vector<std::uint8_t> SteadyTone(std::size_t n) {
  // The amplitude of 100 and the period are those of kWanted; if they differed, the measured SNR
  // would be off by the difference in level.
  std::vector<std::uint8_t> x(n);
  for (std::size_t i = 0; i < n; ++i)
    x[i] = static_cast<std::uint8_t>(
        kSilence + sound::RoundEven(100.0 * std::sin(2.0 * std::numbers::pi * i / kPeriod)));
  return x;
}

// Takes the silence offset away, so that the samples swing around zero as the float paths expect.
std::vector<float> Floats(const std::vector<std::uint8_t>& pcm) {
  std::vector<float> x(pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) x[i] = pcm[i] - static_cast<float>(kSilence);
  return x;
}

// The SNR in the 500 Hz band around the tone, from the DFT bins of blocks that hold whole
// periods of the tone.
double MeasuredSnrDb(const std::vector<float>& x) {
  // A block of 18 * 512 = 9216 samples holds exactly 512 periods, so the tone falls on bin 512
  // without leaking into the others. x must hold at least one such block; a shorter rest at the
  // end is ignored.
  constexpr std::size_t n = kPeriod * 512;
  constexpr int toneBin = 512;
  const double binHz = static_cast<double>(kRate) / n;
  // Bins are 11025 / 9216 = 1.196 Hz apart, so 250 Hz to each side is 209 bins. That makes 419
  // bins in a block, 3 counted as tone and 416 as noise.
  const int half = static_cast<int>(std::lround(250.0 / binHz));
  double tone = 0, noise = 0;
  int noiseBins = 0;
  for (std::size_t at = 0; at + n <= x.size(); at += n) {
    for (int k = toneBin - half; k <= toneBin + half; ++k) {
      const double p = test::BinPower(x.data() + at, n, k);
      if (std::abs(k - toneBin) <= 1) {
        tone += p;
      } else {
        noise += p;
        ++noiseBins;
      }
    }
  }
  const double perBin = noise / noiseBins;  // in one bin of one block
  const double blocks = static_cast<double>(x.size() / n);
  // The three tone bins hold noise as well, so their expected share is taken off. At -6 dB that is
  // about 3 * 48 = 143 against a tone power of 5000.
  const double tonePower = tone / blocks - 3 * perBin;
  // Scaled to the full 500 Hz, about 418 bins, since the bins under the tone were not counted as
  // noise.
  const double noisePower = perBin * (500.0 / binHz);
  return 10.0 * std::log10(tonePower / noisePower);
}

TEST(Noise, SnrInTheBandAroundTheToneIsTheSetOne) {
  for (const double snr : {20.0, 10.0, 0.0, -6.0}) {
    SCOPED_TRACE(snr);
    Conditions c;
    c.Noise = true;
    c.SnrDb = snr;
    c.Seed = 5;
    Band band(c, kWanted);
    // Twenty seconds give 23 whole blocks, whose average keeps the estimate steady enough for the
    // 1 dB allowed.
    const std::vector<std::uint8_t> clean = SteadyTone(20 * kRate);
    std::vector<std::uint8_t> out(clean.size());
    band.Process(clean.data(), out.data(), clean.size());
    EXPECT_NEAR(MeasuredSnrDb(Floats(out)), snr, 1.0);
  }
}

TEST(Fading, RateAndDepthAreTheSetOnes) {
  struct Case {
    double DepthDb, RateHz;
  };
  const Case cases[] = {{.DepthDb = 10, .RateHz = 0.05},
                        {.DepthDb = 20, .RateHz = 0.3},
                        {.DepthDb = 6, .RateHz = 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.RateHz);
    const double seconds = 500 / c.RateHz;  // some 500 fades
    const auto total = static_cast<long long>(seconds * kRate);
    // The gain itself: the fading applied to a signal of ones, twice with the same seed, first
    // for the median, then for the fades through it.
    std::vector<float> chunk(kRate);
    // Every 32nd gain is enough for the median and saves memory: at 0.05 Hz the run lasts 10000 s,
    // some 110 million samples, of which about 3.4 million are kept.
    std::vector<float> every32;
    double lo = 1e9, hi = 0;
    {
      Fading f(c.DepthDb, c.RateHz, 9);
      for (long long done = 0; done < total; done += kRate) {
        std::fill(chunk.begin(), chunk.end(), 1.0f);
        f.Apply(chunk.data(), chunk.size());
        for (std::size_t i = 0; i < chunk.size(); i += 32) every32.push_back(chunk[i]);
        const auto [mn, mx] = std::minmax_element(chunk.begin(), chunk.end());
        lo = std::min<double>(lo, *mn);
        hi = std::max<double>(hi, *mx);
      }
    }
    // Only the middle element is needed, so a partial ordering replaces a full sort. It shuffles
    // the values, which no longer matters as the fades are counted in a second run.
    std::nth_element(every32.begin(), every32.begin() + every32.size() / 2, every32.end());
    const float median = every32[every32.size() / 2];
    long long fades = 0;
    // The seed and the settings must equal those of the first run, or the median would belong to
    // another gain curve.
    Fading f(c.DepthDb, c.RateHz, 9);
    float before = 1.0f;
    for (long long done = 0; done < total; done += kRate) {
      std::fill(chunk.begin(), chunk.end(), 1.0f);
      f.Apply(chunk.data(), chunk.size());
      for (const float g : chunk) {
        // Only the way down through the median counts, so one fade gives one count however long it
        // stays below. before lives outside the chunk loop so that a crossing between two chunks
        // is not lost.
        if (before >= median && g < median) ++fades;
        before = g;
      }
    }
    EXPECT_NEAR(fades / seconds, c.RateHz, 0.1 * c.RateHz);
    // Depth is the ratio of the highest to the lowest gain: 20 dB means from 1.0 down to 0.1. The
    // check after it pins the top at 1, so fading weakens the signal but does not amplify it.
    EXPECT_NEAR(20.0 * std::log10(hi / lo), c.DepthDb, 0.1 * c.DepthDb);
    EXPECT_FLOAT_EQ(hi, 1.0f);
  }
}

// Crashes counted by the power of 10 ms blocks: one begins where a block goes above a quarter
// of the wanted level after at least three blocks below a twelfth of it.
struct CrashCounter {
  // 11025 / 100 gives 110 samples in integer division.
  static constexpr std::size_t kBlock = kRate / 100;
  double HiPower, LoPower;
  int Crashes = 0, Quiet = 3;

  // The limits are squared because Add compares mean squares: for a level of 100 they are 25 * 25
  // = 625 and about 69.4. Quiet starts at 3 so that a crash in the very first block counts.
  explicit CrashCounter(float level)
      : HiPower(std::pow(0.25 * level, 2)), LoPower(std::pow(level / 12.0, 2)) {}
  // Crashes and Quiet carry on from call to call, so a crash lasting across two buffers is counted
  // once. Samples after the last whole block are dropped, 70 of them in a buffer of one minute.
  void Add(const std::vector<float>& x) {  // whole blocks
    for (std::size_t at = 0; at + kBlock <= x.size(); at += kBlock) {
      double p = 0;
      for (std::size_t i = at; i < at + kBlock; ++i) p += x[i] * x[i];
      p /= kBlock;
      if (p > HiPower && Quiet >= 3) ++Crashes;
      // Any block at or above the lower limit starts the quiet count again, also one between the
      // two limits. A decaying crash that wavers around the upper limit is therefore not counted
      // twice.
      Quiet = p < LoPower ? Quiet + 1 : 0;
    }
  }
};

TEST(Static, CrashesComeAtTheSetRate) {
  for (const double perMinute : {5.0, 30.0, 120.0}) {
    SCOPED_TRACE(perMinute);
    // Gives 200, 33 and 8 minutes for the three rates, so each is judged on roughly the same
    // number of crashes.
    const int minutes = static_cast<int>(1000 / perMinute);  // some 1000 crashes
    StaticSource qrn(perMinute, kWanted, 21);
    CrashCounter counter(kWanted.Level);
    std::vector<float> x(60 * kRate);
    for (int m = 0; m < minutes; ++m) {
      // Cleared for each minute so that nothing of the minute before is measured again, while qrn
      // keeps its own state across the calls.
      std::fill(x.begin(), x.end(), 0.0f);
      qrn.Render(x.data(), x.size());
      counter.Add(x);
    }
    EXPECT_NEAR(static_cast<double>(counter.Crashes) / minutes, perMinute, 0.1 * perMinute);
  }
}

// The tests pass an offset of 0 to let the station draw its offsets itself; any other value fixes
// it.
QrmSettings Station(int offsetHz) {
  QrmSettings s;
  s.LevelDb = 0;
  s.OffsetHz = offsetHz;
  s.Speed = 100;
  s.Lines = {"-.-. --.- / -.-. --.- / -.. . / -.. .-.. ----. .- -... -.-. / -.-",
             ".-. / .-. / ..- .-. / .-. ... - / ..... ----. ----. / -... -.-"};
  return s;
}

std::vector<float> QrmAlone(const QrmSettings& s, double seconds, std::uint64_t seed) {
  QrmStation qrm(s, kWanted, seed);
  std::vector<float> x(static_cast<std::size_t>(seconds * kRate), 0.0f);
  qrm.Render(x.data(), x.size());
  return x;
}

TEST(Qrm, SendsAtTheSetOffset) {
  constexpr std::size_t n = 16384;
  const double binHz = static_cast<double>(kRate) / n;
  struct Case {
    int OffsetHz, HeardHz;
  };
  // Below 150 Hz the station is heard on the other side.
  const Case cases[] = {{.OffsetHz = 50, .HeardHz = 50},
                        {.OffsetHz = -150, .HeardHz = -150},
                        {.OffsetHz = 300, .HeardHz = 300},
                        {.OffsetHz = -450, .HeardHz = -450},
                        {.OffsetHz = -600, .HeardHz = 600}};
  // The tone is at 612.5 Hz, so -450 leaves the station at 162.5 Hz, just high enough. At -600 it
  // would be at 12.5 Hz and is mirrored to +600, that is 1212.5 Hz.
  for (const auto [offset, heard] : cases) {
    SCOPED_TRACE(offset);
    const std::vector<double> p = test::PowerSpectrum(QrmAlone(Station(offset), 90, 4), n);
    const auto peak = std::max_element(p.begin() + 1, p.end() - 1) - p.begin();
    // The peak between its neighbours, on a parabola through the three.
    const double a = p[peak - 1], b = p[peak], c = p[peak + 1];
    // With a = 1, b = 4 and c = 2 the correction is 0.5 * -1 / -5 = 0.1 of a bin towards the
    // stronger neighbour. The search leaves out the first and last bin, so both neighbours exist.
    const double f = (peak + 0.5 * (a - c) / (a - 2 * b + c)) * binHz;
    EXPECT_NEAR(f - kWanted.PitchHz, heard, 0.1 * std::abs(heard));
  }
}

TEST(Qrm, DrawnOffsetsStayWithinTheirRange) {
  constexpr std::size_t n = 16384;
  const double binHz = static_cast<double>(kRate) / n;
  const std::vector<double> p = test::PowerSpectrum(QrmAlone(Station(0), 600, 8), n);
  double inRange = 0, all = 0;
  for (std::size_t k = 1; k < p.size(); ++k) {
    const double off = std::abs(k * binHz - kWanted.PitchHz);
    all += p[k];
    // Offsets count on both sides of the tone. The tenth of slack at each end allows for the width
    // that keying gives the station's spectrum.
    if (off >= 0.9 * kQrmMinOffsetHz && off <= 1.1 * kQrmMaxOffsetHz) inRange += p[k];
  }
  EXPECT_GT(inRange / all, 0.97);
  EXPECT_GT(all, 0);
}

TEST(Qrm, ComesOnAndGoesOffAtRandom) {
  const std::vector<float> x = QrmAlone(Station(200), 600, 12);
  // Heard or not in blocks of 100 ms; off the air is a silence longer than the pause between
  // two lines.
  constexpr std::size_t block = kRate / 10;
  std::vector<bool> heard;
  for (std::size_t at = 0; at + block <= x.size(); at += block)
    heard.push_back(std::any_of(x.begin() + at, x.begin() + at + block,
                                [](float v) { return std::abs(v) > 1.0f; }));
  // Blocks hold 1102 samples, so a start after 1 s falls into block 10 and one after 8 s into
  // block 80; 81 leaves one block to spare.
  const auto first = std::find(heard.begin(), heard.end(), true) - heard.begin();
  EXPECT_GE(first, 10);  // 1 to 8 s after the start
  EXPECT_LE(first, 81);
  int offAir = 0, silent = 0;
  for (const bool h : heard) {
    // A silence is counted when the station is heard again, so one still running at the end does
    // not count, while a long one at the start does.
    if (h && silent > 45) ++offAir;
    silent = h ? 0 : silent + 1;
  }
  EXPECT_GE(offAir, 5);
  const double share = std::count(heard.begin(), heard.end(), true) / double(heard.size());
  EXPECT_GT(share, 0.2);
  EXPECT_LT(share, 0.8);
}

Conditions Everything(std::uint64_t seed) {
  Conditions c;
  c.Noise = true;
  c.SnrDb = -10;
  c.Qsb = true;
  c.QsbDepthDb = 20;
  c.QsbRateHz = 1;
  c.Qrm = true;
  c.QrmSet = Station(0);
  // Must follow the assignment of the station, which brings its own level of 0 dB. Ten dB above
  // the wanted signal is 3.16 times its amplitude, more than a byte can carry, so the limiter has
  // work to do.
  c.QrmSet.LevelDb = 10;
  c.Qrn = true;
  c.QrnPerMinute = 120;
  c.Seed = seed;
  return c;
}

TEST(Band, TheLimiterNeverClips) {
  Band band(Everything(1), kWanted);
  std::vector<float> x = Floats(SteadyTone(120 * kRate));
  band.Process(x.data(), x.size());
  double power = 0, peak = 0;
  for (const float v : x) {
    peak = std::max(peak, static_cast<double>(std::abs(v)));
    power += static_cast<double>(v) * v;
  }
  EXPECT_LE(peak, kFullScale);
  // and it brings the mix to a listening level, not to silence
  EXPECT_GT(std::sqrt(power / x.size()), 15.0);
}

// Feeds inputs far beyond what a band produces, in pieces of 100 samples. The jumps at sample 5000
// fall on the first sample of a piece, so nothing earlier in the same call announces them.
TEST(Receiver, HoldsAnyInputWithinFullScale) {
  struct Case {
    const char* Name;
    float (*At)(std::size_t i);
  };
  const Case cases[] = {
      {"one huge impulse", [](std::size_t i) { return i == 5000 ? 1e9f : 0.0f; }},
      {"a step from silence", [](std::size_t i) { return i < 5000 ? 0.0f : 1e5f; }},
      {"full swings", [](std::size_t i) { return i % 2 ? 1e6f : -1e6f; }},
      {"a tone that swells",
       [](std::size_t i) {
         return static_cast<float>(i) * std::sin(0.3f * static_cast<float>(i));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<float> x(3 * kRate);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = c.At(i);
    Receiver r;
    for (std::size_t at = 0; at < x.size(); at += 100)
      r.Process(x.data() + at, std::min<std::size_t>(100, x.size() - at));
    EXPECT_LE(*std::max_element(x.begin(), x.end()), kFullScale);
    EXPECT_GE(*std::min_element(x.begin(), x.end()), -kFullScale);
  }
}

// Splitting the stream must not show in the output, so state such as the random draws and the gain
// has to carry over between calls. The sizes run from a single sample to a whole second, with
// values just around 512 among them.
TEST(Band, TheSameSeedGivesTheSameSamplesInAnyPieces) {
  const std::vector<std::uint8_t> clean = SteadyTone(20 * kRate);
  std::vector<std::uint8_t> whole(clean.size()), pieces(clean.size()), other(clean.size());
  Band(Everything(7), kWanted).Process(clean.data(), whole.data(), clean.size());
  Band band(Everything(7), kWanted);
  const std::size_t sizes[] = {1, 7, 511, 512, 513, 3000, 11025};
  for (std::size_t at = 0, k = 0; at < clean.size(); ++k) {
    // The last piece is cut to what is left, so both runs cover the same samples.
    const std::size_t n = std::min(sizes[k % std::size(sizes)], clean.size() - at);
    band.Process(clean.data() + at, pieces.data() + at, n);
    at += n;
  }
  EXPECT_EQ(pieces, whole);
  Band(Everything(8), kWanted).Process(clean.data(), other.data(), clean.size());
  EXPECT_NE(other, whole);
}

TEST(Band, WithEveryConditionOffTheSignalPassesAsItIs) {
  sound::Elements E;
  sound::MakeElements(E, sound::ElementInput{60, 30, 4, 1, false}, 23, 0, true);
  sound::Signal S;
  sound::MakeSignal(S, E, "-.-.");
  // A square tone reaches the lowest byte the synthesis makes; silence around it.
  std::vector<std::uint8_t> clean(S.SignalLen + 6002, kSilence);
  std::copy_n(S.SignalBuf.begin(), S.SignalLen, clean.begin() + 3000);
  // The two extreme byte values follow the signal: with all conditions off, even a limiter or a
  // conversion that clipped them slightly would show up in the comparison.
  clean[clean.size() - 2] = 0;
  clean.back() = 255;
  std::vector<std::uint8_t> out(clean.size());
  const Conditions off;
  EXPECT_FALSE(off.AnyOn());
  Band(off, WantedOf(E, 23)).Process(clean.data(), out.data(), clean.size());
  EXPECT_EQ(out, clean);
}

TEST(WantedOf, MeasuresTheFundamentalOfTheElements) {
  sound::Elements E;
  // The period given to MakeElements and to WantedOf must be the same, since the fundamental is
  // measured at that period.
  sound::MakeElements(E, sound::ElementInput{60, 30, 4, 1, false}, 18, 0, false);
  EXPECT_NEAR(WantedOf(E, 18).Level, 100.0f, 0.5f);
  EXPECT_DOUBLE_EQ(WantedOf(E, 18).PitchHz, 11025.0 / 18);
  // A square wave between +80 and -80 has a fundamental of 4/pi times that.
  sound::MakeElements(E, sound::ElementInput{60, 30, 4, 1, false}, 20, 0, true);
  // That is about 101.9, so anything from 97.9 to 105.9 passes; the sine above is held to half a
  // unit.
  EXPECT_NEAR(WantedOf(E, 20).Level, 4 / std::numbers::pi * 80, 4.0f);
}

}  // namespace
}  // namespace velu::band
