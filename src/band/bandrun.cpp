// The band conditions in the runs: a writing pass and plain-text practice are heard under the
// conditions in force, from their start to their end and through every gap; the presentation,
// hear and click, the click test and the keys outside a run sound clean, so that a new
// character is always met in clean sound.
#include <QSlider>

#include "app/aunit.h"
#include "band/choice.h"
#include "band/live.h"
#include "export/command.h"
#include "messages/errors.h"

namespace velu {

namespace {

// A run's own seed: each run sounds anew, and on the virtual clock of a test it repeats.
std::uint64_t RunSeed(std::uint64_t seed, std::int64_t nowMs) {
  return seed ^ (static_cast<std::uint64_t>(nowMs) * 0x9E3779B97F4A7C15ULL);
}

}  // namespace

band::Conditions TAForm::BandInForce() const { return band::InForce(S.Band, S.BandOverride); }

void TAForm::BandRunBegins() {
  // A text that follows the last one in a loop goes on under the same band.
  if (RunBand_) return;
  band::Conditions c = BandInForce();
  if (!c.AnyOn()) return;
  c.Seed = RunSeed(c.Seed, P.clock.NowMs());
  if (c.Qrm && c.QrmSet.Lines.empty()) {
    try {
      c.QrmSet.Lines = audioexport::QrmLines(P.data, LangCodePage(), ExportKeys());
    } catch (const VeluError& e) {
      // Without its texts the second station stays silent; the run goes on.
      P.dialogs.ShowMessage(e.what());
    }
  }
  RunBand_ = std::make_unique<band::RunBand>(c, S.Elements, TonTB->value());
  Wave.Device.SetStage(RunBand_->Stage());
}

void TAForm::BandRunEnds() {
  if (!RunBand_) return;
  Wave.Device.SetStage(nullptr);
  RunBand_.reset();
}

}  // namespace velu
