#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velu {

struct WaveFormat {
  std::uint16_t FormatTag = 1;
  std::uint16_t Channels = 1;
  std::uint32_t SamplesPerSec = 11025;
  std::uint32_t AvgBytesPerSec = 11025;
  std::uint16_t BlockAlign = 1;
  std::uint16_t BitsPerSample = 8;

  bool operator==(const WaveFormat&) const = default;
};

// The Morse format: 8-bit unsigned mono PCM at 11025 samples per second.
inline constexpr WaveFormat kMorseFormat{};
inline constexpr int kSampleRate = 11025;  // [samples/s]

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

// The text of one of our error codes, for the message box.
std::string WaveErrorText(int code);

}  // namespace velu
