/*
 * Puts together the two German texts shown when the training log fails. LogOffMessage and
 * LogUnreadableMessage each fill a frame with the quoted file name, a cause from Why and a remedy
 * from WayOut. They differ in the frame and in the flag that tells WayOut whether the log was
 * being read. No state is kept between calls.
 */
#include "log/logproblem.h"

#include "messages/usertext.h"

namespace velu::trainlog {

namespace {

// Ends a sentence another text begins, hence the leading space and the lower-case start: the text
// before it must be a request without a full stop.
const char* const kSwitchOn = VELU_TR_NOOP(
    " und schalten Sie das Protokoll im Menü \xE2\x80\x9E"
    "Übung\xE2\x80\x9C wieder ein.");
const char* const kKept = VELU_TR_NOOP("Die Datei bleibt, wie sie ist.");

std::string Quoted(const std::string& name) { return "\xE2\x80\x9E" + name + "\xE2\x80\x9C"; }

// Yields whole sentences, since the frames put nothing after the cause. detail is used for None
// and Other alone; the named causes drop it.
std::string Why(LogProblem problem, const std::string& detail) {
  switch (problem) {
    case LogProblem::Damaged:
      return VELU_TR_NOOP("Die Datei ist beschädigt oder keine Protokolldatei.");
    case LogProblem::Locked:
      return VELU_TR_NOOP(
          "Ein anderes Programm schreibt gerade in die Datei und hält sie noch offen.");
    case LogProblem::ReadOnlyFile:
      return VELU_TR_NOOP("Die Datei ist schreibgeschützt.");
    case LogProblem::ReadOnlyFolder:
      return VELU_TR_NOOP("Der Ordner der Datei ist schreibgeschützt.");
    case LogProblem::DiskFull:
      return VELU_TR_NOOP("Der Datenträger ist voll.");
    case LogProblem::Newer:
      return VELU_TR_NOOP("Die Datei stammt von einer neueren Version des Programms.");
    // Named instead of a default, so that a compiler which checks enum switches can report a new
    // enumerator without a case.
    case LogProblem::None:
    case LogProblem::Other:
      break;
  }
  // Without this branch an empty detail would leave a bare "()" in the sentence.
  if (detail.empty()) return VELU_TR_NOOP("Die Datei lässt sich nicht lesen oder schreiben.");
  return Compose(VELU_TR_NOOP("Die Datei lässt sich nicht lesen oder schreiben (%1)."), {detail});
}

// reading changes the result for Locked and for the fallback below the switch; the other causes
// give the same advice either way.
std::string WayOut(LogProblem problem, bool reading) {
  switch (problem) {
    case LogProblem::Damaged:
      return Compose(
          VELU_TR_NOOP("%1 Für ein neues Protokoll benennen Sie sie um oder verschieben sie%2"),
          {kKept, kSwitchOn});
    case LogProblem::Locked:
      return reading ? VELU_TR_NOOP(
                           "Schließen Sie das andere Programm und öffnen Sie die "
                           "Statistik noch einmal.")
                     : Compose(VELU_TR_NOOP("Schließen Sie das andere Programm%1"), {kSwitchOn});
    case LogProblem::ReadOnlyFile:
      return Compose(VELU_TR_NOOP("%1 Erlauben Sie das Schreiben der Datei%2"), {kKept, kSwitchOn});
    case LogProblem::ReadOnlyFolder:
      return Compose(VELU_TR_NOOP("Erlauben Sie das Schreiben im Ordner%1"), {kSwitchOn});
    case LogProblem::DiskFull:
      return Compose(VELU_TR_NOOP("Schaffen Sie Platz auf dem Datenträger%1"), {kSwitchOn});
    // Switching the log on again is not suggested here, in either mode.
    case LogProblem::Newer:
      return Compose(VELU_TR_NOOP("%1 Die neuere Version führt es weiter."), {kKept});
    case LogProblem::None:
    case LogProblem::Other:
      break;
  }
  return reading ? kKept : Compose(VELU_TR_NOOP("%1 Prüfen Sie die Datei%2"), {kKept, kSwitchOn});
}

}  // namespace

std::string LogOffMessage(LogProblem problem, const std::string& fileName,
                          const std::string& detail) {
  return Compose(VELU_TR_NOOP("Das Übungsprotokoll %1 wird jetzt nicht geführt. %2 Die Übungen "
                              "gehen ohne Protokoll weiter.\n\n%3"),
                 {Quoted(fileName), Why(problem, detail), WayOut(problem, false)});
}

// For Other with detail "x", the cause ends in "(x)." and the last paragraph is kKept alone.
std::string LogUnreadableMessage(LogProblem problem, const std::string& fileName,
                                 const std::string& detail) {
  return Compose(VELU_TR_NOOP("Das Übungsprotokoll %1 kann nicht gelesen werden. %2\n\n%3"),
                 {Quoted(fileName), Why(problem, detail), WayOut(problem, true)});
}

}  // namespace velu::trainlog
