#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "sound/latency.h"
#include "sound/stream.h"
#include "sound/wavedevice.h"

struct _SDL_AudioStream;

namespace velu {

class SteadyClock;

// Wave output through one SDL2 audio device, opened at start-up and kept open while sounds
// follow each other: opening a device per character blocks the window and clips the tone, and
// the first sound after opening comes late. After a few seconds without a sound the device is
// let go, so that an idle program does not keep the sound server busy, and the next write
// opens it again; while a run is under way it is kept. The device plays the sound stream
// (sound/stream.h), which places each written buffer and goes on across openings; the
// device's callback only hands the stream's samples to SDL, and the stream's reports reach
// the GUI thread through a queue that the callback fills without allocating.
//
// A written buffer starts at the sample of the clock time of the write plus one constant
// latency. Its done report runs on the GUI thread as a callback of the clock, after the device
// callback that follows the one that handed over its last sample. A buffer that comes too
// late steps the latency up for the rest of the session; a sleeping driver that stalls also
// gets a longer period, and a sound server that runs dry a longer buffer of ours, from the next
// opening of the device, which comes between two buffers. A sound server is asked for the
// shortest period and for a buffer a few ms longer than it, so that a key sounds soon and the
// server's own delays on a busy machine leave no hole. While the device starts promptly, a
// buffer instead starts at the first sample of the next callback after its write: up to a
// period and the jitter margin sooner, and never late.
class SdlWaveDevice : public WaveDeviceContract {
 public:
  struct Options {
    int LatencyUs = kDefaultLatencyMs * 1000;  // from a write to its first sample
    int PeriodFrames = 0;  // [samples] per device callback; 0: as the latency allows
    bool HoldBack = true;  // hold back a sleeping driver that asks for samples too early
    // The device is let go after this long without a sound (0: never), unless it is kept open
    // while a run is under way.
    int IdleCloseMs = 5'000;
    // Receives every sample of the stream, on the audio thread (for measurements).
    sound::StreamTap* Tap = nullptr;
  };

  // What the stream has seen, for measurements.
  using Stats = sound::Stream::Stats;

  explicit SdlWaveDevice(Clock& clock);
  SdlWaveDevice(Clock& clock, const Options& options);
  ~SdlWaveDevice() override;
  SdlWaveDevice(const SdlWaveDevice&) = delete;
  SdlWaveDevice& operator=(const SdlWaveDevice&) = delete;

  std::string ErrorText(int code) const override;
  void KeepOpen(bool keep) override;
  void StartPromptly(bool prompt) override { prompt_ = prompt; }
  // From the next callback on.
  void SetStage(sound::MixStage* stage) override;

  // A device could be opened at start-up (it may be let go while idle).
  bool DeviceOpened() const { return available_; }
  Stats GetStats() const;
  // The stream sample that the device hands over at a clock time [us] by the present mapping
  // of clock to stream, or -1 while the device has not asked for samples since it opened.
  std::int64_t StreamSampleAtUs(std::int64_t us) const;
  // A live source sounds in the stream from the next callback on, until it is removed; the
  // device is kept open meanwhile.
  bool AddSource(sound::LiveSource* source) override;
  void RemoveSource(sound::LiveSource* source) override;
  // Told on the GUI thread of each step of the latency, with the period it brings.
  std::function<void(int latencyUs, int periodFrames)> OnStepUp;

 protected:
  int Unavailable() override;
  int Opening(const WaveFormat& format) override;
  int Starting(const std::uint8_t* data, std::size_t bytes) override;
  void Stopping(bool wasPlaying) override;
  void Closing() override;
  void Ended() override;

 private:
  bool OpenDevice();
  void CloseDevice();
  void ArmIdleClose();
  void TakeReports();
  void SteppedUp(int latencyUs, bool fellBehind);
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
  QObject gui_;  // lives on the GUI thread
  // The audio thread wakes the GUI thread through it when it has queued reports.
  int wakeFd_ = -1;
  std::unique_ptr<QSocketNotifier> wake_;

  // GUI thread only.
  _SDL_AudioStream* converter_ = nullptr;
  std::vector<std::uint8_t> spare_;  // the storage of the buffer before, to fill anew
  std::uint64_t generation_ = 0;
  Clock::TimerId doneId_ = 0;
  bool doneArmed_ = false;
  QTimer idleClose_;
  bool keepOpen_ = false;
  int sources_ = 0;  // live sources in the stream
  bool prompt_ = false;
  bool toldStepUp_ = false;
  bool reopen_ = false;
  // The sound server's buffer [ms] as the user set it for the session, else 0: then each
  // opening asks for the period and serverSlackUs_.
  int userServerBufferMs_ = 0;
  int serverSlackUs_ = kServerSlackUs;
  bool serverBuffered_ = false;  // the device opened last goes through the sound server

  // Shared with the device thread.
  mutable std::mutex mutex_;
  sound::Stream stream_;

  // Device thread only (set by the GUI thread while the device is closed).
  bool firstCallback_ = true;
};

}  // namespace velu
