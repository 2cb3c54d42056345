// Spoken files through the SDL2 layer on SDL's dummy driver: which formats are played, and how
// much of a converted file reaches the device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdlconvert.h"
#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "sound/waveout.h"
#include "support/fakedialogs.h"
#include "support/tempdir.h"
#include "support/wavbytes.h"

namespace velu {
namespace {

// Builds a PCM header (format tag 1) whose derived fields agree with each other: 22050 Hz, 2
// channels and 16 bits give a frame of 4 bytes and 88200 bytes per second. The cast is needed
// because the product is an int, which braces would refuse to narrow.
WaveFormat Pcm(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits) {
  const auto align = static_cast<std::uint16_t>(channels * bits / 8);
  return WaveFormat{1, channels, rate, rate * align, align, bits};
}

// The driver is chosen before the device is made, since SDL reads the variable when its audio
// starts. TearDown lets go of the WaveOut before the device it was built on, and the clock, a
// plain member, outlives both.
struct SdlWavFormat : testing::Test {
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Device = std::make_unique<SdlWaveDevice>(Clock);
    ASSERT_TRUE(Device->DeviceOpened()) << Device->ErrorText(kWaveNoDevice);
    W = std::make_unique<sound::WaveOut>(*Device, Dialogs);
  }
  void TearDown() override {
    W.reset();
    Device.reset();
  }
  SteadyClock Clock;
  std::unique_ptr<SdlWaveDevice> Device;
  test::FakeDialogs Dialogs;
  std::unique_ptr<sound::WaveOut> W;
  test::TempDir Dir;
};

// The rows sit on both sides of the rate limits: 4000 and 192000 Hz play, 3999 and 192001 Hz do
// not.
TEST_F(SdlWavFormat, FormatsBeyondTheBoundsAreRefusedOnceWithTheFileNamed) {
  struct Case {
    const char* Name;
    WaveFormat Format;
    bool Played;
  };
  const Case cases[] = {
      {"4000 Hz", Pcm(4000, 1, 8), true},
      {"192000 Hz", Pcm(192000, 2, 16), true},
      {"stereo 8 bit", Pcm(22050, 2, 8), true},
      {"mono 16 bit", Pcm(44100, 1, 16), true},
      {"3999 Hz", Pcm(3999, 1, 8), false},
      {"192001 Hz", Pcm(192001, 1, 8), false},
      {"1 Hz", Pcm(1, 1, 8), false},
      {"16 MHz", Pcm(16'000'000, 1, 8), false},
      {"no channels", {1, 0, 11025, 11025, 1, 8}, false},
      {"3 channels", Pcm(11025, 3, 16), false},
      {"24 bit", Pcm(11025, 1, 24), false},
      {"32 bit", Pcm(11025, 1, 32), false},
      {"float", {3, 1, 11025, 44100, 4, 32}, false},
      {"ADPCM", {2, 1, 11025, 5512, 256, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = std::string(c.Name) + ".wav";
    const std::string path = Dir.Write(file, test::WavBytes(c.Format, 1000, 1000));
    // The fixture's dialogs serve every row, so they are emptied here for the count below to
    // belong to this file alone.
    Dialogs.Messages.clear();
    // The second attempt must give the same result as the first, but a refused file may not add
    // another message.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_EQ(sound::PlayWavFile(*W, path, [] {}), c.Played);
      sound::CloseWaveOut(*W);
    }
    if (c.Played) {
      EXPECT_TRUE(Dialogs.Messages.empty());
    } else {
      ASSERT_EQ(Dialogs.Messages.size(), 1u);  // once per file, not at every key
      EXPECT_NE(Dialogs.Messages[0].find("\"" + file + "\""), std::string::npos);
      // The layer refuses such a format by itself too.
      EXPECT_EQ(Device->Open(c.Format, [] {}), kWaveBadFormat);
    }
  }
}

// Output is one byte per sample, so the limit in bytes is also one in samples. 16000 bytes at 8000
// Hz become 16000 * 11025 / 8000 = 22050. 76800 bytes of 16-bit stereo are 19200 frames or 0.1 s,
// which is 1102.5 samples and comes out as 1102. Three bytes do not fill a frame of four and give
// nothing, yet the conversion still succeeds.
TEST_F(SdlWavFormat, ConvertedFileIsCutToWhatTheSignalBufferHolds) {
  struct Case {
    const char* Name;
    WaveFormat Format;
    std::size_t Bytes;
    std::size_t Want;  // [samples] at 11025 Hz
  };
  const Case cases[] = {
      // 100001 bytes at 4000 Hz would sound 25 s, nearly three buffers long.
      {"4000 Hz, full buffer", Pcm(4000, 1, 8), sound::kSignalBufBytes, sound::kSignalBufBytes},
      {"8000 Hz, 2 s", Pcm(8000, 1, 8), 16000, 22050},
      {"192000 Hz stereo", Pcm(192000, 2, 16), 76800, 1102},
      {"no samples", Pcm(22050, 1, 16), 0, 0},
      {"a torn frame only", Pcm(22050, 2, 16), 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each row needs its own converter, as an SDL audio stream is tied to one source format and
    // can hold samples left from earlier input.
    _SDL_AudioStream* converter = NewSdlConverter(c.Format);
    ASSERT_NE(converter, nullptr);
    // Both fills are a steady level of about a quarter of full scale: 160 is 32 above the 8-bit
    // middle of 128, and two bytes of 0x20 make the 16-bit value 8224.
    const std::vector<std::uint8_t> data(c.Bytes, c.Format.BitsPerSample == 8 ? 160 : 0x20);
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(ConvertToDeviceFormat(converter, c.Format, data.data(), data.size(),
                                      sound::kSignalBufBytes, out));
    SDL_FreeAudioStream(converter);
    EXPECT_EQ(out.size(), c.Want);
  }
}

}  // namespace
}  // namespace velu
