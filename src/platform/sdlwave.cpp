#include "platform/sdlwave.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/sdlconvert.h"
#include "platform/steadyclock.h"
#include "sound/signal.h"

namespace velu {

namespace {

constexpr std::uint8_t kSilenceByte = 128;
constexpr double kSamplesPerUs = kSampleRate / 1e6;

// A device may ask for samples ahead of real time: SDL's disk and dummy drivers sleep a whole
// number of ms per period. Beyond kHoldAheadUs the callback holds such a driver back, at most
// 1/kMaxHoldPart of a period per callback, so a device that times itself by sleeping keeps
// real time.
constexpr std::int64_t kHoldAheadUs = 1'000;
constexpr int kMaxHoldPart = 2;

// While nothing plays, the mapping is set anew when the device has been ahead by more than the
// fast bound or behind by more than the slow bound for each of the last kRecentCallbacks
// callbacks (half a second to a second). Within these bounds the onsets keep the schedule
// exactly. A sleeping driver that stalled under load is behind for a while and then catches up
// by itself, and behind means only a longer latency, so its slow bound is wide: the done
// report still comes well within the two dits of the gap rule at 150 Bpm. A sound server's
// stream wanders off by a few ms within seconds and does not come back, so its mapping follows
// it closely, or the latency would grow by what it wandered.
struct Bounds {
  std::int64_t FastUs;
  std::int64_t SlowUs;
};
constexpr Bounds kSleeperBounds{4'000, 20'000};
constexpr Bounds kServerBounds{1'500, 1'500};
constexpr std::size_t kRecentCallbacks = 96;

// A device that asks for samples more than a period later than the mapping expects, callback
// after callback, has stalled: the sound server ran out of samples and the stream slipped.
constexpr int kStallCallbacks = 8;

// How long after opening the device the mapping follows each callback.
constexpr std::int64_t kSettleUs = 150'000;

// The least time between two steps of the latency.
constexpr std::int64_t kStepQuietUs = 2'000'000;

std::int64_t SteadyUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SdlWaveDevice::SdlWaveDevice(Clock& clock) : SdlWaveDevice(clock, Options{}) {}

SdlWaveDevice::SdlWaveDevice(Clock& clock, const Options& options)
    : clock_(clock), steady_(dynamic_cast<SteadyClock*>(&clock)), options_(options) {
  if (!steady_) realOffsetUs_ = clock_.NowMs() * 1000 - SteadyUs();
  recentAhead_.reserve(kRecentCallbacks);
  stats_.LatencyUs = options_.LatencyUs;
  idleClose_.setSingleShot(true);
  QObject::connect(&idleClose_, &QTimer::timeout, &gui_, [this] {
    if (!playing_) CloseDevice();
  });

  // The window's message loop handles Ctrl+C and the like, not SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sdlError_ = SDL_GetError();
    return;
  }
  sdlInit_ = true;
  if (!OpenDevice()) {
    sdlError_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlInit_ = false;
    return;
  }
  available_ = true;
  ArmIdleClose();
}

SdlWaveDevice::~SdlWaveDevice() {
  idleClose_.stop();
  CloseDevice();
  CancelDone();
  FreeConverter();
  if (sdlInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlWaveDevice::OpenDevice() {
  int latencyUs = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    latencyUs = stats_.LatencyUs;
  }
  // The device thread is not running: its view of the stream starts afresh.
  anchored_ = false;
  streamPos_ = 0;
  recentAhead_.clear();
  recentNext_ = 0;
  behindCallbacks_ = 0;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_U8;
  want.channels = 1;
  want.samples = static_cast<Uint16>(options_.PeriodFrames > 0 ? options_.PeriodFrames
                                                               : PeriodFramesFor(latencyUs));
  want.callback = &SdlWaveDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (deviceId_ == 0) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++stats_.Opens;
    stats_.PeriodFrames = want.samples;
  }
  // Only the drivers that time themselves by sleeping are held back; a sound server asks for
  // samples by its own clock, and waiting would only eat into its buffer.
  const char* driver = SDL_GetCurrentAudioDriver();
  const bool sleeper =
      driver && (std::strcmp(driver, "disk") == 0 || std::strcmp(driver, "dummy") == 0);
  holdBack_ = options_.HoldBack && sleeper;
  const Bounds bounds = sleeper ? kSleeperBounds : kServerBounds;
  fastUs_ = bounds.FastUs;
  slowUs_ = bounds.SlowUs;
  SDL_PauseAudioDevice(deviceId_, 0);
  return true;
}

void SdlWaveDevice::CloseDevice() {
  if (deviceId_ == 0) return;
  SDL_CloseAudioDevice(deviceId_);
  deviceId_ = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  hasQueued_ = false;
  anchored_ = false;
}

void SdlWaveDevice::ArmIdleClose() {
  if (options_.IdleCloseMs > 0 && !keepOpen_) idleClose_.start(options_.IdleCloseMs);
}

void SdlWaveDevice::KeepOpen(bool keep) {
  if (!available_ || keep == keepOpen_) return;
  keepOpen_ = keep;
  if (!keep) {
    if (!playing_) ArmIdleClose();
    return;
  }
  idleClose_.stop();
  // Opened now, the device has settled by the run's first sound. One that cannot open is
  // opened by the next write, which reports the failure.
  if (deviceId_ == 0) OpenDevice();
}

std::int64_t SdlWaveDevice::RealUs() const {
  return steady_ ? steady_->RealNowUs() : SteadyUs() + realOffsetUs_;
}

int SdlWaveDevice::Open(const WaveFormat& format, DoneHandler onDone) {
  if (!available_) return kWaveNoDevice;
  if (open_) return kWaveAlreadyOpen;
  if (!(format == kMorseFormat)) {
    // A spoken file in its own format is converted to the device's format when written.
    converter_ = NewSdlConverter(format);
    if (!converter_) return kWaveBadFormat;
  }
  open_ = true;
  format_ = format;
  onDone_ = std::move(onDone);
  return kWaveOk;
}

int SdlWaveDevice::Prepare(const std::uint8_t* data, std::size_t bytes) {
  if (!open_) return kWaveNotOpen;
  if (playing_) return kWaveStillPlaying;
  data_ = data;
  bytes_ = bytes;
  prepared_ = true;
  return kWaveOk;
}

int SdlWaveDevice::Unprepare() {
  if (!open_) return kWaveNotOpen;
  if (playing_) return kWaveStillPlaying;
  prepared_ = false;
  return kWaveOk;
}

int SdlWaveDevice::Write() {
  if (!open_) return kWaveNotOpen;
  if (!prepared_) return kWaveNotPrepared;
  if (playing_) return kWaveStillPlaying;
  Queued q;
  // Inside a timer callback this is the scheduled time, so the buffer keeps the schedule.
  q.WriteUs = clock_.NowMs() * 1000;
  idleClose_.stop();
  if (deviceId_ == 0 && !OpenDevice()) {
    sdlError_ = SDL_GetError();
    ArmIdleClose();
    return kWaveNoDevice;
  }
  if (converter_) {
    if (!ConvertToDeviceFormat(converter_, format_, data_, bytes_, sound::kSignalBufBytes,
                               q.Samples)) {
      ArmIdleClose();
      return kWaveBadFormat;
    }
  } else {
    q.Samples.assign(data_, data_ + bytes_);
  }
  q.Generation = ++generation_;
  q.Prompt = prompt_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::swap(queued_, q);
    hasQueued_ = true;
  }
  playing_ = true;
  return kWaveOk;
}

