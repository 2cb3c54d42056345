#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "sound/pcm.h"

namespace velu::sound {
class LiveSource;
class MixStage;
}  // namespace velu::sound

namespace velu {

struct WaveFormat {
  std::uint16_t FormatTag = 1;
  std::uint16_t Channels = 1;
  std::uint32_t SamplesPerSec = kSampleRate;
  std::uint32_t AvgBytesPerSec = kSampleRate;
  std::uint16_t BlockAlign = 1;
  std::uint16_t BitsPerSample = 8;

  bool operator==(const WaveFormat&) const = default;
};

// The Morse format: 8-bit unsigned mono PCM at 11025 samples per second.
inline constexpr WaveFormat kMorseFormat{};

// Wave output as the sound routines use it: one buffer at a time. Every call returns 0 on
// success or an error code whose text ErrorText gives. A written buffer is reported once,
// through the handler given to Open, always later on the GUI thread and never from inside a
// call; Reset and Close drop the report of a buffer that has not finished.
class WaveDevice {
 public:
  using DoneHandler = std::function<void()>;

  virtual ~WaveDevice() = default;

  virtual int Open(const WaveFormat& format, DoneHandler onDone) = 0;
  // The buffer must stay unchanged from Prepare until the done report, Reset or Close.
  virtual int Prepare(const std::uint8_t* data, std::size_t bytes) = 0;
  virtual int Unprepare() = 0;
  virtual int Write() = 0;
  virtual int Reset() = 0;
  virtual int Close() = 0;
  virtual std::string ErrorText(int code) const = 0;
  // While kept, a device that lets the sound hardware go when idle keeps it and has it ready:
  // the pauses of a run never wait for the hardware to open again.
  virtual void KeepOpen(bool /*keep*/) {}
  // While set, a written buffer sounds as soon as the device can take it, instead of at a
  // constant latency after its write time: a key the learner presses has no rhythm to keep, and
  // only the schedule of a run needs every buffer at the same distance from its write.
  virtual void StartPromptly(bool /*prompt*/) {}
  // A live source sounds in the device's stream beside the written buffers, from the next
  // period on until it is removed; the device stays open meanwhile. False when the device has
  // no stream or no room for another source.
  virtual bool AddSource(sound::LiveSource* /*source*/) { return false; }
  virtual void RemoveSource(sound::LiveSource* /*source*/) {}
  // While set, the whole stream passes through the stage, the gaps between the buffers too:
  // the band a run is heard under. The stage must outlive its setting; nullptr removes it.
  virtual void SetStage(sound::MixStage* /*stage*/) {}
};

// Error codes of our devices.
enum WaveError : int {
  kWaveOk = 0,
  kWaveNotOpen = 1,
  kWaveNotPrepared = 2,
  kWaveStillPlaying = 3,
  kWaveBadFormat = 4,
  kWaveNoDevice = 5,
  kWaveAlreadyOpen = 6,
};

// The device states every back end shares: closed, open, prepared over a buffer, playing from
// a write until its done report, a reset or the close. The checks of each call are made here
// once; a back end adds what its device does at each step.
class WaveDeviceContract : public WaveDevice {
 public:
  int Open(const WaveFormat& format, DoneHandler onDone) final;
  int Prepare(const std::uint8_t* data, std::size_t bytes) final;
  int Unprepare() final;
  int Write() final;
  int Reset() final;
  int Close() final;

  bool IsOpen() const { return open_; }
  bool IsPlaying() const { return playing_; }

 protected:
  // Why the device cannot open now, before the state is looked at; kWaveOk when it can.
  virtual int Unavailable() { return kWaveOk; }
  // Opens with the format; kWaveOk or why not.
  virtual int Opening(const WaveFormat& format) = 0;
  // Why a buffer cannot be prepared; kWaveOk when it can.
  virtual int Preparing() { return kWaveOk; }
  // Starts the prepared buffer; kWaveOk or why not.
  virtual int Starting(const std::uint8_t* data, std::size_t bytes) = 0;
  // Stops the buffer that plays, or anything under way when none does.
  virtual void Stopping(bool wasPlaying) = 0;
  virtual void Closing() {}
  // What the device does after a buffer ended and before the handler hears of it.
  virtual void Ended() {}

  // The buffer has been played: the device leaves playing and the handler is called.
  void Done();
  const WaveFormat& Format() const { return format_; }

 private:
  bool open_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  WaveFormat format_;
  DoneHandler onDone_;
  const std::uint8_t* data_ = nullptr;
  std::size_t bytes_ = 0;
};

// The text of one of our error codes, for the message box.
std::string WaveErrorText(int code);

}  // namespace velu
