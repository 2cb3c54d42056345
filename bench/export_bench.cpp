// Export time of a ten-minute lesson in each format, as a multiple of real time (the goal is
// 100 or more on one core). Prints one line per format, and one for WAV under every band
// condition at once.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>

#include "export/command.h"
#include "export/job.h"
#include "files/datadir.h"

using namespace velu;

int main() {
  const DataDir data(VELU_SOURCE_DATA);
  const audioexport::Learner learner = audioexport::LoadLearner(data);
  // Lesson 5 at the first start's settings (speed 60, spacing 3.0), as many groups as fill
  // ten minutes.
  audioexport::ExportOptions o;
  o.Lesson = 5;
  audioexport::Script script;
  for (int groups = 50;; ++groups) {
    o.Groups = groups;
    std::mt19937 rng(1);
    script = audioexport::ScriptOf(o, learner, data, rng);
    if (audioexport::Renderer(script).TotalSamples() >= 600LL * 11025) break;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  audioexport::Script banded = script;
  band::Conditions& c = banded.Band;
  c.Noise = c.Qsb = c.Qrm = c.Qrn = true;
  c.SnrDb = 6;
  c.FistSet = band::Fist{10, false};
  c.QrmSet.Lines = audioexport::QrmLines(data, learner.Cp, learner.Keys);
  for (const char* name : {"bench.wav", "bench.ogg", "bench.flac", "bench.mp3", "band.wav"}) {
    const std::filesystem::path file = dir / name;
    const bool band = std::string_view(name) == "band.wav";
    double best = 1e9;
    double audioSeconds = 0;
    for (int rep = 0; rep < 3; ++rep) {
      const auto t0 = std::chrono::steady_clock::now();
      audioexport::ExportJob job(band ? banded : script, audioexport::ToneOf(o, learner), file,
                                 learner.Cp);
      audioexport::RunJob(job, nullptr);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      best = std::min(best, s);
      audioSeconds = static_cast<double>(job.TotalSamples()) / 11025;
    }
    std::printf(
        "%-10s %6.1f s of audio (%d characters) in %7.3f s: %6.0f x real time, %8lld bytes\n", name,
        audioSeconds, script.CharCount, best, audioSeconds / best,
        static_cast<long long>(std::filesystem::file_size(file)));
    std::filesystem::remove(file);
    std::filesystem::remove(audioexport::TextFileBeside(file));
  }
}
