/*
 * Drives a VirtualWaveDevice by a virtual clock, so a sound ends only when a test advances the
 * time, and the exact samples can be compared. Buffers go through Open, Prepare and Write and are
 * laid into one stream at the times of their writes. Live sources are rendered in periods and
 * mixed under them. Stream() gives the mix without a stage, Heard() gives it with the stage
 * applied.
 */
#include "sound/virtualwave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "sound/stream.h"
#include "support/tempdir.h"
#include "support/virtualclock.h"

namespace velu {
namespace {

TEST(VirtualWaveDevice, StreamPlacesBuffersAtTheirWriteTimes) {
  test::VirtualClock clock;
  VirtualWaveDevice dev(clock);
  int done = 0;
  const Pcm8 tone(1102, 200);  // 99.95 ms
  ASSERT_EQ(dev.Open(kMorseFormat, [&] { ++done; }), kWaveOk);
  ASSERT_EQ(dev.Prepare(tone.data(), tone.size()), kWaveOk);
  ASSERT_EQ(dev.Write(), kWaveOk);
  // A second Write during the sound is refused and leaves the buffer as it was, so the Write at
  // 500 ms needs no new Prepare.
  EXPECT_EQ(dev.Write(), kWaveStillPlaying);
  clock.Advance(100);
  EXPECT_EQ(done, 1);
  clock.Advance(400);  // the next buffer 500 ms after the first: 5512.5 samples, to even 5512
  ASSERT_EQ(dev.Write(), kWaveOk);
  clock.Advance(100);
  EXPECT_EQ(done, 2);

  const Pcm8 s = dev.Stream();
  ASSERT_EQ(s.size(), 5512u + 1102u);
  // Samples 1102 to 5511 lie between the two tones and must be silence, so the gap is part of the
  // stream.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool tonePart = i < 1102 || i >= 5512;
    ASSERT_EQ(s[i], tonePart ? 200 : kSilence) << i;
  }

