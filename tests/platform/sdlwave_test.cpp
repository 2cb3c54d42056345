// Smoke tests of the SDL2 layer on SDL's disk driver, which writes the stream it plays to a
// file: what only a real device shows. The placement rules are the stream's, tested on virtual
// time in sound/stream_test.cpp.
#include "platform/sdlwave.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/steadyclock.h"
#include "sound/stream.h"
#include "sound/virtualwave.h"
#include "sound/waveout.h"
#include "support/fakedialogs.h"

namespace velu {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "sdlwave_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// A tone of n samples whose bytes are never the silence value; low and high differ.
Pcm8 Tone(std::size_t n, bool high) {
  Pcm8 t(n);
  for (std::size_t i = 0; i < n; ++i)
    t[i] = static_cast<std::uint8_t>(high ? 129 + i % 127 : 1 + i % 127);
  return t;
}

std::size_t MsToSamples(int ms) { return static_cast<std::size_t>(ms) * kSampleRate / 1000; }

// The tests state the layer's latency and period themselves, so that a change of the layer's
// defaults or a layer that ignores what it is given shows.
constexpr int kLatencyUs = 25'000;
constexpr std::int64_t kLatencySamples = 276;  // 25 ms at 11025 Hz, rounded
constexpr int kPeriodFrames = 128;

SdlWaveDevice::Options TestOptions() {
  SdlWaveDevice::Options o;
  o.LatencyUs = kLatencyUs;
  o.PeriodFrames = kPeriodFrames;
  return o;
}

// The runs of non-silent samples in a stream, as [begin, end) positions.
std::vector<std::pair<std::size_t, std::size_t>> ToneRuns(const Pcm8& s) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kSilence) continue;
    const std::size_t b = i;
    while (i < s.size() && s[i] != kSilence) ++i;
    runs.emplace_back(b, i);
  }
  return runs;
}

class SdlWaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    DiskFile =
        (std::filesystem::temp_directory_path() /
         (std::string("velu_sdlwave_") + info->name() + "_" + std::to_string(getpid()) + ".raw"))
            .string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", DiskFile.c_str(), 1);
    Clock = std::make_unique<SteadyClock>();
  }
  void TearDown() override {
    Device.reset();
    std::filesystem::remove(DiskFile);
  }

  void StartDevice(const SdlWaveDevice::Options& options = TestOptions()) {
    Device = std::make_unique<SdlWaveDevice>(*Clock, options);
    ASSERT_TRUE(Device->DeviceOpened()) << Device->ErrorText(kWaveNoDevice);
  }

  // Runs the message loop until pred holds or timeoutMs of real time have passed.
  bool RunUntil(const std::function<bool()>& pred, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      QEventLoop loop;
      QTimer::singleShot(2, &loop, &QEventLoop::quit);
      loop.exec();
    }
    return true;
  }
  void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
  }
  // The mapping of clock to stream follows the device for its first 150 ms.
  void LetDeviceSettle() { RunFor(200); }

  // Closes the device, so that the disk driver has written everything, and reads the stream.
  Pcm8 StopAndReadStream() {
    Device.reset();
    std::ifstream f(DiskFile, std::ios::binary);
    return Pcm8(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

  void WriteBuffer(const Pcm8& b) {
    ASSERT_EQ(Device->Prepare(b.data(), b.size()), kWaveOk);
    ASSERT_EQ(Device->Write(), kWaveOk);
  }

  std::string DiskFile;
  std::unique_ptr<SteadyClock> Clock;
  std::unique_ptr<SdlWaveDevice> Device;
};

TEST_F(SdlWaveTest, BuffersLandAtTheSampleOfTheirWriteTimeWithSilenceBetween) {
  StartDevice();
  int reports = 0;
  bool onGuiThread = true;
  ASSERT_EQ(Device->Open(kMorseFormat,
                         [&] {
                           ++reports;
                           onGuiThread = onGuiThread && QThread::currentThread() == App().thread();
                         }),
            kWaveOk);
  const Pcm8 first = Tone(MsToSamples(50), false);
  const Pcm8 second = Tone(MsToSamples(70), true);
  Pcm8 callerBuf = first;
  LetDeviceSettle();

  // 200 ms apart on the schedule are exactly 2205 samples apart in the stream.
  const std::int64_t at = Clock->NowMs() + 20;
  Clock->CallAt(at, [&] {
    WriteBuffer(callerBuf);
    // The layer has its own copy: the caller may fill its buffer again at once.
    std::fill(callerBuf.begin(), callerBuf.end(), 7);
  });
  Clock->CallAt(at + 200, [&] { WriteBuffer(second); });
  ASSERT_TRUE(RunUntil([&] { return reports == 2; }, 2000));
  RunFor(30);
  EXPECT_TRUE(onGuiThread);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(Device->GetStats().Underruns, 0);

  const Pcm8 stream = StopAndReadStream();
  const auto runs = ToneRuns(stream);
  ASSERT_EQ(runs.size(), 2u);
  const std::size_t a = runs[0].first;
  EXPECT_EQ(runs[0].second - a, first.size());
  EXPECT_TRUE(std::equal(first.begin(), first.end(), stream.begin() + a));
  EXPECT_EQ(runs[1].first - a, 2205u);
  EXPECT_EQ(runs[1].second - runs[1].first, second.size());
  EXPECT_TRUE(std::equal(second.begin(), second.end(), stream.begin() + runs[1].first));
}

// Holds the GUI thread up, so that a write at the clock time at runs about 25 ms late (inside
// the schedule's slip limit).
void HoldUpTheWriteAt(SteadyClock& clock, std::int64_t at) {
  clock.CallAt(at - 1, [] { std::this_thread::sleep_for(std::chrono::milliseconds(26)); });
}

// A late write needs only a larger margin: the latency steps up, the learner is told once, and
// the device is not opened again, though the longer latency would allow a longer period.
TEST_F(SdlWaveTest, LateWriteStepsTheLatencyUpWithoutOpeningTheDeviceAgain) {
  SdlWaveDevice::Options options = TestOptions();
  options.LatencyUs = 13'000;  // 96 frames; 19.5 ms would allow 192
  options.PeriodFrames = 0;
  StartDevice(options);
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  std::vector<std::pair<int, int>> steps;
  Device->OnStepUp = [&](int latencyUs, int periodFrames) {
    steps.emplace_back(latencyUs, periodFrames);
  };
  const Pcm8 tone = Tone(MsToSamples(30), false);
  LetDeviceSettle();
  ::testing::internal::CaptureStderr();
  const std::int64_t at = Clock->NowMs() + 10;
  HoldUpTheWriteAt(*Clock, at);
  Clock->CallAt(at, [&] { WriteBuffer(tone); });
  ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 2000));
  RunFor(30);
  const std::string told = ::testing::internal::GetCapturedStderr();

  const SdlWaveDevice::Stats stats = Device->GetStats();
  EXPECT_EQ(stats.LateWrites, 1);
  EXPECT_EQ(stats.LatencyUs, 19'500);
  EXPECT_EQ(stats.Opens, 1);
  EXPECT_EQ(stats.PeriodFrames, 96);
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{19'500, 96}}));
  EXPECT_NE(told.find("die Latenz steigt für diese Sitzung auf 20 ms."), std::string::npos) << told;
  EXPECT_EQ(told.find("VELU-MTK:"), told.rfind("VELU-MTK:")) << told;
  EXPECT_EQ(ToneRuns(StopAndReadStream()).size(), 1u);
}

// Holds the audio thread up once, as a busy machine may.
class StallOnce : public sound::LiveSource {
 public:
  void Render(std::int64_t, std::int32_t*, int) override {
    if (Armed.exchange(false)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::atomic<bool> Armed{false};
};

// A device that fell behind needs a longer period: the latency steps up and the device opens
// again with the period the new latency allows.
TEST_F(SdlWaveTest, StalledDeviceStepsUpAndOpensAgainWithALongerPeriod) {
  SdlWaveDevice::Options options = TestOptions();
  options.LatencyUs = 13'000;  // 96 frames; 19.5 ms allows 192
  options.PeriodFrames = 0;
  StartDevice(options);
  StallOnce stall;
  ASSERT_TRUE(Device->AddSource(&stall));
  LetDeviceSettle();
  ::testing::internal::CaptureStderr();
  stall.Armed = true;
  ASSERT_TRUE(RunUntil([&] { return Device->GetStats().Opens == 2; }, 2000));
  ::testing::internal::GetCapturedStderr();
  Device->RemoveSource(&stall);
  const SdlWaveDevice::Stats stats = Device->GetStats();
  EXPECT_EQ(stats.StepUps, 1);
  EXPECT_EQ(stats.LateWrites, 0);
  EXPECT_EQ(stats.LatencyUs, 19'500);
  EXPECT_EQ(stats.PeriodFrames, 192);
}

TEST_F(SdlWaveTest, DeviceIsLetGoWhileIdleAndOpensAgainForTheNextSound) {
  SdlWaveDevice::Options options = TestOptions();
  options.IdleCloseMs = 100;
  StartDevice(options);
  RunFor(200);
  EXPECT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  EXPECT_EQ(Device->GetStats().Opens, 1);

  // Opened as the sound routines do for every sound, the write opens the device again; its
  // buffer plays whole and is reported. It was due before the device opened, as the write runs
  // late: starting with the device is no underrun.
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  const Pcm8 tone = Tone(MsToSamples(50), true);
  const std::int64_t at = Clock->NowMs() + 10;
  HoldUpTheWriteAt(*Clock, at);
  Clock->CallAt(at, [&] { WriteBuffer(tone); });
  ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 2000));
  const SdlWaveDevice::Stats stats = Device->GetStats();
  EXPECT_EQ(stats.Opens, 2);
  EXPECT_EQ(stats.Underruns, 0);
  EXPECT_EQ(stats.LatencyUs, kLatencyUs);
  const auto runs = ToneRuns(StopAndReadStream());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].second - runs[0].first, tone.size());
}

