// The cost of the band conditions while sending: a minute of sound rendered under each
// condition alone and under all of them, as a share of one core in real time (the goal with
// every condition on is 3 % or less). Prints one line per set of conditions, then the sound's
// stream as a run sends it: the minute as a scheduled buffer, rendered period by period as
// the device asks, alone and through the band's stage with every condition and the fist on.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "band/band.h"
#include "band/keyer.h"
#include "band/live.h"
#include "sound/elements.h"
#include "sound/pcm.h"
#include "sound/stream.h"
#include "sound/wavedevice.h"

using namespace velu;

namespace {

constexpr int kSeconds = 60;

double CorePercent(const band::Conditions& c, const band::Wanted& w,
                   const std::vector<std::uint8_t>& clean) {
  std::vector<std::uint8_t> out(clean.size());
  double best = 1e9;
  for (int rep = 0; rep < 5; ++rep) {
    band::Band b(c, w);
    const auto t0 = std::chrono::steady_clock::now();
    // In the pieces a sound device asks for.
    for (std::size_t at = 0; at < clean.size(); at += 512)
      b.Process(clean.data() + at, out.data() + at, std::min<std::size_t>(512, clean.size() - at));
    best = std::min(best,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return 100.0 * best / kSeconds;
}

// The stream's cost for the minute: each request of a 512-sample period at its clock time.
double StreamPercent(sound::MixStage* stage, const std::vector<std::uint8_t>& clean) {
  constexpr int kPeriod = 512;
  double best = 1e9;
  std::vector<std::uint8_t> out(kPeriod);
  for (int rep = 0; rep < 5; ++rep) {
    sound::Stream s(25'000);
    s.Opened({kPeriod, true, false});
    s.SetStage(stage);
    std::vector<std::uint8_t> buffer = clean;
    s.Schedule(buffer, 0, true, 1);
    const auto t0 = std::chrono::steady_clock::now();
    for (std::int64_t at = 0; at < static_cast<std::int64_t>(clean.size()); at += kPeriod) {
      s.Begin(kPeriod, std::llround(static_cast<double>(at) / kSamplesPerUs));
      s.Render(out.data(), kPeriod);
    }
    best = std::min(best,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return 100.0 * best / kSeconds;
}

}  // namespace

int main() {
  constexpr int period = 18;
  sound::Elements E;
  sound::MakeElements(E, sound::ElementInput{100, 30, 4, 1, false}, period, 0, false);
  const band::Wanted w = band::WantedOf(E, period);
  // The wanted signal: a QSO line sent over and over, a fist on it.
  band::BandRng rng = band::FistRng(1);
  const std::string line = "-.-. --.- / -.-. --.- / -.. . / -.. .-.. ----. .- -... -.-. / -.- / ";
  std::vector<std::uint8_t> clean;
  while (clean.size() < static_cast<std::size_t>(kSeconds) * kSampleRate) {
    const auto part = band::RenderSchedule(
        band::Jitter(band::LineSchedule(line, E), band::Fist{10, true}, E.DitLen, rng), E, period);
    clean.insert(clean.end(), part.begin(), part.end());
  }
  clean.resize(static_cast<std::size_t>(kSeconds) * kSampleRate);

  band::Conditions all;
  all.Noise = all.Qsb = all.Qrm = all.Qrn = true;
  all.SnrDb = 0;
  all.QrmSet.Lines = {line, ".-. / .-. / ..- .-. / .-. ... - / ..... ----. ----. / -... -.-"};
  all.QrmSet.OffsetHz = 0;
  all.QrmSet.Speed = 120;
  all.QrnPerMinute = 30;
  band::Conditions noise, qsb, qrm, qrn;
  noise.Noise = true;
  qsb.Qsb = true;
  qrm.Qrm = true;
  qrm.QrmSet = all.QrmSet;
  qrn.Qrn = true;
  const struct {
    const char* Name;
    const band::Conditions& C;
  } sets[] = {{"none", band::Conditions{}}, {"noise", noise}, {"fading", qsb},
              {"second station", qrm},      {"static", qrn},  {"all", all}};
  for (const auto& s : sets)
    std::printf("%-15s %6.3f %% of one core (%d s of sound)\n", s.Name, CorePercent(s.C, w, clean),
                kSeconds);

  band::Conditions run = all;
  run.FistSet = band::Fist{10, true};
  band::RunBand heard(run, E, period);
  std::printf("stream alone   %6.3f %% of one core (%d s of sound)\n",
              StreamPercent(nullptr, clean), kSeconds);
  std::printf("stream, all on %6.3f %% of one core (%d s of sound)\n",
              StreamPercent(heard.Stage(), clean), kSeconds);
}
