#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "sound/stream.h"
#include "sound/wavedevice.h"

namespace velu {

// A wave device that plays nothing: it reports the end of each buffer after the buffer's
// duration on the clock and records what was written and when.
class VirtualWaveDevice : public WaveDeviceContract {
 public:
  struct Written {
    std::int64_t AtMs = 0;   // clock time of the write
    std::int64_t EndMs = 0;  // clock time of the done report
    WaveFormat Format;
    Pcm8 Data;
    bool Finished = false;  // false when a reset or close cut it off
  };

  explicit VirtualWaveDevice(Clock& clock) : clock_(clock) {}
  ~VirtualWaveDevice() override;

  std::string ErrorText(int code) const override;
  void KeepOpen(bool keep) override { keptOpen_ = keep; }
  // Recorded only: this device plays every buffer at its write time.
  void StartPromptly(bool prompt) override { prompt_ = prompt; }
  // The stage works on the stream from the clock's time on, as it does on a sound card.
  void SetStage(sound::MixStage* stage) override;

  const std::vector<Written>& WrittenBuffers() const { return written_; }
  void ClearRecord();
  int OpenCount() const { return openCount_; }
  bool KeptOpen() const { return keptOpen_; }
  bool StartsPromptly() const { return prompt_; }

  // The stream as it would have sounded, from the first write or live source on: each
  // Morse-format buffer at the sample of its write time, the live sources mixed in, silence
  // between. Buffers in another format stand as silence of their duration.
  Pcm8 Stream() const;
  // The stream as the learner hears it: Stream() mixed as the sound's stream mixes, each stretch
  // through the stage set at its time, from the first write, live source or stage on. While a
  // stage is set it is heard up to the clock's time; what was written beyond it sounds as
  // written. Without a stage it is Stream(), sample for sample.
  Pcm8 Heard();
  // Writes Heard() as a canonical WAV file (11025 Hz, 8-bit unsigned, mono). False on failure.
  bool SaveStream(const std::string& path);

  // Live sources are rendered period by period on the clock, one period ahead of it, as a
  // device asks for samples before it plays them: a change a source takes up at a clock time
  // sounds from the start of the next period.
  bool AddSource(sound::LiveSource* source) override;
  void RemoveSource(sound::LiveSource* source) override;
  static constexpr int kLivePeriodMs = 10;
  // What the live sources sounded, in the Morse format, from LiveStartMs on; empty while none
  // was ever added.
  const Pcm8& LiveSound() const { return live_; }
  std::int64_t LiveStartMs() const { return liveStartMs_; }

  // Makes the next Open, Prepare or Write fail with kWaveNoDevice (for tests of the error
  // path), as a device that was unplugged.
  void FailNextOpen() { failNextOpen_ = true; }
  void FailNextPrepare() { failNextPrepare_ = true; }
  void FailNextWrite() { failNextWrite_ = true; }

 protected:
  int Unavailable() override;
  int Opening(const WaveFormat& format) override;
  int Preparing() override;
  int Starting(const std::uint8_t* data, std::size_t bytes) override;
  void Stopping(bool wasPlaying) override;
  void Ended() override;

 private:
  // The samples of the record in [from, to), counted from originMs_, silence where none sounds;
  // placed as Stream() places them.
  Pcm8 Placed(std::int64_t from, std::int64_t to) const;
  std::int64_t RecordEnd() const;  // [samples from originMs_]
  // Mixes the stream up to the sample to onto heard_, through the stage now set.
  void HearUpTo(std::int64_t to);
  std::int64_t NowSample() const { return MsToSamples(clock_.NowMs() - originMs_); }
  void TakeOrigin();

  Clock& clock_;
  sound::MixStage* stage_ = nullptr;
  bool hasOrigin_ = false;
  std::int64_t originMs_ = 0;
  Pcm8 heard_;  // mixed so far, from originMs_
  bool keptOpen_ = false;
  bool prompt_ = false;
  bool failNextOpen_ = false;
  bool failNextPrepare_ = false;
  bool failNextWrite_ = false;
  int openCount_ = 0;
  Clock::TimerId doneId_ = 0;
  std::vector<Written> written_;

  void RenderLive();
  std::vector<sound::LiveSource*> sources_;
  Pcm8 live_;
  std::int64_t liveStartMs_ = 0;
  Clock::TimerId liveId_ = 0;
  bool liveArmed_ = false;
};

}  // namespace velu
