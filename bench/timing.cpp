// Timing of sent characters through the real SDL2 layer on SDL's disk driver, with the gap
// rule on the steady clock as the program runs it: the work timer starts each character, the
// done report sets the timer for the next. The stream as rendered is kept whole, across any
// opening of the device again, so each character's onset can be compared with the schedule to
// the sample.
//
//   timing [--chars N] [--settings 25/10,60/30,...] [--period FRAMES] [--latency-ms MS]
//          [--no-hold] [--cpu-s S] [--busy] [--keep DIR]
//
// --busy keeps every core busy with spinning threads while the characters are sent.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "clock/worktimer.h"
#include "figures.h"
#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "services/dialogs.h"
#include "sound/elements.h"
#include "sound/signal.h"
#include "sound/virtualwave.h"
#include "sound/waveout.h"
#include "streamfigures.h"

namespace {

using namespace velu;
using bench::Print;
using bench::RunLoopFor;
using bench::SpreadOf;

struct Setting {
  int Bpm = 60;
  int Spacing = 10;
};

struct Args {
  int Chars = 100;
  std::vector<Setting> Settings{{25, 10}, {25, 30}, {60, 10}, {60, 30}, {150, 10}, {150, 30}};
  SdlWaveDevice::Options Device;
  double CpuSeconds = 3;
  bool Busy = false;
  std::string Keep;
};

class PrintDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
};

// Letters and digits: characters of one to five elements, mixed.
const char* const kPatterns[] = {
    ".-",    "-...",  "-.-.",  "-..",   ".",     "..-.",  "--.",   "....",  "..",
    ".---",  "-.-",   ".-..",  "--",    "-.",    "---",   ".--.",  "--.-",  ".-.",
    "...",   "-",     "..-",   "...-",  ".--",   "-..-",  "-.--",  "--..",  "-----",
    ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----.",
};

double CpuNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Where characters start in the stream: a tone after at least minGap samples of silence.
std::vector<std::size_t> Onsets(const Pcm8& s, std::size_t minGap) {
  std::vector<std::size_t> on;
  std::size_t silent = minGap;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kSilence) {
      ++silent;
      continue;
    }
    if (silent >= minGap) on.push_back(i);
    silent = 0;
  }
  return on;
}

struct Result {
  int Sent = 0;
  int Missed = 0;
  std::vector<std::int64_t> PlayStart;
  std::vector<double> LatenessMs;
  double CpuPerS = 0;
  double SendS = 0;
  SdlWaveDevice::Stats Device;
  Pcm8 Stream;
  std::vector<bench::Placement> Placed;
};