int SdlWaveDevice::Reset() {
  if (!open_) return kWaveNotOpen;
  if (playing_) {
    std::lock_guard<std::mutex> lock(mutex_);
    hasQueued_ = false;
  }
  playing_ = false;
  // A report already on its way belongs to an older generation and is dropped.
  ++generation_;
  CancelDone();
  ReopenIfStepped();
  ArmIdleClose();
  return kWaveOk;
}

int SdlWaveDevice::Close() {
  if (!open_) return kWaveNotOpen;
  if (playing_) return kWaveStillPlaying;
  open_ = false;
  prepared_ = false;
  onDone_ = nullptr;
  FreeConverter();
  return kWaveOk;
}

void SdlWaveDevice::FreeConverter() {
  if (converter_) SDL_FreeAudioStream(converter_);
  converter_ = nullptr;
}

std::string SdlWaveDevice::ErrorText(int code) const {
  // Without a device the learner is told what SDL found.
  if (code == kWaveNoDevice && !sdlError_.empty()) return sdlError_;
  return WaveErrorText(code);
}

SdlWaveDevice::Stats SdlWaveDevice::GetStats() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stats_;
}

std::int64_t SdlWaveDevice::StreamSampleAtUs(std::int64_t us) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!anchored_) return -1;
  return std::llround(anchorSample_ + (us - anchorUs_) * kSamplesPerUs);
}

