#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "log/copymarks.h"
#include "log/logrows.h"
#include "log/tally.h"

namespace velu::trainlog {

class TrainLog;

// The pass marks of typed copy [percent of the characters right]: the exercise counts as
// passed, and Weiter opens, from the mark on.
inline constexpr int kPassMarks[] = {80, 85, 90, 95, 100};
inline constexpr int kDefaultPassMark = 90;

// The window's side of the log: the open file and the run being recorded.
struct LogState {
  // Open while the log is kept and its file works.
  std::unique_ptr<TrainLog> Log;
  // The log failed and was reported; it stays off for the rest of the session.
  bool Failed = false;
  // The local date and time as the log writes it, "YYYY-MM-DD HH:MM:SS".
  std::function<std::string()> Now;
  // How long a read or a setting waits for a lock another program holds on the file [ms].
  int BusyMs = 100;
  // How long the record at a run's end waits for such a lock [ms]; the learner reads the result
  // then, so a longer wait does not hurt.
  int RecordBusyMs = 2000;
  // Finished runs not yet in the file, the oldest first: the file was busy with another
  // program when they ended, and they go in with the next run that is recorded.
  std::vector<RunRecord> Unwritten;
  // The same for the lines of the sending window.
  std::vector<SendingLineRow> UnwrittenLines;
  // The same for the rounds of the SNR test.
  std::vector<SnrRound> UnwrittenSnr;
  bool HasUnwritten() const {
    return !Unwritten.empty() || !UnwrittenLines.empty() || !UnwrittenSnr.empty();
  }
  // A writing run with typed copy opens Weiter from this share of right characters on [%].
  int PassMark = kDefaultPassMark;

  // The run under way since Start; cleared when it ends.
  bool Recording = false;
  std::int64_t StartMs = 0;
  std::string Started;
  RunTally Tally;
  // The last writing run's typed copy, scored at the end of its first pass.
  CopyScore Score;
};

}  // namespace velu::trainlog
