#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/wavedevice.h"

struct _SDL_AudioStream;

namespace velu {

class SteadyClock;

// Wave output through one SDL2 audio device, opened at start-up and kept open until shutdown:
// opening a device per character blocks the window and clips the tone, and the first sound
// after opening comes late. Open, Prepare, Write, Reset and Close act on this layer's own
// state; the device plays silence between buffers.
//
// A written buffer starts in the output stream at the sample of the clock time of the write
// plus one constant latency, so that the rhythm of the work timer's schedule reaches the sound
// exactly. Its done report is posted to the GUI thread from the device callback after the one
// that handed over its last sample, and runs there as a callback of the clock.
class SdlWaveDevice : public WaveDevice {
 public:
  struct Options {
    int PeriodFrames = 128;  // [samples] per device callback
    int LatencyUs = 30'000;  // from a write to its first sample, on a device that keeps time
    bool HoldBack = true;    // hold back a device that asks for samples ahead of real time
  };

  // What the device thread has seen, for measurements.
  struct Stats {
    std::int64_t Callbacks = 0;
    std::int64_t Reanchors = 0;   // times the clock-to-stream mapping was set anew
    std::int64_t LateWrites = 0;  // buffers that could not start at their sample
    std::int64_t WaitUs = 0;      // time the callback held back a device that ran ahead
  };

  explicit SdlWaveDevice(Clock& clock);
  SdlWaveDevice(Clock& clock, const Options& options);
  ~SdlWaveDevice() override;
  SdlWaveDevice(const SdlWaveDevice&) = delete;
  SdlWaveDevice& operator=(const SdlWaveDevice&) = delete;

  int Open(const WaveFormat& format, DoneHandler onDone) override;
  int Prepare(const std::uint8_t* data, std::size_t bytes) override;
  int Unprepare() override;
  int Write() override;
  int Reset() override;
  int Close() override;
  std::string ErrorText(int code) const override;

  bool DeviceOpened() const { return deviceId_ != 0; }
  Stats GetStats() const;

 private:
  // The buffer being played, in the device's format; its start sample is fixed by the device
  // thread when it first sees the buffer.
  struct Queued {
    std::vector<std::uint8_t> Samples;
    std::int64_t WriteUs = 0;
    std::int64_t StartSample = -1;
    std::uint64_t Generation = 0;
  };

  static void Callback(void* self, std::uint8_t* out, int len);
  void Fill(std::uint8_t* out, int len);
  std::int64_t RealUs() const;
  void Delivered(std::uint64_t generation);
  void Finish(std::uint64_t generation);
  void CancelDone();
  void FreeConverter();

  Clock& clock_;
  SteadyClock* steady_ = nullptr;
  std::int64_t realOffsetUs_ = 0;
  Options options_;
  std::uint32_t deviceId_ = 0;
  bool sdlInit_ = false;
  std::string sdlError_;
  QObject gui_;  // lives on the GUI thread: done reports are queued to it

  // GUI thread only.
  bool open_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  WaveFormat format_;
  _SDL_AudioStream* converter_ = nullptr;
  DoneHandler onDone_;
  const std::uint8_t* data_ = nullptr;
  std::size_t bytes_ = 0;
  std::uint64_t generation_ = 0;
  Clock::TimerId doneId_ = 0;
  bool doneArmed_ = false;

  // Shared with the device thread.
  mutable std::mutex mutex_;
  Queued queued_;
  bool hasQueued_ = false;
  Stats stats_;

  // Device thread only: the mapping from real time to stream samples.
  bool anchored_ = false;
  std::int64_t anchorUs_ = 0;
  double anchorSample_ = 0;  // the stream sample being handed over at anchorUs_
  std::int64_t streamPos_ = 0;
  std::vector<std::int64_t> recentAhead_;  // [samples], ring of the last callbacks
  std::size_t recentNext_ = 0;
};

}  // namespace velu
