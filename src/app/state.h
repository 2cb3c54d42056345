#pragma once

#include <optional>
#include <random>

#include "band/conditions.h"
#include "band/snrstate.h"
#include "charset/charsetstate.h"
#include "course/coursestate.h"
#include "log/logstate.h"
#include "plaintext/textstate.h"
#include "runs/runstate.h"
#include "sending/sendstate.h"
#include "sound/soundstate.h"
#include "store/records.h"

namespace velu {

// The program's state, held by the main window; every test starts from a fresh one. Each room
// declares its part in a header of its own that holds no logic, so that a change to a room's
// logic rebuilds that room and the window's files for it, not the whole program.
struct FormState {
  CharsetState Charset;
  KeyboardState Keys;
  store::StatRec Stat;
  // ProgressRec: the record in force, as the last load read it or the last save wrote it.
  store::ProgressRec Progress;
  // The records are written at shutdown only when they were read, so that a start-up that
  // failed half-way never replaces the learner's files by defaults.
  bool ProgressLoaded = false;
  bool StatLoaded = false;
  std::mt19937 Rng;  // seeded from the clock at start-up
  ToneState Tone;
  PlaybackState Play;
  CourseState Course;
  RunState Run;
  TextState Text;
  runs::WriteState Write;
  trainlog::LogState Log;
  // "Übung", "Bandbedingungen…": the conditions the export applies (Band.Applied()).
  band::BandChoice Band;
  // While the SNR test runs, the conditions of its round, in place of the choice for the runs.
  std::optional<band::Conditions> BandOverride;
  band::SnrTestState Snr;
  // "Übung", "Geben üben…": the keys and the exercise chosen there.
  sending::SendChoice Send;
  sound::Elements Elements;
  sound::SpeechLine Speech;
  int LangMethod = 1;
  bool Loaded = false;
};

}  // namespace velu
