// Real-time tests of the SDL2 layer on SDL's disk driver, which writes the stream it plays to a
// file: the file shows where each buffer landed, to the sample.
#include "platform/sdlwave.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/steadyclock.h"
#include "platform/virtualwave.h"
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

// The clock time [us] at which the stream reaches sample n, by the device's mapping as it was at
// the clock time refUs.
std::int64_t UsAtSample(const SdlWaveDevice& d, std::int64_t refUs, std::int64_t n) {
  return refUs + (n - d.StreamSampleAtUs(refUs)) * 1'000'000 / kSampleRate;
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
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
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

TEST_F(SdlWaveTest, DoneReportsComeOnTheGuiThreadInOrderOnceEachAfterTheSoundLeft) {
  // A long period, so that a report one callback late stands out from the GUI thread's delay
  // on a busy machine.
  constexpr int kLongPeriodFrames = 256;
  constexpr std::int64_t kLongLatencySamples = 441;  // 40 ms at 11025 Hz
  SdlWaveDevice::Options options = TestOptions();
  options.LatencyUs = 40'000;
  options.PeriodFrames = kLongPeriodFrames;
  StartDevice(options);
  struct Report {
    int Buffer;
    bool OnGuiThread;
    std::int64_t RealUs;
  };
  std::vector<Report> reports;
  std::vector<Pcm8> buffers;
  for (int i = 0; i < 4; ++i) buffers.push_back(Tone(MsToSamples(30 + 10 * i), i % 2));
  // Where each buffer ends in the stream [samples], and the clock times [us] at which the stream
  // reaches its end and the next period's boundary.
  std::vector<std::int64_t> endSample, leftUs, boundaryUs;
  std::size_t next = 0;
  const auto writeNext = [&] {
    const std::int64_t writeUs = Clock->NowMs() * 1000;
    const std::int64_t start = Device->StreamSampleAtUs(writeUs) + kLongLatencySamples;
    Pcm8& b = buffers[next++];
    // The third buffer ends exactly on a period's boundary: the callback right after the one
    // that hands over its last sample starts at its end.
    if (next == 3) {
      const std::int64_t end = start + static_cast<std::int64_t>(b.size());
      b.resize(b.size() + static_cast<std::size_t>((kLongPeriodFrames - end % kLongPeriodFrames) %
                                                   kLongPeriodFrames),
               b.back());
    }
    const std::int64_t end = start + static_cast<std::int64_t>(b.size());
    const std::int64_t boundary =
        (end + kLongPeriodFrames - 1) / kLongPeriodFrames * kLongPeriodFrames;
    endSample.push_back(end);
    leftUs.push_back(UsAtSample(*Device, writeUs, end));
    boundaryUs.push_back(UsAtSample(*Device, writeUs, boundary));
    WriteBuffer(b);
  };
  ASSERT_EQ(Device->Open(kMorseFormat,
                         [&] {
                           reports.push_back({static_cast<int>(reports.size()),
                                              QThread::currentThread() == App().thread(),
                                              Clock->RealNowUs()});
                           if (next < buffers.size()) writeNext();
                         }),
            kWaveOk);
  LetDeviceSettle();
  Clock->CallAt(Clock->NowMs() + 10, writeNext);
  ASSERT_TRUE(RunUntil([&] { return reports.size() == 4; }, 2000));
  RunFor(150);

  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(endSample[2] % kLongPeriodFrames, 0);
  EXPECT_EQ(Device->GetStats().Underruns, 0);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(reports[i].OnGuiThread);
    // Not before the buffer's last sample has left the device (a report posted while handing
    // it over would come up to a period earlier), and no later than the callback that starts
    // at the next period's boundary, plus the time the GUI thread takes to run it: a report
    // that waits for one more callback comes a whole period (23.2 ms) late.
    EXPECT_GE(reports[i].RealUs, leftUs[i] - 2'000);
    EXPECT_LE(reports[i].RealUs, boundaryUs[i] + 12'000);
  }
  EXPECT_EQ(boundaryUs[2], leftUs[2]);
  EXPECT_EQ(ToneRuns(StopAndReadStream()).size(), 4u);
}

TEST_F(SdlWaveTest, BufferStartsAtTheSampleOfItsWriteTimePlusTheLatency) {
  StartDevice();
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  LetDeviceSettle();
  // Write times at odd places within a period, one buffer after the other.
  const int offsetsMs[] = {13, 107, 261};
  std::vector<Pcm8> tones;
  std::vector<std::int64_t> want;
  for (std::size_t i = 0; i < std::size(offsetsMs); ++i) {
    tones.push_back(Tone(MsToSamples(40), i % 2));
    const std::int64_t at = Clock->NowMs() + offsetsMs[i];
    Clock->CallAt(at, [&, at, i] {
      WriteBuffer(tones[i]);
      want.push_back(Device->StreamSampleAtUs(at * 1000) + kLatencySamples);
    });
    ASSERT_TRUE(RunUntil([&] { return reports == static_cast<int>(i + 1); }, 2000));
  }
  RunFor(30);
  const SdlWaveDevice::Stats stats = Device->GetStats();
  EXPECT_EQ(stats.LatencyUs, kLatencyUs);
  EXPECT_EQ(stats.PeriodFrames, kPeriodFrames);
  EXPECT_EQ(stats.LateWrites, 0);

  const Pcm8 stream = StopAndReadStream();
  const auto runs = ToneRuns(stream);
  ASSERT_EQ(runs.size(), std::size(offsetsMs));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(static_cast<std::int64_t>(runs[i].first), want[i]);
    EXPECT_EQ(runs[i].second - runs[i].first, tones[i].size());
  }
}

// Holds the GUI thread up, so that a write at the clock time at runs about 25 ms late (inside
// the schedule's slip limit).
void HoldUpTheWriteAt(SteadyClock& clock, std::int64_t at) {
  clock.CallAt(at - 1, [] { std::this_thread::sleep_for(std::chrono::milliseconds(26)); });
}

// A key pressed outside a run: the buffer starts with the first callback after its write, a
// period boundary of the disk driver's stream, sooner than the latency would place it and
// never late, even when the write comes late. Set back, the next write keeps the schedule.
TEST_F(SdlWaveTest, PromptBufferStartsWithTheNextCallbackAndScheduledOnesByTheLatency) {
  StartDevice();
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  LetDeviceSettle();
  Device->StartPromptly(true);
  const int offsetsMs[] = {13, 107, 261, 30};
  constexpr std::size_t kHeldUp = 2;
  constexpr std::size_t kScheduled = 3;
  std::vector<Pcm8> tones;
  std::vector<std::int64_t> written;  // the stream sample at the write
  for (std::size_t i = 0; i < std::size(offsetsMs); ++i) {
    tones.push_back(Tone(MsToSamples(40), i % 2));
    const std::int64_t at = Clock->NowMs() + offsetsMs[i];
    if (i == kHeldUp) HoldUpTheWriteAt(*Clock, at);
    if (i == kScheduled) Device->StartPromptly(false);
    Clock->CallAt(at, [&, at, i] {
      const std::int64_t us = i == kScheduled ? at * 1000 : Clock->RealNowUs();
      WriteBuffer(tones[i]);
      written.push_back(Device->StreamSampleAtUs(us));
    });
    ASSERT_TRUE(RunUntil([&] { return reports == static_cast<int>(i + 1); }, 2000));
  }
  RunFor(30);
  const SdlWaveDevice::Stats stats = Device->GetStats();
  EXPECT_EQ(stats.LateWrites, 0);
  EXPECT_EQ(stats.Underruns, 0);

  const auto runs = ToneRuns(StopAndReadStream());
  ASSERT_EQ(runs.size(), std::size(offsetsMs));
  // The disk driver's callbacks may stray from the mapping by its fast bound, 4 ms.
  constexpr std::int64_t kStraySamples = 44;
  for (std::size_t i = 0; i < kScheduled; ++i) {
    SCOPED_TRACE(i);
    const auto start = static_cast<std::int64_t>(runs[i].first);
    EXPECT_EQ(start % kPeriodFrames, 0);
    EXPECT_GE(start, written[i] - kStraySamples);
    EXPECT_LE(start, written[i] + kPeriodFrames + kStraySamples);
    EXPECT_LT(start, written[i] + kLatencySamples);
    EXPECT_EQ(runs[i].second - runs[i].first, tones[i].size());
  }
  EXPECT_EQ(static_cast<std::int64_t>(runs[kScheduled].first),
            written[kScheduled] + kLatencySamples);
}

TEST_F(SdlWaveTest, LateBufferStepsTheLatencyUpOnceSaysSoAndTheNextLandsByTheNewLatency) {
  SdlWaveDevice::Options options = TestOptions();
  options.LatencyUs = 10'000;
  options.PeriodFrames = 32;
  StartDevice(options);
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  const Pcm8 tone = Tone(MsToSamples(30), false);
  LetDeviceSettle();
  ::testing::internal::CaptureStderr();

  // Two writes later than the device can wait at 10 ms (and at 15 ms): both are underruns, the
  // latency steps up once, as one stall would show in many callbacks.
  for (int late = 1; late <= 2; ++late) {
    SCOPED_TRACE(late);
    const std::int64_t at = Clock->NowMs() + 10;
    HoldUpTheWriteAt(*Clock, at);
    Clock->CallAt(at, [&] { WriteBuffer(tone); });
    ASSERT_TRUE(RunUntil([&] { return reports == late; }, 2000));
    EXPECT_EQ(Device->GetStats().Underruns, late);
  }
  EXPECT_EQ(Device->GetStats().LatencyUs, 15'000);
  // 15 ms at 11025 Hz.
  constexpr std::int64_t kSteppedSamples = 165;
  std::int64_t want = 0;
  Clock->CallAt(Clock->NowMs() + 10, [&] {
    WriteBuffer(tone);
    want = Device->StreamSampleAtUs(Clock->NowMs() * 1000) + kSteppedSamples;
  });
  ASSERT_TRUE(RunUntil([&] { return reports == 3; }, 2000));
  RunFor(30);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Device->GetStats().Underruns, 2);
  // The period was given: the device stays open.
  EXPECT_EQ(Device->GetStats().Opens, 1);

  const std::string line = "die Latenz steigt für diese Sitzung auf 15 ms.";
  EXPECT_NE(told.find(line), std::string::npos) << told;
  EXPECT_EQ(told.find("VELU-MTK:"), told.rfind("VELU-MTK:")) << told;
  const auto runs = ToneRuns(StopAndReadStream());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(static_cast<std::int64_t>(runs[2].first), want);
}

TEST_F(SdlWaveTest, StepToALatencyThatAllowsALongerPeriodOpensTheDeviceAgainWithIt) {
  SdlWaveDevice::Options options = TestOptions();
  options.LatencyUs = 13'000;  // 96 frames; 19.5 ms allows 192
  options.PeriodFrames = 0;
  StartDevice(options);
  EXPECT_EQ(Device->GetStats().PeriodFrames, 96);
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  const Pcm8 tone = Tone(MsToSamples(30), false);
  LetDeviceSettle();
  ::testing::internal::CaptureStderr();
  const std::int64_t at = Clock->NowMs() + 10;
  HoldUpTheWriteAt(*Clock, at);
  Clock->CallAt(at, [&] { WriteBuffer(tone); });
  ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 2000));
  RunFor(30);
  ::testing::internal::GetCapturedStderr();

  const SdlWaveDevice::Stats stats = Device->GetStats();
  EXPECT_EQ(stats.Underruns, 1);
  EXPECT_EQ(stats.LatencyUs, 19'500);
  EXPECT_EQ(stats.Opens, 2);
  EXPECT_EQ(stats.PeriodFrames, 192);
}

