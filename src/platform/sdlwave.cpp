#include "platform/sdlwave.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/sdlconvert.h"
#include "platform/steadyclock.h"
#include "platform/translate.h"
#include "sound/signal.h"

namespace velu {

namespace {

// The sound server's client library takes its buffer length [ms] from this variable for every
// stream it connects, over what the SDL driver asks for (one period).
constexpr const char* kServerBufferVariable = "PULSE_LATENCY_MSEC";

std::int64_t SteadyUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SdlWaveDevice::SdlWaveDevice(Clock& clock) : SdlWaveDevice(clock, Options{}) {}

SdlWaveDevice::SdlWaveDevice(Clock& clock, const Options& options)
    : clock_(clock),
      steady_(dynamic_cast<SteadyClock*>(&clock)),
      options_(options),
      stream_(options.LatencyUs) {
  if (!steady_) realOffsetUs_ = clock_.NowMs() * 1000 - SteadyUs();
  stream_.SetTap(options_.Tap);
  idleClose_.setSingleShot(true);
  QObject::connect(&idleClose_, &QTimer::timeout, &gui_, [this] {
    if (!IsPlaying()) CloseDevice();
  });
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ >= 0) {
    wake_ = std::make_unique<QSocketNotifier>(wakeFd_, QSocketNotifier::Read);
    QObject::connect(wake_.get(), &QSocketNotifier::activated, &gui_, [this] { TakeReports(); });
  }

  // The window's message loop handles Ctrl+C and the like, not SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL makes its audio thread time-critical; with this it asks for real-time scheduling too,
  // through the desktop's real-time service where the program may not take it itself, so that
  // a learner's busy machine does not hold the stream up.
  SDL_SetHint(SDL_HINT_THREAD_FORCE_REALTIME_TIME_CRITICAL, "1");
  // A server buffer the user chose is kept; else the variable is made here, before SDL's
  // threads run, and each opening only gives it a value for the time it opens.
  if (const char* ms = std::getenv(kServerBufferVariable))
    userServerBufferMs_ = std::max(std::atoi(ms), 0);
  else
    setenv(kServerBufferVariable, "0", 0);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sdlError_ = SDL_GetError();
    return;
  }
  sdlInit_ = true;
  if (wakeFd_ < 0 || !OpenDevice()) {
    sdlError_ = wakeFd_ < 0 ? std::strerror(errno) : SDL_GetError();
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
  wake_.reset();
  if (wakeFd_ >= 0) close(wakeFd_);
}

bool SdlWaveDevice::OpenDevice() {
  int latencyUs = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    latencyUs = stream_.GetStats().LatencyUs;
  }
  // Only the drivers that time themselves by sleeping are held back; a sound server asks for
  // samples by its own clock, and waiting would only eat into its buffer.
  const char* driver = SDL_GetCurrentAudioDriver();
  sound::Stream::Device device;
  device.Sleeper =
      driver && (std::strcmp(driver, "disk") == 0 || std::strcmp(driver, "dummy") == 0);
  device.HoldBack = options_.HoldBack;
  // The PulseAudio protocol, spoken by PulseAudio and by PipeWire's server for it.
  serverBuffered_ = driver && std::strcmp(driver, "pulseaudio") == 0;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_U8;
  want.channels = 1;
  want.samples = static_cast<Uint16>(options_.PeriodFrames > 0 ? options_.PeriodFrames
                                     : serverBuffered_         ? kServerPeriodFrames
                                                               : PeriodFramesFor(latencyUs));
  if (serverBuffered_) {
    const int serverBufferMs = userServerBufferMs_ > 0
                                   ? userServerBufferMs_
                                   : ServerBufferMsFor(want.samples, serverSlackUs_);
    if (userServerBufferMs_ == 0)
      setenv(kServerBufferVariable, std::to_string(serverBufferMs).c_str(), 1);
    device.ServerBufferUs = std::int64_t{serverBufferMs} * 1000;
  }
  want.callback = &SdlWaveDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  // The driver connects its stream within the opening. Programs started later from the window
  // (the mixer, a browser) find it at 0, which the client library ignores.
  if (serverBuffered_ && userServerBufferMs_ == 0) setenv(kServerBufferVariable, "0", 1);
  if (deviceId_ == 0) return false;
  device.PeriodFrames = want.samples;
  firstCallback_ = true;
  {
    // The device thread is not running yet: it starts with the unpausing.
    std::lock_guard<std::mutex> lock(mutex_);
    stream_.Opened(device);
  }
  SDL_PauseAudioDevice(deviceId_, 0);
  return true;
}

void SdlWaveDevice::CloseDevice() {
  if (deviceId_ == 0) return;
  SDL_CloseAudioDevice(deviceId_);
  deviceId_ = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  stream_.Closed();
}

void SdlWaveDevice::ArmIdleClose() {
  if (options_.IdleCloseMs > 0 && !keepOpen_ && sources_ == 0)
    idleClose_.start(options_.IdleCloseMs);
}

