#include "sound/wpm.h"

#include <cmath>

#include "messages/usertext.h"

namespace velu::sound {

double WordsPerMinute(double charsPerMinute) { return charsPerMinute / 5.0; }

double EffectiveWpm(int Speed, int Spacing, int Norm) {
  // Dits of the word's characters with the pauses inside them, and of its four character gaps
  // and its word gap at spacing 10.
  const double charDits = Norm == 0 ? 31.0 : 41.0;
  const double s = Spacing / 10.0;
  const double wordDits = charDits + 4 * 3 * s + (10 * s - 3);
  return WordsPerMinute(Speed) * (charDits + 19.0) / wordDits;
}

std::string WpmNumber(double wpm) {
  const long tenths = std::lround(wpm * 10.0);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "," + std::to_string(tenths % 10);
  return text;
}

std::string SpeedInWpm(int Speed, int Spacing, int Norm) {
  std::string text = WpmNumber(WordsPerMinute(Speed)) + " WpM";
  if (Spacing > 10)
    text = Compose(VELU_TR_NOOP("%1, mit Abstand %2 WpM"),
                   {text, WpmNumber(EffectiveWpm(Speed, Spacing, Norm))});
  return text;
}

std::string ReachedWpm(int charsPerMinute) {
  return WpmNumber(WordsPerMinute(charsPerMinute)) + " WpM";
}

std::string ReachedSpeedText(int charsPerMinute) {
  return std::to_string(charsPerMinute) + " Bpm = " + ReachedWpm(charsPerMinute);
}

}  // namespace velu::sound
