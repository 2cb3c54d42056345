#pragma once

#include <cstdint>
#include <string>

#include "band/conditions.h"
#include "band/snrstate.h"

// The SNR test: writing rounds with typed copy under noise alone, from a clear signal down to
// one beneath the noise, each round scored, so that the share of right characters over the
// SNR shows where the learner's copy breaks.
namespace velu::band {

// A round's conditions: the noise at the round's SNR, and none of the learner's other choices.
Conditions SnrRoundConditions(int snrDb, std::uint64_t seed);

// The round's number in the test, 1 for the first.
int SnrRoundNumber(int snrDb);

// An SNR as the learner reads it: "+9 dB", "0 dB", "−5 dB".
std::string SnrText(int snrDb);

// Why the test cannot begin now (a text to show), or nullptr when it can.
struct SnrStartInput {
  bool TypedCopy = false;  // "Mitschreiben am Rechner" is on
  bool Idle = true;        // no run under way
  bool Writing = true;     // the course stands at the writing exercise, not at plain text
};
const char* SnrStartRefusal(const SnrStartInput& in);

// What happened to the test's round at snrDb.
enum class SnrEvent {
  RoundDone,       // the round's first pass ended and its copy was scored
  RoundAbandoned,  // the round was stopped, or its sound failed
  LearnerGoesOn,   // asked after the round, the learner wants the next one
  LearnerStops,    // asked after the round, the learner has had enough
};

struct SnrStep {
  bool LogRound = false;    // the round's score goes into the log and the curve
  bool AskNext = false;     // the learner is asked whether the round at NextSnrDb follows
  bool StartRound = false;  // the round at NextSnrDb begins
  bool EndTest = false;     // the runs get the learner's own conditions and group count back
  bool ShowCurve = false;   // the statistics window opens with the test's curve
  int NextSnrDb = 0;
  bool operator==(const SnrStep&) const = default;
};

SnrStep NextSnrStep(int snrDb, SnrEvent e);

}  // namespace velu::band
