#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/wavedevice.h"
#include "sound/stream.h"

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

  const std::vector<Written>& WrittenBuffers() const { return written_; }
  void ClearRecord() { written_.clear(); }
  int OpenCount() const { return openCount_; }
  bool KeptOpen() const { return keptOpen_; }
  bool StartsPromptly() const { return prompt_; }

  // The stream as it would have sounded, from the first write or live source on: each
  // Morse-format buffer at the sample of its write time, the live sources mixed in, silence
  // between. Buffers in another format stand as silence of their duration.
  Pcm8 Stream() const;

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
  // Writes Stream() as a canonical WAV file (11025 Hz, 8-bit unsigned, mono). False on failure.
  bool SaveStream(const std::string& path) const;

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
  Clock& clock_;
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