void SdlWaveDevice::Delivered(std::uint64_t generation) {
  if (!playing_ || generation != generation_) return;
  // The report runs as a callback of the clock, as it does on the virtual device: the tick
  // count stays one value through the handler, so the gap rule's DoneTick and the work timer's
  // new count start at the same ms.
  doneId_ = clock_.CallAt(clock_.NowMs(), [this, generation] { Finish(generation); });
  doneArmed_ = true;
}

void SdlWaveDevice::Finish(std::uint64_t generation) {
  doneArmed_ = false;
  if (!playing_ || generation != generation_) return;
  playing_ = false;
  ReopenIfStepped();
  ArmIdleClose();
  // The handler may close the device, which drops onDone_ while it runs.
  const DoneHandler handler = onDone_;
  if (handler) handler();
}

void SdlWaveDevice::CancelDone() {
  if (doneArmed_) clock_.Cancel(doneId_);
  doneArmed_ = false;
}

void SdlWaveDevice::Underrun(std::int64_t nowUs) {
  // Called by the device thread with the mutex held. One stall shows in many callbacks, and a
  // longer period takes effect only when the device opens again: one step per kStepQuietUs.
  ++stats_.Underruns;
  if (stepped_ && nowUs - lastStepUs_ < kStepQuietUs) return;
  stepped_ = true;
  lastStepUs_ = nowUs;
  stats_.LatencyUs = SteppedLatencyUs(stats_.LatencyUs);
  const int latencyUs = stats_.LatencyUs;
  QMetaObject::invokeMethod(
      &gui_, [this, latencyUs] { SteppedUp(latencyUs); }, Qt::QueuedConnection);
}

void SdlWaveDevice::SteppedUp(int latencyUs) {
  if (!toldStepUp_) {
    toldStepUp_ = true;
    std::fprintf(stderr,
                 "VELU-MTK: Die Tonausgabe kam nicht rechtzeitig nach; die Latenz steigt für "
                 "diese Sitzung auf %d ms.\n",
                 (latencyUs + 999) / 1000);
  }
  // A latency that allows a longer period gets it from the next opening of the device: at
  // once while nothing plays, else after the sound.
  reopen_ = options_.PeriodFrames == 0 && deviceId_ != 0 &&
            PeriodFramesFor(latencyUs) != GetStats().PeriodFrames;
  if (!playing_) ReopenIfStepped();
}

void SdlWaveDevice::ReopenIfStepped() {
  if (!reopen_) return;
  reopen_ = false;
  CloseDevice();
  // A device that cannot open again is opened by the next write, which reports the failure.
  OpenDevice();
}

void SdlWaveDevice::RaiseThreadPriority() {
  // The audio thread feeds the sound server too; where the system grants it, real-time
  // scheduling keeps it on time on a busy machine. Without it the thread runs as SDL set it.
  sched_param param{};
  param.sched_priority = 3;
  pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &param);
}

void SdlWaveDevice::Callback(void* self, std::uint8_t* out, int len) {
  static_cast<SdlWaveDevice*>(self)->Fill(out, len);
}