// A run keeps the device through its pauses: one let go is opened at once, one kept stays
// past the idle time, and once released it is let go after the idle time again.
TEST_F(SdlWaveTest, KeptDeviceStaysOpenUntilReleased) {
  SdlWaveDevice::Options options = TestOptions();
  options.IdleCloseMs = 100;
  StartDevice(options);
  RunFor(200);
  ASSERT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);

  Device->KeepOpen(true);
  EXPECT_EQ(Device->GetStats().Opens, 2);
  RunFor(200);
  EXPECT_NE(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  EXPECT_EQ(Device->GetStats().Opens, 2);

  Device->KeepOpen(false);
  RunFor(50);
  EXPECT_NE(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  RunFor(150);
  EXPECT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  EXPECT_EQ(Device->GetStats().Opens, 2);
}

// A live source opens a device that was let go and keeps it open while it plays; its samples
// are in the stream. Once removed, the device is let go after the idle time.
TEST_F(SdlWaveTest, LiveSourceOpensTheDeviceAndKeepsItWhilePlaying) {
  struct Constant : sound::LiveSource {
    void Render(std::int64_t, std::int32_t* mix, int count) override {
      for (int i = 0; i < count; ++i) mix[i] += 30 * sound::kMixScale;
    }
  } source;
  SdlWaveDevice::Options options = TestOptions();
  options.IdleCloseMs = 100;
  StartDevice(options);
  RunFor(200);
  ASSERT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);

  ASSERT_TRUE(Device->AddSource(&source));
  EXPECT_EQ(Device->GetStats().Opens, 2);
  RunFor(200);
  EXPECT_NE(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  Device->RemoveSource(&source);
  Device->RemoveSource(&source);  // not in the stream any more: nothing changes
  RunFor(200);
  EXPECT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  EXPECT_EQ(Device->GetStats().Opens, 2);
  const Pcm8 stream = StopAndReadStream();
  EXPECT_GT(std::count(stream.begin(), stream.end(), 158), MsToSamples(150));
}

TEST_F(SdlWaveTest, ResetDropsTheReportAlsoWhenItIsAlreadyOnItsWay) {
  StartDevice();
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  const Pcm8 longTone = Tone(MsToSamples(300), false);
  const Pcm8 shortTone = Tone(MsToSamples(20), true);
  const Pcm8 nextTone = Tone(MsToSamples(100), false);
  LetDeviceSettle();

  // Reset while the buffer plays: the tone stops and no report comes.
  Clock->CallAt(Clock->NowMs() + 10, [&] { WriteBuffer(longTone); });
  Clock->CallAt(Clock->NowMs() + 160, [&] { EXPECT_EQ(Device->Reset(), kWaveOk); });
  RunFor(450);
  EXPECT_EQ(reports, 0);

  // The GUI thread is busy while the buffer ends, so its report is posted but has not run when
  // the reset comes; the buffer written right after the reset is not taken for done by it.
  Clock->CallAt(Clock->NowMs() + 10, [&] {
    WriteBuffer(shortTone);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(Device->Reset(), kWaveOk);
    WriteBuffer(nextTone);
  });
  RunFor(200);
  EXPECT_EQ(reports, 0);
  ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 1000));
  RunFor(100);
  EXPECT_EQ(reports, 1);

  const auto runs = ToneRuns(StopAndReadStream());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_LT(runs[0].second - runs[0].first, longTone.size() / 2);
  EXPECT_EQ(runs[1].second - runs[1].first, shortTone.size());
  EXPECT_EQ(runs[2].second - runs[2].first, nextTone.size());
}

