// The rhythm of whole writing runs through the main window: the window's own handlers on the
// steady clock and the real SDL2 layer on SDL's disk driver; the stream as rendered is kept
// whole, across any opening of the device again.
// Each character's first sample is compared with where the gap rule and the group gap put it,
// counted from the start sign; the pauses between groups are measured in dits.
//
//   runtiming [--groups N] [--settings 25/10,60/30,...] [--busy] [--no-real] [--keep DIR]
//
// --busy keeps every core busy with spinning threads while the runs are sent.
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/aunit.h"
#include "app/conventions.h"
#include "app/ldlg.h"
#include "charset/morsebutton.h"
#include "figures.h"
#include "files/datadir.h"
#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "runs/writing.h"
#include "services/dialogs.h"
#include "services/keyboardlayout.h"
#include "sound/signal.h"
#include "sound/virtualwave.h"
#include "store/progress.h"
#include "streamfigures.h"

namespace {

using namespace velu;
using bench::Print;
using bench::RunLoopFor;
using bench::SpreadOf;

struct Setting {
  int Bpm = 60;
  int Spacing = 10;
  bool Real = false;
};

struct Args {
  int Groups = 10;
  std::vector<Setting> Settings{{25, 10}, {25, 30}, {60, 10}, {60, 30}, {150, 10}, {150, 30}};
  bool Busy = false;
  bool Real = true;
  std::string Keep;
};

class PrintDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
};

// The layouts do not matter for the sound.
class AnyLayouts : public KeyboardLayouts {
 public:
  bool LoadKeyboardLayoutA(const std::string&) override { return true; }
};

// The window's side of the rhythm: the clock time of every write, before the layer places the
// buffer in the stream.
class RecordingDevice : public WaveDevice {
 public:
  RecordingDevice(WaveDevice& device, Clock& clock) : device_(device), clock_(clock) {}
  int Open(const WaveFormat& format, DoneHandler onDone) override {
    return device_.Open(format, std::move(onDone));
  }
  int Prepare(const std::uint8_t* data, std::size_t bytes) override {
    return device_.Prepare(data, bytes);
  }
  int Unprepare() override { return device_.Unprepare(); }
  int Write() override {
    WritesMs.push_back(clock_.NowMs());
    return device_.Write();
  }
  int Reset() override { return device_.Reset(); }
  int Close() override { return device_.Close(); }
  std::string ErrorText(int code) const override { return device_.ErrorText(code); }
  void KeepOpen(bool keep) override { device_.KeepOpen(keep); }
  void StartPromptly(bool prompt) override { device_.StartPromptly(prompt); }
  std::vector<std::int64_t> WritesMs;

 private:
  WaveDevice& device_;
  Clock& clock_;
};

// The tones of the stream, each from its first sample to the one after its last: a character
// is a tone after at least minGap samples of silence.
struct Tone {
  std::size_t On = 0, Off = 0;
};
std::vector<Tone> Tones(const Pcm8& s, std::size_t minGap) {
  std::vector<Tone> t;
  std::size_t silent = minGap;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kSilence) {
      ++silent;
      continue;
    }
    if (silent >= minGap) t.push_back({i, i + 1});
    t.back().Off = i + 1;
    silent = 0;
  }
  return t;
}

// What a run sent, taken from the window before it closes.
struct Sent {
  std::vector<std::string> Patterns;  // the start sign, the characters, the end sign
  std::vector<bool> GroupBefore;      // a group gap comes before this one
  sound::Elements Elements;
  int WriteTotal = 0;
  double RunS = 0;
  SdlWaveDevice::Stats Device;
  std::string Memo;
  bool Finished = false;
  std::vector<std::int64_t> WritesMs;
  Pcm8 Stream;
  std::vector<bench::Placement> Placed;
};

std::string Pattern(const TAForm& F, char c) {
  const int key = course::PosIn(c, F.S.Keys.KeyString);
  return key > 0 ? F.S.Keys.CharButtons[key]->MZeichen.substr(1) : std::string();
}

