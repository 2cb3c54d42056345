#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/logproblem.h"
#include "log/logrows.h"

class QSqlError;

// The training log: every finished run and what became of each character asked, in a SQLite
// database the learner can keep and query. Characters are stored as UTF-8 text.
namespace velu::trainlog {

inline constexpr char kLogFileName[] = "velu-log.sqlite";
// The schema this program writes; an older one is brought up to it when the log is opened.
inline constexpr int kSchemaVersion = 6;

// The rounds of the latest test among rounds in the order recorded.
std::vector<SnrRound> LastSnrTest(const std::vector<SnrRound>& rounds);

// One open log file. Every failure leaves its cause in Problem(), the text of the database in
// Error() and returns false or nothing; nothing is thrown, so a log that fails never stops the
// training.
class TrainLog {
 public:
  // busyMs: how long a write waits for a lock another program holds on the file.
  explicit TrainLog(std::filesystem::path file, int busyMs = 100);
  ~TrainLog();
  TrainLog(const TrainLog&) = delete;
  TrainLog& operator=(const TrainLog&) = delete;

  // Opens the file, creating it with the schema when it is new and upgrading an older schema.
  bool Open();
  // Records one run with its tallies in one transaction: all of it or nothing. busyMs: how long
  // this write waits for another program's lock; the log's own wait when negative.
  bool Record(const RunRecord& run, int busyMs = -1);
  // Records one round of the SNR test; busyMs as for Record.
  bool RecordSnrRound(const SnrRound& round, int busyMs = -1);
  std::vector<SnrRound> SnrRounds() const;
  // The runs in the order recorded, without their tallies' order guaranteed.
  std::vector<RunRecord> Runs() const;
  // Each character's tallies under one method and language, the highest error rate first.
  // Read from totals kept beside the runs, so the cost does not grow with the log.
  std::vector<CharRate> ErrorRates(bool Klangbilder, int Language) const;
  std::vector<DayFigures> Days() const;
  // Records one line of the sending window.
  bool RecordSendingLine(const SendingLineRow& row);
  // The sending lines in the order recorded.
  std::vector<SendingLineRow> SendingLines() const;
  std::vector<SendingDay> SendingDays() const;
  std::optional<std::string> Setting(std::string_view key) const;
  bool SetSetting(std::string_view key, std::string_view value);

  int SchemaVersion() const;
  // The file was written by a newer program: it is left alone.
  bool NewerSchema() const { return newer_; }
  const std::string& Error() const { return error_; }
  // The cause of the last failure; a read of the totals or a record that succeeds clears it.
  LogProblem Problem() const { return problem_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  bool Upgrade(int from);
  // BEGIN IMMEDIATE, waiting busyMs for another program's lock (the log's own wait if negative).
  bool Begin(int busyMs);
  bool Fail(const std::string& what, LogProblem problem = LogProblem::Other) const;
  // Names the cause of a failure the database reported.
  bool Fail(const QSqlError& error) const;
  void Succeeded() const;

  std::filesystem::path file_;
  int busyMs_;
  std::string connection_;
  mutable std::string error_;
  mutable LogProblem problem_ = LogProblem::None;
  bool newer_ = false;
};

}  // namespace velu::trainlog