// Adds one step to everything the stream renders.
class OneStepUp : public sound::MixStage {
 public:
  void Process(std::int64_t, std::int32_t* mix, int count) override {
    for (int i = 0; i < count; ++i) mix[i] += sound::kMixScale;
  }
};

// The band of a run is the stream's stage: heard in the gaps as on the buffer, while set.
TEST_F(SdlWaveTest, TheStageWorksOnTheWholeStreamWhileSet) {
  StartDevice();
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  Device->KeepOpen(true);
  LetDeviceSettle();
  OneStepUp stage;
  Device->SetStage(&stage);
  RunFor(60);
  const Pcm8 tone = Tone(MsToSamples(40), false);
  WriteBuffer(tone);
  ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 2000));
  RunFor(60);
  Device->SetStage(nullptr);
  RunFor(60);
  const Pcm8 stream = StopAndReadStream();

  // Where the tone sounds one step up, and the stage's step before and after it.
  std::vector<std::uint8_t> up(tone.size());
  std::transform(tone.begin(), tone.end(), up.begin(), [](std::uint8_t b) { return b + 1; });
  const auto at = std::search(stream.begin(), stream.end(), up.begin(), up.end());
  ASSERT_NE(at, stream.end());
  const auto count = [&](auto from, auto to, std::uint8_t v) { return std::count(from, to, v); };
  EXPECT_GE(count(stream.begin(), at, 129), static_cast<long>(MsToSamples(50)));
  EXPECT_GE(count(at + tone.size(), stream.end(), 129), static_cast<long>(MsToSamples(50)));
  EXPECT_EQ(stream.back(), kSilence);
}

TEST_F(SdlWaveTest, DeviceThatCannotOpenGivesSdlsOwnTextOnEveryOpen) {
  setenv("SDL_AUDIODRIVER", "velu_no_such_driver", 1);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ASSERT_NE(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  const std::string sdlText = SDL_GetError();
  ASSERT_FALSE(sdlText.empty());

  Device = std::make_unique<SdlWaveDevice>(*Clock);
  EXPECT_FALSE(Device->DeviceOpened());
  test::FakeDialogs dialogs;
  sound::WaveOut wave(*Device, dialogs);
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_FALSE(sound::OpenWaveOut(wave, [] {}));
    ASSERT_EQ(dialogs.Messages.size(), static_cast<std::size_t>(attempt + 1));
    EXPECT_EQ(dialogs.Messages.back(), sound::kOpenFailed + sdlText);
  }
}

TEST_F(SdlWaveTest, SpokenFileInAnotherFormatIsConvertedToTheDeviceFormat) {
  StartDevice();
  int reports = 0;
  // 200 ms of a constant quarter-scale level, 16-bit stereo at 22050 Hz.
  const WaveFormat stereo16{1, 2, 22050, 88200, 4, 16};
  const int frames = 22050 / 5;
  Pcm8 data;
  for (int i = 0; i < frames * 2; ++i) {
    data.push_back(0x00);
    data.push_back(0x20);
  }
  ASSERT_EQ(Device->Open(stereo16, [&] { ++reports; }), kWaveOk);
  LetDeviceSettle();
  Clock->CallAt(Clock->NowMs() + 10, [&] { WriteBuffer(data); });
  ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 2000));
  EXPECT_EQ(Device->Close(), kWaveOk);

  // Formats the converter has no way to read are refused; the Morse format still opens.
  struct Case {
    const char* Name;
    WaveFormat Format;
  };
  const Case refused[] = {
      {"ADPCM", {2, 1, 11025, 5512, 256, 4}},
      {"12-bit", {1, 1, 11025, 16538, 2, 12}},
      {"no channels", {1, 0, 11025, 11025, 1, 8}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Device->Open(c.Format, [] {}), kWaveBadFormat);
  }
  EXPECT_EQ(Device->Open(kMorseFormat, [] {}), kWaveOk);

  const Pcm8 stream = StopAndReadStream();
  const auto runs = ToneRuns(stream);
  ASSERT_EQ(runs.size(), 1u);
  const std::size_t len = runs[0].second - runs[0].first;
  EXPECT_NEAR(static_cast<double>(len), 2205.0, 20.0);
  // Away from the resampler's edges the level is the quarter-scale one, as one byte value.
  const std::uint8_t level = stream[runs[0].first + len / 2];
  EXPECT_NEAR(level, 160, 2);
  for (std::size_t i = runs[0].first + 100; i < runs[0].second - 100; ++i)
    ASSERT_NEAR(stream[i], level, 1) << "sample " << i;
}

}  // namespace
}  // namespace velu
