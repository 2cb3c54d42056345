#include "export/audiofile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "messages/errors.h"
#include "readback.h"
#include "support/tempdir.h"

namespace velu::audioexport {
namespace {

// Two seconds of Morse-like sound: 600 Hz bursts of 100 ms with 100 ms of silence between.
std::vector<std::uint8_t> Bursts() {
  std::vector<std::uint8_t> s(2 * 11025, 128);
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((i / 1102) % 2 == 0)
      s[i] =
          static_cast<std::uint8_t>(128 + std::lround(100 * std::sin(i * 2 * M_PI * 600 / 11025)));
  return s;
}

TEST(FormatOfName, FollowsTheExtensionInAnyCase) {
  struct Case {
    const char* Name;
    std::optional<AudioFormat> Format;
  };
  const Case cases[] = {
      {"a.wav", AudioFormat::Wav},  {"B.WAV", AudioFormat::Wav},  {"x/y.flac", AudioFormat::Flac},
      {"l5.ogg", AudioFormat::Ogg}, {"l5.Mp3", AudioFormat::Mp3}, {"l5.opus", std::nullopt},
      {"l5", std::nullopt},         {"ogg", std::nullopt},        {"l5.ogg.txt", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FormatOfName(c.Name), c.Format);
  }
}

TEST(CheckedFormat, AnExtensionOfNoFormatGetsAMessageThatNamesTheFormats) {
  try {
    CheckedFormat("lesson.aiff");
    FAIL();
  } catch (const VeluError& e) {
    EXPECT_STREQ(e.what(),
                 "Die Endung von \"lesson.aiff\" nennt kein Tonformat. Möglich sind .wav, .flac, "
                 ".ogg und .mp3.");
  }
}

// Every format the library of this machine writes round-trips: the lossless ones sample for
// sample, the lossy ones in length and in where the tone is.
TEST(AudioFileWriter, EveryWritableFormatRoundTrips) {
  struct Case {
    AudioFormat Format;
    const char* Name;
    bool Lossless;
  };
  const Case cases[] = {{AudioFormat::Wav, "t.wav", true},
                        {AudioFormat::Flac, "t.flac", true},
                        {AudioFormat::Ogg, "t.ogg", false},
                        {AudioFormat::Mp3, "t.mp3", false}};
  const std::vector<std::uint8_t> samples = Bursts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!CanWrite(c.Format)) {
      ADD_FAILURE() << FormatName(c.Format) << " is not written by this build of the library";
      continue;
    }
    test::TempDir dir;
    {
      AudioFileWriter w(dir.File(c.Name), c.Format);
      w.Write(samples.data(), 1000);
      w.Write(samples.data() + 1000, samples.size() - 1000);
      w.Commit();
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{c.Name});
    const test::ReadBack r = test::ReadAudio(dir.File(c.Name));
    EXPECT_EQ(r.SampleRate, 11025);
    EXPECT_EQ(r.Channels, 1);
    if (c.Lossless) {
      ASSERT_EQ(r.Samples.size(), samples.size());
      for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(r.Samples[i], (samples[i] - 128) * 256) << "sample " << i;
      continue;
    }
    // A lossy coder may add its delay and pad to its frame: at most a tenth of a second.
    ASSERT_GE(r.Samples.size(), samples.size());
    EXPECT_LE(r.Samples.size(), samples.size() + 1103);
    // The tone stands where it was: loud in the middle of each burst, quiet between.
    for (std::size_t burst = 0; burst < 20; ++burst) {
      double energy = 0;
      const std::size_t mid = burst * 1102 + 551;
      for (std::size_t i = mid - 200; i < mid + 200; ++i) energy += std::abs(r.Samples[i]);
      if (burst % 2 == 0)
        EXPECT_GT(energy / 400, 10000) << "burst " << burst;
      else
        EXPECT_LT(energy / 400, 2000) << "pause " << burst;
    }
  }
}

TEST(AudioFileWriter, WithoutCommitNothingIsLeftAndAnOldFileStays) {
  test::TempDir dir;
  dir.Write("old.ogg", "the learner's file");
  const std::vector<std::uint8_t> samples = Bursts();
  {
    AudioFileWriter w(dir.File("old.ogg"), AudioFormat::Ogg);
    w.Write(samples.data(), samples.size());
    EXPECT_TRUE(std::filesystem::exists(w.TempPath()));
  }
  {
    AudioFileWriter w(dir.File("new.wav"), AudioFormat::Wav);
    w.Write(samples.data(), samples.size());
    w.Abandon();
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"old.ogg"});
}

TEST(AudioFileWriter, ADirectoryThatCannotBeWrittenIsAnError) {
  EXPECT_THROW(AudioFileWriter("/nonexistent-dir/x.wav", AudioFormat::Wav), VeluError);
}

}  // namespace
}  // namespace velu::audioexport