void SdlWaveDevice::Fill(std::uint8_t* out, int len) {
  const std::int64_t first = streamPos_;
  if (first == 0) RaiseThreadPriority();
  const std::int64_t nowUs = RealUs();
  // A device that has just opened asks unevenly (a sound server may take the first period at
  // once and the next ones tens of ms later), so the mapping follows each callback until the
  // device has settled.
  const std::int64_t periodUs = static_cast<std::int64_t>(len / kSamplesPerUs);
  const bool settling = first < kSettleUs * kSamplesPerUs + len;
  if (!anchored_ || settling) {
    std::lock_guard<std::mutex> lock(mutex_);
    anchorUs_ = nowUs;
    anchorSample_ = first;
    anchored_ = true;
  }
  // How far ahead of real time the device asks for samples. The bounds for a new mapping look
  // at it before any holding back: a card that keeps its own time cannot be slowed down by
  // waiting, and only a new mapping follows its drift.
  const double nowSample = anchorSample_ + (nowUs - anchorUs_) * kSamplesPerUs;
  const auto ahead = static_cast<std::int64_t>(std::llround((first - nowSample) / kSamplesPerUs));
  if (recentAhead_.size() < kRecentCallbacks)
    recentAhead_.push_back(ahead);
  else
    recentAhead_[recentNext_] = ahead;
  recentNext_ = (recentNext_ + 1) % kRecentCallbacks;
  behindCallbacks_ = ahead < -periodUs ? behindCallbacks_ + 1 : 0;
  std::int64_t heldUs = 0;
  if (holdBack_ && ahead > kHoldAheadUs) {
    const std::int64_t maxHoldUs = static_cast<std::int64_t>(len / kSamplesPerUs) / kMaxHoldPart;
    heldUs = std::min(ahead - kHoldAheadUs, maxHoldUs);
    std::this_thread::sleep_for(std::chrono::microseconds(heldUs));
  }

  std::memset(out, kSilenceByte, static_cast<std::size_t>(len));
  bool report = false;
  std::uint64_t reportGeneration = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++stats_.Callbacks;
    stats_.WaitUs += heldUs;
    if (behindCallbacks_ == kStallCallbacks) Underrun(nowUs);
    // The buffer's last sample went out with an earlier callback: it has left the device.
    if (hasQueued_ && queued_.StartSample >= 0 &&
        queued_.StartSample + static_cast<std::int64_t>(queued_.Samples.size()) <= first) {
      hasQueued_ = false;
      report = true;
      reportGeneration = queued_.Generation;
    }
    if (!hasQueued_ && recentAhead_.size() == kRecentCallbacks) {
      const auto [lo, hi] = std::minmax_element(recentAhead_.begin(), recentAhead_.end());
      if (*lo > fastUs_ || *hi < -slowUs_) {
        anchorSample_ += *hi * kSamplesPerUs;
        recentAhead_.clear();
        recentNext_ = 0;
        ++stats_.Reanchors;
      }
    }
    if (hasQueued_ && queued_.StartSample < 0) {
      // A prompt buffer starts here, at once; any other at its write time plus the latency.
      const double at = anchorSample_ + (queued_.WriteUs - anchorUs_) * kSamplesPerUs;
      const std::int64_t latency = std::llround(stats_.LatencyUs * kSamplesPerUs);
      queued_.StartSample = queued_.Prompt ? first : std::llround(at) + latency;
      if (queued_.StartSample < first) {
        queued_.StartSample = first;
        // A buffer written while the device was let go starts with it; any other came too late.
        if (queued_.WriteUs >= anchorUs_) {
          ++stats_.LateWrites;
          Underrun(nowUs);
        }
      }
    }
    if (hasQueued_) {
      const std::int64_t size = static_cast<std::int64_t>(queued_.Samples.size());
      const std::int64_t from = std::max(first, queued_.StartSample);
      const std::int64_t to = std::min(first + len, queued_.StartSample + size);
      if (from < to)
        std::memcpy(out + (from - first), queued_.Samples.data() + (from - queued_.StartSample),
                    static_cast<std::size_t>(to - from));
    }
  }
  streamPos_ += len;
  if (report)
    QMetaObject::invokeMethod(
        &gui_, [this, reportGeneration] { Delivered(reportGeneration); }, Qt::QueuedConnection);
}

}  // namespace velu
