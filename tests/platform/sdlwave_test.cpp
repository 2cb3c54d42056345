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

  void StartDevice() {
    Device = std::make_unique<SdlWaveDevice>(*Clock);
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
  RunFor(60);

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
  StartDevice();
  struct Report {
    int Buffer;
    bool OnGuiThread;
    std::int64_t RealUs;
  };
  std::vector<Report> reports;
  std::vector<Pcm8> buffers;
  for (int i = 0; i < 3; ++i) buffers.push_back(Tone(MsToSamples(30 + 10 * i), i % 2));
  std::vector<std::int64_t> writeMs;
  std::size_t next = 0;
  const auto writeNext = [&] {
    writeMs.push_back(Clock->NowMs());
    WriteBuffer(buffers[next++]);
  };
  ASSERT_EQ(Device->Open(kMorseFormat,
                         [&] {
                           reports.push_back({static_cast<int>(reports.size()),
                                              QThread::currentThread() == App().thread(),
                                              Clock->RealNowUs()});
                           if (next < buffers.size()) writeNext();
                         }),
            kWaveOk);
  RunFor(60);
  Clock->CallAt(Clock->NowMs() + 10, writeNext);
  ASSERT_TRUE(RunUntil([&] { return reports.size() == 3; }, 2000));
  RunFor(150);

  ASSERT_EQ(reports.size(), 3u);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(reports[i].OnGuiThread);
    // The buffer's last sample leaves the device a constant latency after its due time; a
    // report posted while handing it over would come up to a period earlier.
    const std::int64_t leftUs =
        writeMs[i] * 1000 + SdlWaveDevice::Options{}.LatencyUs +
        static_cast<std::int64_t>(buffers[i].size()) * 1'000'000 / kSampleRate;
    EXPECT_GE(reports[i].RealUs, leftUs - 2'000);
  }
  EXPECT_EQ(ToneRuns(StopAndReadStream()).size(), 3u);
}

TEST_F(SdlWaveTest, ResetDropsTheReportAlsoWhenItIsAlreadyOnItsWay) {
  StartDevice();
  int reports = 0;
  ASSERT_EQ(Device->Open(kMorseFormat, [&] { ++reports; }), kWaveOk);
  const Pcm8 longTone = Tone(MsToSamples(500), false);
  const Pcm8 shortTone = Tone(MsToSamples(20), true);
  const Pcm8 nextTone = Tone(MsToSamples(250), false);
  RunFor(60);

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
  RunFor(40);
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
