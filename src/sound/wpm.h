#pragma once

#include <string>

namespace velu::sound {

// Words per minute, the learner's unit of exams and other trainers: five characters make a
// word, so the speed in characters per minute divided by five.
double WordsPerMinute(double charsPerMinute);

// The words per minute that the spacing leaves at Speed characters per minute: the norm's word
// ("PARIS" of 50 dits under "Paris", "CODEX" of 60 under "Codex" and "Real") with the pause
// between its characters stretched to 3 x Spacing / 10 dits and the pause after it to
// Spacing - 3 dits, as a run sends them. At Spacing 10 it is WordsPerMinute(Speed).
double EffectiveWpm(int Speed, int Spacing, int Norm);

// A number of words per minute as the window shows it: rounded to one decimal with a decimal
// comma, without ",0": "12", "6,4".
std::string WpmNumber(double wpm);

// "12 WpM", and with Spacing above 10 also the effective speed: "12 WpM, mit Abstand 6,4 WpM".
std::string SpeedInWpm(int Speed, int Spacing, int Norm);

// A speed reached [characters per minute] in words per minute: "11,4 WpM".
std::string ReachedWpm(int charsPerMinute);
// The same with the characters per minute before it: "57 Bpm = 11,4 WpM".
std::string ReachedSpeedText(int charsPerMinute);

}  // namespace velu::sound