TEST_F(SdlWaveTest, DeviceIsLetGoWhileIdleAndOpensAgainForTheNextSound) {
  SdlWaveDevice::Options options = TestOptions();
  options.IdleCloseMs = 100;
  StartDevice(options);
  RunFor(300);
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
  RunFor(300);
  ASSERT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);

  Device->KeepOpen(true);
  EXPECT_EQ(Device->GetStats().Opens, 2);
  RunFor(400);
  EXPECT_NE(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  EXPECT_EQ(Device->GetStats().Opens, 2);

  Device->KeepOpen(false);
  RunFor(50);
  EXPECT_NE(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  RunFor(250);
  EXPECT_EQ(Device->StreamSampleAtUs(Clock->RealNowUs()), -1);
  EXPECT_EQ(Device->GetStats().Opens, 2);
}

TEST_F(SdlWaveTest, ResetDropsTheReportAlsoWhenItIsAlreadyOnItsWay) {
  StartDevice();
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  const Pcm8 longTone = Tone(MsToSamples(500), false);
  const Pcm8 shortTone = Tone(MsToSamples(20), true);
  const Pcm8 nextTone = Tone(MsToSamples(250), false);
  LetDeviceSettle();

  // Reset while the buffer plays: the tone stops and no report comes.
  Clock->CallAt(Clock->NowMs() + 10, [&] { WriteBuffer(longTone); });
  Clock->CallAt(Clock->NowMs() + 160, [&] { EXPECT_EQ(Device->Reset(), kWaveOk); });
  RunFor(800);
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
