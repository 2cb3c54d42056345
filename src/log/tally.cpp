/*
 * Counts answers per character and mix-ups per pair of characters; Copy feeds a scored copy
 * through Asked and Wrong, and Chars limits the counts on reading.
 */
#include "log/tally.h"

#include <algorithm>

namespace velu::trainlog {

void RunTally::Wrong(char asked, char answered) {
  ++chars_[asked].Wrong;
  if (answered != '\0') ++confused_[{asked, answered}];
}

void RunTally::Copy(const CopyScore& score) {
  for (const SentMark& m : score.Sent) {
    Asked(m.Sent);
    if (m.What != Mark::Right) Wrong(m.Sent, m.What == Mark::Wrong ? m.Typed : '\0');
  }
}

std::map<char, RunTally::Counts> RunTally::Chars() const {
  std::map<char, Counts> out;
  // Wrong answers to a character never asked are left out.
  for (const auto& [c, n] : chars_)
    if (n.Asked > 0) out[c] = {n.Asked, std::min(n.Wrong, n.Asked)};
  return out;
}

}  // namespace velu::trainlog
