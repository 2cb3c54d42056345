/*
 * Drives the wave output against a virtual device and clock, so that playing times are exact to
 * the millisecond and no sound hardware is needed. A sound passes through open, prepare and write
 * in that order, and its done handler runs only when the clock is advanced past its end. Failures
 * show up as false results, in the recorded dialog messages and in the state flags of W.
 */
#include "sound/waveout.h"

#include <gtest/gtest.h>

#include "sound/virtualwave.h"
#include "support/fakedialogs.h"
#include "support/tempdir.h"
#include "support/virtualclock.h"
#include "support/wavbytes.h"

namespace velu::sound {
namespace {

// Members are destroyed in reverse order, so W goes before the device, dialogs and clock it was
// built on.
struct WaveOutFixture : testing::Test {
  test::VirtualClock Clock;
  VirtualWaveDevice Device{Clock};
  test::FakeDialogs Dialogs;
  std::unique_ptr<WaveOut> W = std::make_unique<WaveOut>(Device, Dialogs);
  int Done = 0;
  WaveDevice::DoneHandler OnDone() {
    return [this] { ++Done; };
  }
  // Stops at the first step that fails. The elements may go out of scope on return because
  // MakeSignal copies their samples into W->Sig.
  bool PlayPattern(const char* pattern) {
    Elements E;
    MakeElements(E, ElementInput{60, 30, 4, 1, false}, 18, 0, false);
    MakeSignal(W->Sig, E, pattern);
    return OpenWaveOut(*W, OnDone()) && PrepareSignal(*W) && WriteSignal(*W);
  }
  test::TempDir Dir;
};

TEST_F(WaveOutFixture, OneDoneReportAfterTheBufferHasPlayed) {
  ASSERT_TRUE(PlayPattern(".-"));  // 6612 samples, 599.7 ms
  EXPECT_TRUE(W->WaveOpened && W->WavePrepared && W->WavePlaying);
  EXPECT_EQ(Done, 0);  // never from inside the write
  // 6612 samples at 11025 per second end between these two steps, so 599 ms is still too early and
  // 600 ms is enough.
  Clock.Advance(599);
  EXPECT_EQ(Done, 0);
  Clock.Advance(1);
  EXPECT_EQ(Done, 1);
  CloseWaveOut(*W);
  EXPECT_FALSE(W->WaveOpened || W->WavePrepared || W->WavePlaying);
  Clock.Advance(10'000);
  EXPECT_EQ(Done, 1);
  ASSERT_EQ(Device.WrittenBuffers().size(), 1u);
  EXPECT_EQ(Device.WrittenBuffers()[0].Data.size(), 6612u);
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(WaveOutFixture, CloseWhilePlayingStopsTheSoundWithoutReport) {
  // Three dahs with their gaps last about 1.2 s, so the close at 100 ms cuts into the sound.
  ASSERT_TRUE(PlayPattern("---"));
  Clock.Advance(100);
  CloseWaveOut(*W);
  Clock.Advance(10'000);
  EXPECT_EQ(Done, 0);
  EXPECT_FALSE(Device.WrittenBuffers()[0].Finished);
  EXPECT_FALSE(Device.IsOpen());
}

TEST_F(WaveOutFixture, FailingOpenShowsTheDeviceTextAndPlaysNothing) {
  Device.FailNextOpen();
  EXPECT_FALSE(OpenWaveOut(*W, OnDone()));
  EXPECT_FALSE(W->WaveOpened);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0], kOpenFailed + Device.ErrorText(kWaveNoDevice));
  EXPECT_EQ(W->WaveErrorText, Device.ErrorText(kWaveNoDevice));
}

TEST_F(WaveOutFixture, WriteWithoutPreparedBufferFails) {
  ASSERT_TRUE(OpenWaveOut(*W, OnDone()));
  EXPECT_FALSE(WriteSignal(*W));
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
  Clock.Advance(1000);
  EXPECT_EQ(Done, 0);
}

using test::WavBytes;

TEST_F(WaveOutFixture, ReadWavFileKeepsWithinTheSignalBuffer) {
  struct Case {
    const char* name;
    std::uint32_t declared;
    std::size_t actual;
    bool ok;
    int len;
  };
  const Case cases[] = {
      {"a.wav", 5000, 5000, true, 5000},
      {"short.wav", 5000, 1200, true, 1200},               // shorter than its header says
      {"big.wav", 150000, 150000, true, kSignalBufBytes},  // larger than the buffer: cut
      {"empty.wav", 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Dir.Write(c.name, WavBytes(kMorseFormat, c.declared, c.actual));
    EXPECT_EQ(ReadWavFile(*W, path), c.ok);
    EXPECT_EQ(W->Sig.SignalLen, c.len);
  }
  EXPECT_FALSE(ReadWavFile(*W, Dir.File("missing.wav")));
  // The explicit length of 12 keeps the zero bytes, at which a plain literal would end; the file
  // holds a RIFF header and no chunks.
  EXPECT_FALSE(ReadWavFile(*W, Dir.Write("stub.wav", std::string("RIFF\x10\0\0\0WAVE", 12))));
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(WaveOutFixture, PlayWavFileUsesTheFileFormat) {
  const WaveFormat f{1, 2, 22050, 88200, 4, 16};
  const std::string path = Dir.Write("s.wav", WavBytes(f, 8820, 8820));
  EXPECT_TRUE(PlayWavFile(*W, path, OnDone()));
  ASSERT_EQ(Device.WrittenBuffers().size(), 1u);
  EXPECT_EQ(Device.WrittenBuffers()[0].Format, f);
  Clock.Advance(100);
  EXPECT_EQ(Done, 1);  // 8820 bytes at 88200 bytes/s
  EXPECT_FALSE(PlayWavFile(*W, "", OnDone()));
  // A write that fails leaves the device closed for the next sound.
  Device.FailNextWrite();
  EXPECT_FALSE(PlayWavFile(*W, path, OnDone()));
  // The write fails after open and prepare have succeeded, so both have to be undone before the
  // next play.
  EXPECT_FALSE(Device.IsOpen() || W->WaveOpened || W->WavePrepared);
  EXPECT_TRUE(PlayWavFile(*W, path, OnDone()));
  EXPECT_FALSE(PlayWavFile(*W, Dir.File("missing.wav"), OnDone()));
}

}  // namespace
}  // namespace velu::sound
