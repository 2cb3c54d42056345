#include "band/snrtest.h"

#include "messages/usertext.h"

namespace velu::band {

Conditions SnrRoundConditions(int snrDb, std::uint64_t seed) {
  Conditions c;
  c.Noise = true;
  c.SnrDb = snrDb;
  c.Seed = seed;
  return c;
}

int SnrRoundNumber(int snrDb) { return (kSnrFirstDb - snrDb) / kSnrStepDb + 1; }

std::string SnrText(int snrDb) {
  if (snrDb == 0) return "0 dB";
  return (snrDb > 0 ? "+" : "\u2212") + std::to_string(snrDb > 0 ? snrDb : -snrDb) + " dB";
}

const char* SnrStartRefusal(const SnrStartInput& in) {
  if (!in.TypedCopy)
    return VELU_TR_NOOP(
        "Der SNR-Test braucht das Mitschreiben am Rechner: Schalten Sie im Menü „Übung“ "
        "„Mitschreiben am Rechner“ ein.");
  if (!in.Idle) return VELU_TR_NOOP("Der SNR-Test beginnt, wenn keine Übung mehr läuft.");
  if (!in.Writing)
    return VELU_TR_NOOP(
        "Der SNR-Test gibt die Gruppen der Übung 4 (Mitschreiben): Wählen Sie zuerst "
        "Übung 4 einer Lektion.");
  return nullptr;
}

SnrStep NextSnrStep(int snrDb, SnrEvent e) {
  switch (e) {
    case SnrEvent::RoundDone:
      if (snrDb - kSnrStepDb < kSnrLastDb)
        return {.LogRound = true, .EndTest = true, .ShowCurve = true};
      return {.LogRound = true, .AskNext = true, .NextSnrDb = snrDb - kSnrStepDb};
    case SnrEvent::LearnerGoesOn:
      return {.StartRound = true, .NextSnrDb = snrDb - kSnrStepDb};
    case SnrEvent::LearnerStops:
      return {.EndTest = true, .ShowCurve = true};
    case SnrEvent::RoundAbandoned:
      break;
  }
  return {.EndTest = true};
}

}  // namespace velu::band
