#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/latency.h"
#include "platform/wavedevice.h"

struct _SDL_AudioStream;

namespace velu {

class SteadyClock;

// Wave output through one SDL2 audio device, opened at start-up and kept open while sounds
// follow each other: opening a device per character blocks the window and clips the tone, and
// the first sound after opening comes late. After a few seconds without a sound the device is
// let go, so that an idle program does not keep the sound server busy, and the next write
// opens it again; while a run is under way it is kept. Open, Prepare, Write, Reset and Close
// act on this layer's own state; the device plays silence between buffers.
//
// A written buffer starts in the output stream at the sample of the clock time of the write
// plus one constant latency, so that the rhythm of the work timer's schedule reaches the sound
// exactly. Its done report is posted to the GUI thread from the device callback after the one
// that handed over its last sample, and runs there as a callback of the clock. A buffer that
// comes too late for its sample, or a device that stalls, is an underrun: the latency steps up
// for the rest of the session, and the next opening of the device takes a longer period.
// While the device starts promptly, a buffer instead starts at the first sample of the next
// callback after its write: up to a period and the jitter margin sooner, and never late.
class SdlWaveDevice : public WaveDevice {
 public:
  struct Options {
    int LatencyUs = kDefaultLatencyMs * 1000;  // from a write to its first sample
    int PeriodFrames = 0;  // [samples] per device callback; 0: as the latency allows
    bool HoldBack = true;  // hold back a sleeping driver that asks for samples too early
    // The device is let go after this long without a sound (0: never), unless it is kept open
    // while a run is under way.
    int IdleCloseMs = 5'000;
  };

  // What the device thread has seen, for measurements.
  struct Stats {
    std::int64_t Callbacks = 0;
    std::int64_t Reanchors = 0;   // times the clock-to-stream mapping was set anew
    std::int64_t LateWrites = 0;  // buffers that could not start at their sample
    std::int64_t WaitUs = 0;      // time the callback held back a device that ran ahead
    std::int64_t Underruns = 0;   // late buffers and stalls of the device; each steps up
    std::int64_t Opens = 0;       // times the device was opened
    int LatencyUs = 0;            // the latency now
    int PeriodFrames = 0;         // [samples] per callback of the device opened last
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
  void KeepOpen(bool keep) override;
  void StartPromptly(bool prompt) override { prompt_ = prompt; }

  // A device could be opened at start-up (it may be let go while idle).
  bool DeviceOpened() const { return available_; }
  Stats GetStats() const;
  // The stream sample that the device hands over at a clock time [us] by the present mapping
  // of clock to stream, or -1 while the device has not asked for samples since it opened.
  std::int64_t StreamSampleAtUs(std::int64_t us) const;

 private:
  // The buffer being played, in the device's format; its start sample is fixed by the device
  // thread when it first sees the buffer.
  struct Queued {
    std::vector<std::uint8_t> Samples;
    std::int64_t WriteUs = 0;
    std::int64_t StartSample = -1;
    std::uint64_t Generation = 0;
    bool Prompt = false;  // starts with the first callback that sees it
  };

  bool OpenDevice();
  void CloseDevice();
  void ArmIdleClose();
  void Underrun(std::int64_t nowUs);
  void SteppedUp(int latencyUs);
  void ReopenIfStepped();
  void RaiseThreadPriority();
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
  bool available_ = false;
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
  QTimer idleClose_;
  bool keepOpen_ = false;
  bool prompt_ = false;
  bool toldStepUp_ = false;
  bool reopen_ = false;

  // Shared with the device thread.
  mutable std::mutex mutex_;
  Queued queued_;
  bool hasQueued_ = false;
  Stats stats_;

  // The mapping from real time to stream samples: written by the device thread under the mutex.
  bool anchored_ = false;
  std::int64_t anchorUs_ = 0;
  double anchorSample_ = 0;  // the stream sample being handed over at anchorUs_

  // Device thread only (reset by the GUI thread while the device is closed).
  std::int64_t streamPos_ = 0;
  int behindCallbacks_ = 0;
  bool holdBack_ = false;
  bool stepped_ = false;
  std::int64_t lastStepUs_ = 0;
  std::int64_t fastUs_ = 0;  // bounds of the mapping, by the kind of driver
  std::int64_t slowUs_ = 0;
  std::vector<std::int64_t> recentAhead_;  // [samples], ring of the last callbacks
  std::size_t recentNext_ = 0;
};

}  // namespace velu
