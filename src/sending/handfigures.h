#pragma once

namespace velu::sending {

// The learner's hand over a line or a session.
//
// The speed is the learner's own: the dit is the mean of the marks read as dits (a third of the
// mean dah in a line of dahs alone), the speed by "PARIS" 1200 / dit [ms], and in characters per
// minute as the program counts them at the norm "Paris" five times that. The proportions are the
// hand's own too: the dah/dit ratio and the gaps in dits, each the mean of its kind. A spread is
// the RMS deviation of the elements of one kind from their ideal at the learner's own speed and
// proportions, in % of it: how even the hand is, apart from its speed and proportions. A figure
// of a kind the line does not hold is -1.
struct HandFigures {
  double Wpm = 0;  // [words per minute by "PARIS"]
  double Bpm = 0;  // [characters per minute]
  // The speed the text took with the learner's gaps, by its ideal length in dits.
  double EffectiveWpm = 0;
  double DitMs = 0;
  double DahDitRatio = -1;
  double InnerGapDits = -1;
  double LetterGapDits = -1;
  double WordGapDits = -1;
  double DitSpreadPct = -1;
  double DahSpreadPct = -1;
  double InnerGapSpreadPct = -1;
  double LetterGapSpreadPct = -1;
  double WordGapSpreadPct = -1;
  int Marks = 0;
  bool operator==(const HandFigures&) const = default;
};

}  // namespace velu::sending