  test::TempDir dir;
  ASSERT_TRUE(dev.SaveStream(dir.File("out.wav")));
  std::ifstream in(dir.File("out.wav"), std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(file.size(), 44 + s.size());
  EXPECT_EQ(file.substr(0, 4), "RIFF");
  EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(file.substr(36, 4), "data");
  // The sample rate is stored low byte first: 0x11 + 0x2B * 256 = 17 + 11008 = 11025.
  EXPECT_EQ(static_cast<unsigned char>(file[24]) | static_cast<unsigned char>(file[25]) << 8,
            11025);
}

// A source that sounds a constant from the first sample it renders after it was switched on.
class SwitchedSource : public sound::LiveSource {
 public:
  bool On = false;
  void Render(std::int64_t, std::int32_t* mix, int count) override {
    for (int i = 0; i < count; ++i) mix[i] += On ? 40 * sound::kMixScale : 0;
  }
};

TEST(VirtualWaveDevice, RendersLiveSourcesAPeriodAheadAndMixesThemIntoTheStream) {
  test::VirtualClock clock;
  VirtualWaveDevice dev(clock);
  SwitchedSource source;
  const std::int64_t startMs = clock.NowMs();
  ASSERT_TRUE(dev.AddSource(&source));
  // The same source is not taken twice, or its sound would be mixed in double.
  EXPECT_FALSE(dev.AddSource(&source));
  clock.Advance(13);
  source.On = true;  // taken up by the period rendered at 20 ms
  clock.Advance(20);
  // The source has been rendering for 33 ms by now although the device is not open; only buffers
  // need Open.
  ASSERT_EQ(dev.Write(), kWaveNotOpen);
  ASSERT_EQ(dev.Open(kMorseFormat, [] {}), kWaveOk);
  const Pcm8 tone(110, 150);
  ASSERT_EQ(dev.Prepare(tone.data(), tone.size()), kWaveOk);
  ASSERT_EQ(dev.Write(), kWaveOk);  // at 33 ms
  clock.Advance(20);
  // At 53 ms the periods begun at 0, 20 and 40 ms are rendered, which makes the 60 ms of live
  // sound checked below.
  dev.RemoveSource(&source);
  clock.Advance(100);  // nothing more is rendered

  EXPECT_EQ(dev.LiveStartMs(), startMs);
  const Pcm8& live = dev.LiveSound();
  ASSERT_EQ(live.size(), static_cast<std::size_t>(MsToSamples(60)));
  const std::size_t onAt = static_cast<std::size_t>(MsToSamples(20));
  for (std::size_t i = 0; i < live.size(); ++i) ASSERT_EQ(live[i], i < onAt ? 128 : 168) << i;
  // The stream begins with the live sound; the buffer written at 33 ms is mixed over it.
  const Pcm8 s = dev.Stream();
  ASSERT_EQ(s.size(), live.size());
  const std::size_t toneAt = static_cast<std::size_t>(MsToSamples(33));
  // The levels add as distances from the middle 128: 40 from the source and 150 - 128 = 22 from
  // the tone give 128 + 62 = 190.
  for (std::size_t i = toneAt; i < toneAt + tone.size(); ++i) ASSERT_EQ(s[i], 190) << i;
  EXPECT_EQ(s[toneAt - 1], 168);
  EXPECT_EQ(dev.Heard(), s);  // as the learner hears it, and as --audio wav: writes it
}

// Adds one step to every sample it is given.
class OneUp : public sound::MixStage {
 public:
  void Process(std::int64_t, std::int32_t* mix, int count) override {
    for (int i = 0; i < count; ++i) mix[i] += sound::kMixScale;
  }
};

TEST(VirtualWaveDevice, AStageIsHeardFromItsSettingToItsRemovalThroughTheGapsToo) {
  test::VirtualClock clock;
  VirtualWaveDevice dev(clock);
  const Pcm8 tone(1102, 200);
  dev.Open(kMorseFormat, [] {});
  // Each write comes at least 300 ms after the one before, so the 100 ms tone has ended and
  // Prepare and Write are not refused.
  const auto write = [&] {
    dev.Prepare(tone.data(), tone.size());
    dev.Write();
  };
  OneUp stage;
  write();  // at 0 ms
  clock.Advance(200);
  dev.SetStage(&stage);
  clock.Advance(300);
  write();  // at 500 ms
  clock.Advance(200);
  dev.SetStage(nullptr);
  clock.Advance(100);
  write();  // at 800 ms
  clock.Advance(200);

  const Pcm8 clean = dev.Stream();
  const Pcm8 heard = dev.Heard();
  ASSERT_EQ(heard.size(), clean.size());
  // The stage works from 200 ms up to but not including 700 ms. That covers silence as well as the
  // second tone, while the tones at 0 and 800 ms stay unchanged.
  const std::int64_t from = MsToSamples(200), to = MsToSamples(700);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const auto n = static_cast<std::int64_t>(i);
    ASSERT_EQ(heard[i], clean[i] + (n >= from && n < to ? 1 : 0)) << i;
  }
}

TEST(VirtualWaveDevice, ResetCutsTheBufferAndDropsItsReport) {
  test::VirtualClock clock;
  VirtualWaveDevice dev(clock);
  int done = 0;
  const Pcm8 tone(11025, 200);
  dev.Open(kMorseFormat, [&] { ++done; });
  dev.Prepare(tone.data(), tone.size());
  dev.Write();
  clock.Advance(200);
  EXPECT_EQ(dev.Reset(), kWaveOk);
  clock.Advance(5000);
  EXPECT_EQ(done, 0);
  // Of the one second tone only what sounded before the Reset is kept: 200 ms at 11025 Hz are 2205
  // samples.
  EXPECT_EQ(dev.WrittenBuffers()[0].Data.size(), 2205u);
  EXPECT_EQ(dev.Close(), kWaveOk);
  EXPECT_EQ(dev.Write(), kWaveNotOpen);
}

}  // namespace
}  // namespace velu
