#include "log/logproblem.h"

namespace velu::trainlog {

namespace {

const char kSwitchOn[] =
    " und schalten Sie das Protokoll im Menü \xE2\x80\x9E"
    "Übung\xE2\x80\x9C wieder ein.";
const char kKept[] = "Die Datei bleibt, wie sie ist.";

std::string Quoted(const std::string& name) { return "\xE2\x80\x9E" + name + "\xE2\x80\x9C"; }

std::string Why(LogProblem problem, const std::string& detail) {
  switch (problem) {
    case LogProblem::Damaged:
      return "Die Datei ist beschädigt oder keine Protokolldatei.";
    case LogProblem::Locked:
      return "Ein anderes Programm schreibt gerade in die Datei und hält sie noch offen.";
    case LogProblem::ReadOnlyFile:
      return "Die Datei ist schreibgeschützt.";
    case LogProblem::ReadOnlyFolder:
      return "Der Ordner der Datei ist schreibgeschützt.";
    case LogProblem::DiskFull:
      return "Der Datenträger ist voll.";
    case LogProblem::Newer:
      return "Die Datei stammt von einer neueren Version des Programms.";
    case LogProblem::None:
    case LogProblem::Other:
      break;
  }
  return "Die Datei lässt sich nicht lesen oder schreiben" +
         (detail.empty() ? std::string(".") : " (" + detail + ").");
}

std::string WayOut(LogProblem problem, bool reading) {
  switch (problem) {
    case LogProblem::Damaged:
      return std::string(kKept) +
             " Für ein neues Protokoll benennen Sie sie um oder verschieben sie" + kSwitchOn;
    case LogProblem::Locked:
      return reading ? "Schließen Sie das andere Programm und öffnen Sie die Statistik noch "
                       "einmal."
                     : std::string("Schließen Sie das andere Programm") + kSwitchOn;
    case LogProblem::ReadOnlyFile:
      return std::string(kKept) + " Erlauben Sie das Schreiben der Datei" + kSwitchOn;
    case LogProblem::ReadOnlyFolder:
      return std::string("Erlauben Sie das Schreiben im Ordner") + kSwitchOn;
    case LogProblem::DiskFull:
      return std::string("Schaffen Sie Platz auf dem Datenträger") + kSwitchOn;
    case LogProblem::Newer:
      return std::string(kKept) + " Die neuere Version führt es weiter.";
    case LogProblem::None:
    case LogProblem::Other:
      break;
  }
  return reading ? kKept : std::string(kKept) + " Prüfen Sie die Datei" + kSwitchOn;
}

}  // namespace

std::string LogOffMessage(LogProblem problem, const std::string& fileName,
                          const std::string& detail) {
  return "Das Übungsprotokoll " + Quoted(fileName) + " wird jetzt nicht geführt. " +
         Why(problem, detail) + " Die Übungen gehen ohne Protokoll weiter.\n\n" +
         WayOut(problem, false);
}

std::string LogUnreadableMessage(LogProblem problem, const std::string& fileName,
                                 const std::string& detail) {
  return "Das Übungsprotokoll " + Quoted(fileName) + " kann nicht gelesen werden. " +
         Why(problem, detail) + "\n\n" + WayOut(problem, true);
}

}  // namespace velu::trainlog