Result Send(const Args& a, const Setting& set, SteadyClock& clock) {
  // Room for the longest setting: 100 characters at 25 Bpm take about five minutes.
  bench::StreamRecorder recorder(static_cast<std::size_t>(kSampleRate) * 60 * 20);
  SdlWaveDevice::Options options = a.Device;
  options.Tap = &recorder;
  auto device = std::make_unique<SdlWaveDevice>(clock, options);
  std::int64_t t0Us = clock.RealNowUs();
  Result r;
  bench::WatchStepUps(*device, clock, t0Us, [&r] { return r.PlayStart.size(); });
  if (!device->DeviceOpened()) {
    std::fprintf(stderr, "no device: %s\n", device->ErrorText(kWaveNoDevice).c_str());
    std::exit(1);
  }
  PrintDialogs dialogs;
  auto W = std::make_unique<sound::WaveOut>(*device, dialogs);
  auto E = std::make_unique<sound::Elements>();
  sound::ElementInput in;
  in.Speed = set.Bpm;
  in.Ratio = 30;
  sound::MakeElements(*E, in, 14, 0, false);

  WorkTimer ArbTimer(clock);
  std::mt19937 pick(static_cast<unsigned>(set.Bpm * 100 + set.Spacing));
  std::uniform_int_distribution<std::size_t> which(0, std::size(kPatterns) - 1);
  std::int64_t PlayStart = 0;
  int PlayMs = 0;
  QEventLoop loop;

  const auto done = [&] {
    sound::CloseWaveOut(*W);
    if (r.Sent == a.Chars) {
      QTimer::singleShot(100, &loop, &QEventLoop::quit);
      return;
    }
    const std::int64_t DoneTick = clock.NowMs();
    const int GapMs = sound::GapMs(E->DitLen, set.Spacing, PlayStart, PlayMs, DoneTick);
    ArbTimer.SetInterval(std::max(GapMs, 0));
    if (ArbTimer.Interval() == 0) {
      ArbTimer.SetInterval(1);
      ++r.Missed;
    }
    ArbTimer.SetEnabled(true);
  };
  ArbTimer.OnTimer = [&](void*) {
    ArbTimer.SetEnabled(false);
    r.LatenessMs.push_back(clock.LastLatenessUs() / 1000.0);
    PlayStart = clock.NowMs();
    PlayMs = sound::MakeSignal(W->Sig, *E, kPatterns[which(pick)]);
    r.PlayStart.push_back(PlayStart);
    ++r.Sent;
    if (sound::OpenWaveOut(*W, done) && sound::PrepareSignal(*W)) sound::WriteSignal(*W);
  };

  // The mapping of clock to stream settles in the device's first 150 ms.
  RunLoopFor(300);
  const double cpu0 = CpuNow();
  const std::int64_t real0 = clock.RealNowUs();
  t0Us = real0;
  ArbTimer.SetInterval(50);
  ArbTimer.SetEnabled(true);
  loop.exec();
  r.SendS = (clock.RealNowUs() - real0) / 1e6;
  r.CpuPerS = (CpuNow() - cpu0) / r.SendS;
  r.Device = device->GetStats();
  ArbTimer.SetEnabled(false);
  W.reset();
  device.reset();
  r.Stream = recorder.Samples();
  r.Placed = recorder.Placements();
  if (recorder.Dropped() > 0) std::printf("WARNING: the stream outgrew its recorder\n");
  return r;
}

bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    const bool hasValue = i + 1 < argc;
    if (k == "--chars" && hasValue) {
      a.Chars = std::max(1, std::atoi(argv[++i]));
    } else if (k == "--settings" && hasValue) {
      a.Settings.clear();
      std::stringstream list(argv[++i]);
      std::string item;
      while (std::getline(list, item, ',')) {
        Setting s;
        if (std::sscanf(item.c_str(), "%d/%d", &s.Bpm, &s.Spacing) < 1) return false;
        a.Settings.push_back(s);
      }
    } else if (k == "--period" && hasValue) {
      a.Device.PeriodFrames = std::atoi(argv[++i]);
    } else if (k == "--latency-ms" && hasValue) {
      a.Device.LatencyUs = static_cast<int>(std::atof(argv[++i]) * 1000);
    } else if (k == "--no-hold") {
      a.Device.HoldBack = false;
    } else if (k == "--cpu-s" && hasValue) {
      a.CpuSeconds = std::atof(argv[++i]);
    } else if (k == "--busy") {
      a.Busy = true;
    } else if (k == "--keep" && hasValue) {
      a.Keep = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Args a;
  if (!ParseArgs(argc, argv, a)) {
    std::fprintf(stderr,
                 "usage: timing [--chars N] [--settings BPM/SPACING,...] [--period FRAMES] "
                 "[--latency-ms MS] [--no-hold] [--cpu-s S] [--busy] [--keep DIR]\n");
    return 2;
  }
  // The stream is kept by the recorder; the disk driver's own file is not needed.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  const std::filesystem::path dir = a.Keep.empty() ? std::filesystem::temp_directory_path() /
                                                         ("velu_timing_" + std::to_string(getpid()))
                                                   : std::filesystem::path(a.Keep);
  std::filesystem::create_directories(dir);

  SteadyClock clock;
  clock.OnError = [](const std::string& text) {
    std::fprintf(stderr, "error: %s\n", text.c_str());
  };
  std::optional<bench::BusyCores> busy;
  if (a.Busy) busy.emplace(true);
  std::printf(
      "device period %d frames, latency %.1f ms, %s, %d characters per setting%s\n",
      a.Device.PeriodFrames > 0 ? a.Device.PeriodFrames : PeriodFramesFor(a.Device.LatencyUs),
      a.Device.LatencyUs / 1000.0,
      a.Device.HoldBack ? "holding back a device that runs ahead" : "no holding back", a.Chars,
      busy ? (", " + std::to_string(busy->Count()) + " cores kept busy").c_str() : "");

  for (const Setting& set : a.Settings) {
    const std::string name =
        "timing_" + std::to_string(set.Bpm) + "_" + std::to_string(set.Spacing);
    std::printf("\n%d Bpm, spacing %d:\n", set.Bpm, set.Spacing);
    const Result r = Send(a, set, clock);
    const Pcm8& stream = r.Stream;
    sound::Elements E;
    sound::ElementInput in;
    in.Speed = set.Bpm;
    sound::MakeElements(E, in, 14, 0, false);
    const std::vector<std::size_t> on = Onsets(stream, 2 * static_cast<std::size_t>(E.DitLen));

    std::vector<double> errMs, offsets;
    const std::size_t n = std::min(on.size(), r.PlayStart.size());
    for (std::size_t i = 0; i < n; ++i) {
      const double want = (r.PlayStart[i] - r.PlayStart[0]) * (kSampleRate / 1000.0);
      const double got = static_cast<double>(on[i] - on[0]);
      errMs.push_back(std::abs(got - want) * 1000.0 / kSampleRate);
      offsets.push_back(got - want);
    }
    std::printf("%d characters in %.1f s, dit %.1f ms%s\n", r.Sent, r.SendS,
                E.DitLen * 1000.0 / kSampleRate,
                r.Device.StepUps > 0 ? ", LATENCY STEPPED UP" : "");
    if (on.size() != r.PlayStart.size())
      std::printf("WARNING: %zu onsets found in the stream for %zu characters\n", on.size(),
                  r.PlayStart.size());
    Print("onset error ms", SpreadOf(errMs));
    bench::PrintErrorsInForce("onset error ms", offsets, r.Placed, r.Device.StepUps > 0);
    Print("timer lateness ms", SpreadOf(r.LatenessMs));
    std::printf("cpu s per s while sending: %.4f\n", r.CpuPerS);
    std::printf("gaps missed %d, %s\n", r.Missed, bench::StreamLine(r.Device).c_str());

    if (!a.Keep.empty()) {
      const Pcm8 wav = MakeWavFile(stream);
      std::ofstream(dir / (name + ".wav"), std::ios::binary)
          .write(reinterpret_cast<const char*>(wav.data()),
                 static_cast<std::streamsize>(wav.size()));
    }
  }

  busy.reset();
  // The program idle with its device open, then with the work timer left on at interval 0.
  const int cpuMs = static_cast<int>(a.CpuSeconds * 1000);
  if (cpuMs > 0) {
    auto device = std::make_unique<SdlWaveDevice>(clock, a.Device);
    RunLoopFor(100);
    double cpu0 = CpuNow();
    std::int64_t real0 = clock.RealNowUs();
    RunLoopFor(cpuMs);
    std::printf("\ncpu s per s idle, device open: %.4f\n",
                (CpuNow() - cpu0) / ((clock.RealNowUs() - real0) / 1e6));

    WorkTimer ArbTimer(clock);
    long ticks = 0;
    ArbTimer.OnTimer = [&](void*) { ++ticks; };
    ArbTimer.SetInterval(0);
    cpu0 = CpuNow();
    real0 = clock.RealNowUs();
    ArbTimer.SetEnabled(true);
    RunLoopFor(cpuMs);
    ArbTimer.SetEnabled(false);
    const double s = (clock.RealNowUs() - real0) / 1e6;
    std::printf("cpu s per s with ArbTimer at interval 0: %.4f (%.0f ticks per s)\n",
                (CpuNow() - cpu0) / s, ticks / s);
    device.reset();
  }
  if (a.Keep.empty()) std::filesystem::remove_all(dir);
  return 0;
}