Sent RunOnce(const Args& a, const Setting& set, SteadyClock& clock, const DataDir& data) {
  // Room for the longest run: 50 groups at 25 Bpm take about twelve minutes.
  bench::StreamRecorder stream(static_cast<std::size_t>(kSampleRate) * 60 * 15);
  SdlWaveDevice::Options options;
  options.Tap = &stream;
  auto device = std::make_unique<SdlWaveDevice>(clock, options);
  std::int64_t t0Us = clock.RealNowUs();
  if (!device->DeviceOpened()) {
    std::fprintf(stderr, "no device: %s\n", device->ErrorText(kWaveNoDevice).c_str());
    std::exit(1);
  }
  PrintDialogs dialogs;
  AnyLayouts layouts;
  Sent r;
  RecordingDevice recorder(*device, clock);
  bench::WatchStepUps(*device, clock, t0Us, [&recorder] { return recorder.WritesMs.size(); });
  {
    TAForm F(Platform{clock, recorder, dialogs, data, layouts, [](QDialog&) { return 0; }});
    TLangDlg langDlg(data, layouts, dialogs, &F);
    F.LangDlg = &langDlg;
    F.S.Loaded = true;
    F.Guard([&F] { F.FormActivate(nullptr); });
    CheckWithHandler(F.ActCB, false);  // the work timer runs whether or not the window is active
    CheckWithHandler(F.TimerCB, false);
    F.S.Tone.Speed = set.Bpm;
    F.S.Tone.Spacing = set.Spacing;
    F.S.Tone.Norm = set.Real ? 2 : 0;
    F.S.Run.GroupCount = a.Groups;
    F.RebuildElements();

    RunLoopFor(100);
    const std::int64_t real0 = clock.RealNowUs();
    t0Us = real0;
    F.StartBtn->click();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (F.StartBtn->text() != QLatin1String("Stop")) loop.quit();
    });
    poll.start(20);
    loop.exec();
    r.RunS = (clock.RealNowUs() - real0) / 1e6;
    r.Finished = F.StartBtn->text() == QStringLiteral("Prüfen");
    RunLoopFor(200);

    r.Elements = F.S.Elements;
    r.WriteTotal = F.S.Write.WriteTotal;
    r.Memo = F.GBMemo->toPlainText().toStdString();
    r.Patterns.push_back(Pattern(F, runs::kStartSign));
    r.GroupBefore.push_back(false);
    int inGroup = 0, group = 1;
    for (int k = 1; k <= r.WriteTotal; ++k) {
      const int key = F.S.Run.RunSeq[k];
      r.Patterns.push_back(F.S.Keys.CharButtons[key]->MZeichen.substr(1));
      const bool first = inGroup == 0;
      r.GroupBefore.push_back(first);
      if (++inGroup == F.S.Write.GroupLens[group]) inGroup = 0, ++group;
    }
    r.Patterns.push_back(Pattern(F, runs::kEndSign));
    r.GroupBefore.push_back(true);
    r.Device = device->GetStats();
  }
  r.WritesMs = recorder.WritesMs;
  device.reset();
  r.Stream = stream.Samples();
  r.Placed = stream.Placements();
  if (stream.Dropped() > 0) std::printf("WARNING: the stream outgrew its recorder\n");
  return r;
}

bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    const bool hasValue = i + 1 < argc;
    if (k == "--groups" && hasValue) {
      a.Groups = std::clamp(std::atoi(argv[++i]), 1, 50);
    } else if (k == "--settings" && hasValue) {
      a.Settings.clear();
      std::stringstream list(argv[++i]);
      std::string item;
      while (std::getline(list, item, ',')) {
        Setting s;
        if (std::sscanf(item.c_str(), "%d/%d", &s.Bpm, &s.Spacing) < 1) return false;
        a.Settings.push_back(s);
      }
    } else if (k == "--busy") {
      a.Busy = true;
    } else if (k == "--no-real") {
      a.Real = false;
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
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // The stream is kept by the recorder; the disk driver's own file is not needed.
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Args a;
  if (!ParseArgs(argc, argv, a)) {
    std::fprintf(stderr,
                 "usage: runtiming [--groups N] [--settings BPM/SPACING,...] [--busy] "
                 "[--no-real] [--keep DIR]\n");
    return 2;
  }
  if (a.Real) a.Settings.push_back({60, 10, true});

  const std::filesystem::path dir =
      a.Keep.empty()
          ? std::filesystem::temp_directory_path() / ("velu_runtiming_" + std::to_string(getpid()))
          : std::filesystem::path(a.Keep);
  const std::filesystem::path dataDir = dir / "data";
  std::filesystem::create_directories(dataDir);
  std::filesystem::copy(
      VELU_SOURCE_DATA, dataDir,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Lesson 3 of the German Merkwörter course, at its writing exercise.
  const store::ProgressBytes rec =
      store::EncodeProgress(store::SetProgress(3, 4, 60, 23, 10, 8, 1));
  std::ofstream(dataDir / "CWK.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(rec.data()), rec.size());
  const DataDir data(dataDir);

  SteadyClock clock;
  clock.OnError = [](const std::string& text) {
    std::fprintf(stderr, "error: %s\n", text.c_str());
  };
  bench::BusyCores busy(a.Busy);
  std::printf(
      "writing runs of %d groups of five, timer box off; %s\n", a.Groups,
      a.Busy ? (std::to_string(busy.Count()) + " cores kept busy").c_str() : "no load of its own");

  for (const Setting& set : a.Settings) {
    const std::string name = std::string(set.Real ? "real_" : "run_") + std::to_string(set.Bpm) +
                             "_" + std::to_string(set.Spacing);
    std::printf("\n%s%d Bpm, spacing %d:\n", set.Real ? "Real, " : "", set.Bpm, set.Spacing);
    const Sent r = RunOnce(a, set, clock, data);
    const Pcm8& stream = r.Stream;
    const int DitLen = r.Elements.DitLen;
    const std::vector<Tone> tones = Tones(stream, 2 * static_cast<std::size_t>(DitLen));

    // Where the window should have started each one, in whole ms from the start sign.
    auto sig = std::make_unique<sound::Signal>();
    const int groupGapMs = runs::GroupGapMs(set.Spacing, DitLen);
    std::vector<std::int64_t> wantMs{0};
    for (std::size_t i = 1; i < r.Patterns.size(); ++i) {
      const int PlayMs = sound::MakeSignal(*sig, r.Elements, r.Patterns[i - 1]);
      wantMs.push_back(wantMs.back() + sound::GapMs(DitLen, set.Spacing, 0, PlayMs, 0) +
                       (r.GroupBefore[i] ? groupGapMs : 0));
    }

    std::printf("%zu sent (start sign, %d characters, end sign) in %.1f s, dit %.2f ms%s%s\n",
                r.Patterns.size(), r.WriteTotal, r.RunS, DitLen * 1000.0 / kSampleRate,
                r.Finished ? "" : ", NOT FINISHED",
                r.Device.StepUps > 0 ? ", LATENCY STEPPED UP" : "");
    if (tones.size() != r.Patterns.size())
      std::printf("WARNING: %zu tones found in the stream for %zu sent\n", tones.size(),
                  r.Patterns.size());
    const std::size_t n = std::min(tones.size(), r.Patterns.size());
    std::vector<double> errMs, offsets;
    double gapMin = 1e9, gapMax = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double want = wantMs[i] * (kSampleRate / 1000.0);
      const double got = static_cast<double>(tones[i].On - tones[0].On);
      errMs.push_back(std::abs(got - want) * 1000.0 / kSampleRate);
      offsets.push_back(got - want);
      if (i > 0 && r.GroupBefore[i]) {
        const double dits = static_cast<double>(tones[i].On - tones[i - 1].Off) / DitLen;
        gapMin = std::min(gapMin, dits);
        gapMax = std::max(gapMax, dits);
      }
    }
    Print("run onset error ms", SpreadOf(errMs));
    bench::PrintErrorsInForce("run onset error ms", offsets, r.Placed, r.Device.StepUps > 0);
    double scheduleMs = 0;
    for (std::size_t i = 0; i < std::min(r.WritesMs.size(), wantMs.size()); ++i)
      scheduleMs =
          std::max<double>(scheduleMs, std::abs((r.WritesMs[i] - r.WritesMs[0]) - wantMs[i]));
    std::printf("window schedule error ms (clock time of each write): max %.0f\n", scheduleMs);
    std::printf("group gap dits: min %.3f max %.3f\n", gapMin, gapMax);
    if (set.Real && n == r.Patterns.size() && n >= 3) {
      // From the first character's first sample to the last one's end.
      const double lengthS = (tones[n - 2].Off - tones[1].On) / static_cast<double>(kSampleRate);
      const int targetS = sound::RoundEven(r.WriteTotal * 60.0 / set.Bpm);
      std::printf("real run length s: %.3f target %d (%+.3f s)\n", lengthS, targetS,
                  lengthS - targetS);
    }
    std::printf("%s\n", bench::StreamLine(r.Device).c_str());

    if (!a.Keep.empty()) {
      const Pcm8 wav = MakeWavFile(stream);
      std::ofstream(dir / (name + ".wav"), std::ios::binary)
          .write(reinterpret_cast<const char*>(wav.data()),
                 static_cast<std::streamsize>(wav.size()));
      std::ofstream(dir / (name + ".txt")) << r.Memo << "\n";
    }
  }
  if (a.Keep.empty()) std::filesystem::remove_all(dir);
  return 0;
}
