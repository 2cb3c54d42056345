#include "platform/wavedevice.h"

namespace velu {

std::string WaveErrorText(int code) {
  switch (code) {
    case kWaveOk:
      return "Kein Fehler.";
    case kWaveNotOpen:
      return "Das Wiedergabegerät ist nicht geöffnet.";
    case kWaveNotPrepared:
      return "Der Puffer ist nicht vorbereitet.";
    case kWaveStillPlaying:
      return "Das Wiedergabegerät spielt noch.";
    case kWaveBadFormat:
      return "Das Wiedergabegerät kann dieses Format nicht spielen.";
    case kWaveNoDevice:
      return "Kein Wiedergabegerät vorhanden.";
    case kWaveAlreadyOpen:
      return "Das Wiedergabegerät ist schon geöffnet.";
  }
  return "Unbekannter Fehler " + std::to_string(code) + ".";
}

}  // namespace velu
