/*
 * Maps a wave device's integer result code to a finished German sentence, through one stateless
 * switch with a fallback for unlisted numbers.
 */
#include "platform/wavedevice.h"
#include "platform/usertext.h"

namespace velu {

std::string WaveErrorText(int code) {
  switch (code) {
    case kWaveOk:
      return "Kein Fehler.";
    case kWaveNotOpen:
      return VELU_TR_NOOP("Das Wiedergabegerät ist nicht geöffnet.");
    case kWaveNotPrepared:
      return VELU_TR_NOOP("Der Puffer ist nicht vorbereitet.");
    case kWaveStillPlaying:
      return VELU_TR_NOOP("Das Wiedergabegerät spielt noch.");
    case kWaveBadFormat:
      return VELU_TR_NOOP("Das Wiedergabegerät kann dieses Format nicht spielen.");
    case kWaveNoDevice:
      return VELU_TR_NOOP("Kein Wiedergabegerät vorhanden.");
    case kWaveAlreadyOpen:
      return VELU_TR_NOOP("Das Wiedergabegerät ist schon geöffnet.");
  }
  // Each case returns, so only codes outside 0 to 6 get here; 7 gives "Unbekannter Fehler 7.",
  // keeping the number visible.
  return "Unbekannter Fehler " + std::to_string(code) + ".";
}

}  // namespace velu
