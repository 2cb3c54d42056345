/*
 * Tests the state rules that WaveDeviceContract puts in front of a sound back end. The public
 * calls check the state first and reach the protected hooks only when the call is allowed.
 * NotingDevice stands in for the back end, lists the hooks it was asked to run and plays nothing,
 * so a test ends a sound by calling Finish().
 */
#include "sound/wavedevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velu {
namespace {

// A back end that notes what the contract let through to it.
class NotingDevice : public WaveDeviceContract {
 public:
  std::string ErrorText(int code) const override { return WaveErrorText(code); }
  // Takes the place of the sound running out, which a real back end would report through Done() by
  // itself.
  void Finish() { Done(); }
  std::vector<std::string> Calls;

 protected:
  int Opening(const WaveFormat&) override { return Note("open"); }
  int Starting(const std::uint8_t*, std::size_t bytes) override {
    return Note("start " + std::to_string(bytes));
  }
  void Stopping(bool wasPlaying) override { Note(wasPlaying ? "stop playing" : "stop idle"); }
  void Closing() override { Note("close"); }
  void Ended() override { Note("ended"); }

 private:
  // The hooks report success each time, so an error code seen in a test comes from the contract's
  // own check of the state.
  int Note(const std::string& call) {
    Calls.push_back(call);
    return kWaveOk;
  }
};

// Every back end answers each call by the same states: closed, open, prepared, playing.
TEST(WaveDeviceContract, EachCallIsAnsweredByTheStateTheDeviceIsIn) {
  const std::uint8_t buf[3] = {1, 2, 3};
  using Step = std::function<int(NotingDevice&)>;
  const Step open = [](NotingDevice& d) { return d.Open(kMorseFormat, [] {}); };
  const Step prepare = [&buf](NotingDevice& d) { return d.Prepare(buf, 3); };
  const Step unprepare = [](NotingDevice& d) { return d.Unprepare(); };
  const Step write = [](NotingDevice& d) { return d.Write(); };
  const Step reset = [](NotingDevice& d) { return d.Reset(); };
  const Step close = [](NotingDevice& d) { return d.Close(); };
  struct Case {
    const char* Name;
    std::vector<Step> Before;
    Step Call;
    int Result;
  };
  // Before brings a device into the state and Call is the one step judged. Reset ends the playing
  // but keeps the buffer prepared, so a Write may follow at once, whereas Close drops the
  // preparation and the reopened device answers kWaveNotPrepared.
  const Case cases[] = {
      {"prepare while closed", {}, prepare, kWaveNotOpen},
      {"write while closed", {}, write, kWaveNotOpen},
      {"reset while closed", {}, reset, kWaveNotOpen},
      {"close while closed", {}, close, kWaveNotOpen},
      {"open twice", {open}, open, kWaveAlreadyOpen},
      {"write unprepared", {open}, write, kWaveNotPrepared},
      {"write after unprepare", {open, prepare, unprepare}, write, kWaveNotPrepared},
      {"write while playing", {open, prepare, write}, write, kWaveStillPlaying},
      {"prepare while playing", {open, prepare, write}, prepare, kWaveStillPlaying},
      {"unprepare while playing", {open, prepare, write}, unprepare, kWaveStillPlaying},
      {"close while playing", {open, prepare, write}, close, kWaveStillPlaying},
      {"reset while playing", {open, prepare, write}, reset, kWaveOk},
      {"close after reset", {open, prepare, write, reset}, close, kWaveOk},
      {"write again after reset", {open, prepare, write, reset}, write, kWaveOk},
      {"prepared again after close", {open, prepare, close, open}, write, kWaveNotPrepared},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a new device, so no state carries over from the row before.
    NotingDevice d;
    for (const Step& s : c.Before) ASSERT_EQ(s(d), kWaveOk);
    EXPECT_EQ(c.Call(d), c.Result);
  }
}

TEST(WaveDeviceContract, DoneLeavesPlayingBeforeTheHandlerWhichMayCloseTheDevice) {
  NotingDevice d;
  const std::uint8_t buf[2] = {1, 2};
  int reports = 0;
  ASSERT_EQ(d.Open(kMorseFormat,
                   [&] {
                     ++reports;
                     EXPECT_FALSE(d.IsPlaying());
                     // Close would answer kWaveStillPlaying if the playing state were left only
                     // after the handler returned.
                     EXPECT_EQ(d.Close(), kWaveOk);
                   }),
            kWaveOk);
  ASSERT_EQ(d.Prepare(buf, 2), kWaveOk);
  ASSERT_EQ(d.Write(), kWaveOk);
  EXPECT_TRUE(d.IsPlaying());
  d.Finish();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(d.IsOpen());
  // "ended" stands before "close" because the back end hears of the end first and the handler then
  // closes. No stop is noted, since the sound was over by then.
  EXPECT_EQ(d.Calls, (std::vector<std::string>{"open", "start 2", "ended", "close"}));
  EXPECT_EQ(d.Reset(), kWaveNotOpen);
}

}  // namespace
}  // namespace velu