void SdlWaveDevice::KeepOpen(bool keep) {
  if (!available_ || keep == keepOpen_) return;
  keepOpen_ = keep;
  if (!keep) {
    if (!IsPlaying()) ArmIdleClose();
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

int SdlWaveDevice::Unavailable() { return available_ ? kWaveOk : kWaveNoDevice; }

int SdlWaveDevice::Opening(const WaveFormat& format) {
  if (!(format == kMorseFormat)) {
    // A spoken file in its own format is converted to the device's format when written.
    converter_ = NewSdlConverter(format);
    if (!converter_) return kWaveBadFormat;
  }
  return kWaveOk;
}

int SdlWaveDevice::Starting(const std::uint8_t* data, std::size_t bytes) {
  // Inside a timer callback this is the scheduled time, so the buffer keeps the schedule.
  const std::int64_t writeUs = clock_.NowMs() * 1000;
  idleClose_.stop();
  if (deviceId_ == 0 && !OpenDevice()) {
    sdlError_ = SDL_GetError();
    ArmIdleClose();
    return kWaveNoDevice;
  }
  if (converter_) {
    if (!ConvertToDeviceFormat(converter_, Format(), data, bytes, sound::kSignalBufBytes, spare_)) {
      ArmIdleClose();
      return kWaveBadFormat;
    }
  } else {
    spare_.assign(data, data + bytes);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // The stream hands back the storage of the buffer before: it is freed or filled anew here.
  stream_.Schedule(spare_, writeUs, prompt_, ++generation_);
  return kWaveOk;
}

void SdlWaveDevice::Stopping(bool wasPlaying) {
  if (wasPlaying) {
    std::lock_guard<std::mutex> lock(mutex_);
    stream_.Drop();
  }
  // A report already on its way belongs to an older generation and is dropped.
  ++generation_;
  CancelDone();
  ReopenIfStepped();
  ArmIdleClose();
}

void SdlWaveDevice::Closing() { FreeConverter(); }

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
  return stream_.GetStats();
}

std::int64_t SdlWaveDevice::StreamSampleAtUs(std::int64_t us) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stream_.SampleAtUs(us);
}

bool SdlWaveDevice::AddSource(sound::LiveSource* source) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stream_.AddSource(source)) return false;
  }
  ++sources_;
  idleClose_.stop();
  if (available_ && deviceId_ == 0) OpenDevice();
  return true;
}

void SdlWaveDevice::SetStage(sound::MixStage* stage) {
  std::lock_guard<std::mutex> lock(mutex_);
  stream_.SetStage(stage);
}

void SdlWaveDevice::RemoveSource(sound::LiveSource* source) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stream_.RemoveSource(source)) return;
  }
  --sources_;
  if (!IsPlaying()) ArmIdleClose();
}

void SdlWaveDevice::TakeReports() {
  std::uint64_t count = 0;
  while (read(wakeFd_, &count, sizeof count) > 0) {
  }
  sound::StreamReport r;
  while (stream_.Reports.Pop(r)) {
    if (r.What == sound::StreamReport::kDone)
      Delivered(r.Generation);
    else
      SteppedUp(r.LatencyUs, r.FellBehind);
  }
}

void SdlWaveDevice::Delivered(std::uint64_t generation) {
  if (!IsPlaying() || generation != generation_) return;
  // The report runs as a callback of the clock, as it does on the virtual device: the tick
  // count stays one value through the handler, so the gap rule's DoneTick and the work timer's
  // new count start at the same ms.
  doneId_ = clock_.CallAt(clock_.NowMs(), [this, generation] { Finish(generation); });
  doneArmed_ = true;
}

void SdlWaveDevice::Finish(std::uint64_t generation) {
  doneArmed_ = false;
  if (!IsPlaying() || generation != generation_) return;
  Done();
}

void SdlWaveDevice::Ended() {
  ReopenIfStepped();
  ArmIdleClose();
}

void SdlWaveDevice::CancelDone() {
  if (doneArmed_) clock_.Cancel(doneId_);
  doneArmed_ = false;
}

void SdlWaveDevice::SteppedUp(int latencyUs, bool fellBehind) {
  if (!toldStepUp_) {
    toldStepUp_ = true;
    const QString text = UserText(
        Compose(VELU_TR_NOOP("VELU-MTK: Die Tonausgabe kam nicht rechtzeitig nach; die Latenz "
                             "steigt für diese Sitzung auf %1 ms."),
                {std::to_string((latencyUs + 999) / 1000)}));
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  }
  // A device that fell behind gets, from the next opening of the device, the longer period
  // that the latency allows, or through a sound server a longer buffer there: at once while
  // nothing plays, else after the sound. A late write needs only the larger margin, which the
  // stream has taken at once.
  const int period = GetStats().PeriodFrames;
  const int longer = PeriodFramesFor(latencyUs);
  if (fellBehind && deviceId_ != 0) {
    if (serverBuffered_) {
      const int slackUs = SteppedServerSlackUs(serverSlackUs_);
      if (userServerBufferMs_ == 0 && slackUs > serverSlackUs_) {
        serverSlackUs_ = slackUs;
        reopen_ = true;
      }
    } else if (options_.PeriodFrames == 0 && longer > period) {
      reopen_ = true;
    }
  }
  if (OnStepUp) OnStepUp(latencyUs, reopen_ && !serverBuffered_ ? longer : period);
  if (!IsPlaying()) ReopenIfStepped();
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
  if (firstCallback_) {
    firstCallback_ = false;
    RaiseThreadPriority();
  }
  const std::int64_t nowUs = RealUs();
  std::int64_t heldUs = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    heldUs = stream_.Begin(len, nowUs);
  }
  if (heldUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(heldUs));
  bool reported = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t before = stream_.Reports.Pushed();
    stream_.Render(out, len);
    reported = stream_.Reports.Pushed() != before;
  }
  if (reported) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wakeFd_, &one, sizeof one);
  }
}

}  // namespace velu
