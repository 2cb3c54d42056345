// The sidetone as a live source of the stream, on virtual time: periods rendered one after
// another, key events handed over between them, the marks compared with the program's own
// elements sample by sample.

#include "sending/sidetone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "sound/elements.h"
#include "sound/stream.h"

// Counts the allocations made while the audio side renders.
namespace {
bool gCounting = false;
int gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace velu::sending {
namespace {

constexpr int kPeriod = 256;     // [samples] per request of the stream
constexpr int kTonePeriod = 16;  // a divisor of kPeriod: a mark from a period's start is in phase
                                 // with the program's elements, which start at phase 0

struct Rendered {
  std::vector<std::int32_t> Mix;
  std::vector<SidetoneReport> Reports;
};

// Renders periods of the stream; before period p, events[p] runs on the GUI side.
template <class Events>
Rendered RenderPeriods(Sidetone& tone, int periods, Events events) {
  Rendered r;
  r.Mix.assign(static_cast<std::size_t>(periods) * kPeriod, 0);
  for (int p = 0; p < periods; ++p) {
    events(p);
    tone.Render(static_cast<std::int64_t>(p) * kPeriod, r.Mix.data() + p * kPeriod, kPeriod);
  }
  SidetoneReport rep;
  while (tone.TakeReport(rep)) r.Reports.push_back(rep);
  return r;
}

sound::Elements ProgramElements(bool square) {
  sound::Elements e;
  sound::MakeElements(e, sound::ElementInput{}, kTonePeriod, 0, square);
  return e;
}

SidetoneSettings Settings(const sound::Elements& e, bool square = false) {
  SidetoneSettings s;
  s.TonePeriod = kTonePeriod;
  s.Square = square;
  s.DitLen = e.DitLen;
  s.DahLen = e.DahLen;
  return s;
}

// The mark from sample `at` sounds as the program's element buffer does, to one step of the
// format, and is silent on either side of it.
template <std::size_t N>
void ExpectElementAt(const std::vector<std::int32_t>& mix, std::int64_t at,
                     const std::array<std::uint8_t, N>& element, int length) {
  for (int k = -kTonePeriod; k <= length + kTonePeriod; ++k) {
    const std::size_t i = static_cast<std::size_t>(at + k);
    const int want = k < 0 || k > length ? kSilence : element[static_cast<std::size_t>(k)];
    ASSERT_LE(std::abs(sound::MixToByte(mix[i]) - want), 1) << "sample " << k << " of the mark";
  }
}

TEST(Sidetone, StraightKeyStartsWithTheNextPeriodAndEndsWithTheReleaseRamp) {
  const sound::Elements e = ProgramElements(false);
  Sidetone tone(Settings(e));
  const int ramp = static_cast<int>(MsToSamples(DefaultTone::Attack));
  const Rendered r = RenderPeriods(tone, 12, [&](int p) {
    if (p == 2 || p == 8) tone.StraightKey(true);
    if (p == 3) tone.StraightKey(true);  // still down: nothing changes
    if (p == 5 || p == 9) tone.StraightKey(false);
  });
  ASSERT_EQ(r.Reports.size(), 4u);
  const std::int64_t edges[] = {2 * kPeriod, 5 * kPeriod, 8 * kPeriod, 9 * kPeriod};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(r.Reports[k].What, k % 2 ? SidetoneReport::kKeyUp : SidetoneReport::kKeyDown);
    EXPECT_EQ(r.Reports[k].AtSample, edges[k]);
  }
  for (std::size_t i = 0; i < r.Mix.size(); ++i) {
    const auto s = static_cast<std::int64_t>(i);
    const bool sounding =
        (s > 2 * kPeriod && s < 5 * kPeriod + ramp) || (s > 8 * kPeriod && s < 9 * kPeriod + ramp);
    if (!sounding) {
      ASSERT_EQ(r.Mix[i], 0) << "sample " << i;
    }
    // Held, the tone is the program's tone at the phase of the stream: it never jumps.
    const bool full = (s >= 2 * kPeriod + ramp && s <= 5 * kPeriod) ||
                      (s >= 8 * kPeriod + ramp && s <= 9 * kPeriod);
    if (full) {
      ASSERT_EQ(sound::MixToByte(r.Mix[i]),
                e.DahBuf[static_cast<std::size_t>(s % kTonePeriod + kTonePeriod * 4)])
          << "sample " << i;
    }
  }
}

TEST(Sidetone, StraightKeySoundsAsLongAsItWasHeld) {
  const int ramp = static_cast<int>(MsToSamples(DefaultTone::Attack));
  struct Case {
    const char* Name;
    int DownPeriod, UpPeriod;  // before which period each event comes
    std::int64_t HeldMs;
    std::int64_t End;  // [samples] after the last one that sounds
  };
  const Case cases[] = {
      // The key-up comes in the period before the tone's end: the release is placed there.
      {"held 80 ms", 2, 5, 80, 2 * kPeriod + MsToSamples(80)},
      // The release should have begun when the key-up was taken, but the tone's end is still
      // ahead: a steeper release ends it on time.
      {"held 25 ms, taken within the release", 2, 3, 25, 2 * kPeriod + MsToSamples(25)},
      // The tone's end had passed when the key-up was taken: it ends from there.
      {"held 40 ms, taken late", 2, 5, 40, 5 * kPeriod + ramp},
      // Pressed and let go within one period: still as long as it was held.
      {"a tap of 30 ms", 2, 2, 30, 2 * kPeriod + MsToSamples(30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Sidetone tone(Settings(ProgramElements(false)));
    const Rendered r = RenderPeriods(tone, 10, [&](int p) {
      if (p == c.DownPeriod) tone.StraightKey(true);
      if (p == c.UpPeriod) tone.StraightKey(false, c.HeldMs);
    });
    std::int64_t first = -1, last = -1;
    for (std::size_t i = 0; i < r.Mix.size(); ++i)
      if (r.Mix[i] != 0) {
        if (first < 0) first = static_cast<std::int64_t>(i);
        last = static_cast<std::int64_t>(i);
      }
    // The first sample is the ramp's zero, the last the ramp's last step above it.
    EXPECT_EQ(first, c.DownPeriod * kPeriod + 1);
    EXPECT_NEAR(static_cast<double>(last + 1), static_cast<double>(c.End), 1);
  }
}

TEST(Sidetone, KeyerAndSentMarksSoundAsTheProgramsElements) {
  for (const bool square : {false, true}) {
    SCOPED_TRACE(square ? "square" : "sine");
    const sound::Elements e = ProgramElements(square);
    SidetoneSettings s = Settings(e, square);
    s.Iambic = IambicMode::SqueezeA;
    Sidetone tone(s);
    // The dah paddle is tapped during the dit: dit, then dah (dah memory).
    const Rendered r = RenderPeriods(tone, 40, [&](int p) {
      if (p == 1) tone.PaddleEvent(Paddle::Dit, true);
      if (p == 2) tone.PaddleEvent(Paddle::Dit, false);
      if (p == 2) tone.PaddleEvent(Paddle::Dah, true);
      if (p == 3) tone.PaddleEvent(Paddle::Dah, false);
    });
    ASSERT_EQ(r.Reports.size(), 2u);
    const KeyerElement dit{false, kPeriod, e.DitLen};
    const KeyerElement dah{true, kPeriod + 2 * e.DitLen, e.DahLen};
    EXPECT_EQ(r.Reports[0].Element, dit);
    EXPECT_EQ(r.Reports[1].Element, dah);
    if (square) continue;  // the square elements hold their first and last samples
    ExpectElementAt(r.Mix, dit.Start, e.DitBuf, e.DitLen);
    // The dah begins off the period and in another phase: its envelope is the element's.
    const std::int64_t dahEnd = dah.Start + dah.Length;
    for (std::int64_t i = dah.Start; i <= dahEnd + kTonePeriod; ++i) {
      if (i == dah.Start || i >= dahEnd) {
        ASSERT_EQ(r.Mix[static_cast<std::size_t>(i)], 0) << i;
      }
    }
  }
  // The program's own marks, in the same voice, back to back from the next period.
  const sound::Elements e = ProgramElements(false);
  Sidetone tone(Settings(e));
  const int gap = 3 * e.DitLen;
  // A space that brings the second mark in phase with the program's element, for the check.
  const int space = e.DitLen + (kTonePeriod - (e.DahLen + e.DitLen) % kTonePeriod) % kTonePeriod;
  const Rendered r = RenderPeriods(tone, 40, [&](int p) {
    if (p != 3) return;
    tone.Send(e.DahLen, space, false);
    tone.Send(e.DitLen, gap, true);
  });
  ExpectElementAt(r.Mix, 3 * kPeriod, e.DahBuf, e.DahLen);
  const std::int64_t second = 3 * kPeriod + e.DahLen + space;
  ExpectElementAt(r.Mix, second, e.DitBuf, e.DitLen);
  ASSERT_EQ(r.Reports.size(), 1u);
  EXPECT_EQ(r.Reports[0].What, SidetoneReport::kSent);
  EXPECT_EQ(r.Reports[0].AtSample, second + e.DitLen + gap);
}

TEST(Sidetone, SqueezeReleasedDuringAnElementAsEachModeHasIt) {
  const sound::Elements e = ProgramElements(false);
  for (const IambicMode mode : {IambicMode::SqueezeA, IambicMode::SqueezeB}) {
    SCOPED_TRACE(mode == IambicMode::SqueezeA ? "A" : "B");
    SidetoneSettings s = Settings(e);
    s.Iambic = mode;
    Sidetone tone(s);
    // Both paddles close together; they open while the dah, the second element, sounds.
    const int releasePeriod = (2 * e.DitLen + e.DahLen / 2) / kPeriod + 1;
    const Rendered r = RenderPeriods(tone, 60, [&](int p) {
      if (p == 1) tone.PaddleEvent(Paddle::Dit, true), tone.PaddleEvent(Paddle::Dah, true);
      if (p == releasePeriod)
        tone.PaddleEvent(Paddle::Dit, false), tone.PaddleEvent(Paddle::Dah, false);
    });
    std::vector<KeyerElement> want = {{false, kPeriod, e.DitLen},
                                      {true, kPeriod + 2 * e.DitLen, e.DahLen}};
    if (mode == IambicMode::SqueezeB)
      want.push_back({false, kPeriod + 3 * e.DitLen + e.DahLen, e.DitLen});
    std::vector<KeyerElement> got;
    for (const SidetoneReport& rep : r.Reports) got.push_back(rep.Element);
    EXPECT_EQ(got, want);
  }
}

TEST(Sidetone, CancelledSendingFallsSilentWithTheNextPeriod) {
  const sound::Elements e = ProgramElements(false);
  Sidetone tone(Settings(e));
  const int ramp = static_cast<int>(MsToSamples(DefaultTone::Attack));
  const Rendered r = RenderPeriods(tone, 30, [&](int p) {
    if (p == 1)
      for (int k = 0; k < 10; ++k) tone.Send(e.DahLen, e.DitLen, k == 9);
    if (p == 6) tone.CancelSending();
    if (p == 8) tone.Send(e.DitLen, e.DitLen, true);
  });
  for (std::size_t i = 6 * kPeriod + ramp; i < 8 * kPeriod; ++i) ASSERT_EQ(r.Mix[i], 0) << i;
  ExpectElementAt(r.Mix, 8 * kPeriod, e.DitBuf, e.DitLen);
  ASSERT_EQ(r.Reports.size(), 1u);  // only the mark sent after the cancel tells its end
  EXPECT_EQ(r.Reports[0].AtSample, 8 * kPeriod + 2 * e.DitLen);
}

TEST(Sidetone, RenderAllocatesNothing) {
  const sound::Elements e = ProgramElements(false);
  SidetoneSettings s = Settings(e);
  s.Iambic = IambicMode::SqueezeB;
  Sidetone tone(s);
  std::vector<std::int32_t> mix(kPeriod);
  for (int p = 0; p < 200; ++p) {
    if (p % 7 == 1) tone.PaddleEvent(p % 2 ? Paddle::Dit : Paddle::Dah, p % 3 != 0);
    if (p == 50) tone.Send(e.DahLen, e.DitLen, true);
    gCounting = true;
    tone.Render(static_cast<std::int64_t>(p) * kPeriod, mix.data(), kPeriod);
    gCounting = false;
    SidetoneReport r;
    while (tone.TakeReport(r)) {
    }
  }
  EXPECT_EQ(gAllocations, 0);
}

TEST(Sidetone, ElementsOfNoLengthStillLetThePeriodEnd) {
  SidetoneSettings s;
  s.DitLen = s.DahLen = 0;  // tone settings not made yet
  s.Iambic = IambicMode::SqueezeB;
  Sidetone tone(s);
  const Rendered r = RenderPeriods(tone, 3, [&](int p) {
    if (p == 1) tone.PaddleEvent(Paddle::Dit, true);
  });
  ASSERT_FALSE(r.Reports.empty());
  EXPECT_EQ(r.Reports[0].Element.Length, 1);
}

}  // namespace
}  // namespace velu::sending
