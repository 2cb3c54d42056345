#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/logproblem.h"
#include "sending/hand.h"

class QSqlError;

// The training log: every finished run and what became of each character asked, in a SQLite
// database the learner can keep and query. Characters are stored as UTF-8 text.
namespace velu::trainlog {

inline constexpr char kLogFileName[] = "velu-log.sqlite";
// The schema this program writes; an older one is brought up to it when the log is opened.
inline constexpr int kSchemaVersion = 6;

// How often one character was asked in a run and how often it was not answered right.
struct CharTally {
  std::string Char;
  int Asked = 0;
  int Wrong = 0;
  bool operator==(const CharTally&) const = default;
};

// A character given or typed in the place of another.
struct Confusion {
  std::string Sent;
  std::string Answered;
  int Count = 0;
  bool operator==(const Confusion&) const = default;
};

struct CopyTotals {
  int Right = 0;
  int Wrong = 0;
  int Missed = 0;
  int Extra = 0;
  bool operator==(const CopyTotals&) const = default;
};

struct RunRecord {
  std::string Started;  // local date and time, "YYYY-MM-DD HH:MM:SS"
  bool Klangbilder = false;
  int Language = 0;  // index in the language list
  int Lesson = 1;
  int Exercise = 1;
  int Speed = 60;    // [characters per minute]
  int Ratio = 30;    // [tenths]
  int Spacing = 30;  // [tenths]
  int Norm = 0;
  int CharsSent = 0;
  std::optional<int> Errors;       // none where the run does not judge (presentation, writing)
  std::optional<bool> Passed;      // hear and click, click test
  std::optional<CopyTotals> Copy;  // writing with typed copy
  std::int64_t DurationMs = 0;
  // The band conditions the run was heard under, as band::ConditionsSetting gives them; empty:
  // in clean sound.
  std::string Band;
  std::vector<CharTally> Chars;
  std::vector<Confusion> Confusions;
  bool operator==(const RunRecord&) const = default;
};

// One round of the SNR test: a writing run with typed copy under noise alone. The rounds are
// kept apart from the runs, so that copy under noise counts in no character's error rate and no
// day's accuracy.
struct SnrRound {
  std::string Test;     // when the test began, "YYYY-MM-DD HH:MM:SS": the test's rounds share it
  std::string Started;  // when the round began
  bool Klangbilder = false;
  int Language = 0;
  int Lesson = 1;
  int Speed = 60;  // [characters per minute]
  int Ratio = 30;
  int Spacing = 30;
  int Norm = 0;
  int SnrDb = 0;
  int CharsSent = 0;
  CopyTotals Copy;
  std::int64_t DurationMs = 0;
  // The share of the sent characters copied right [percent]; 0 when nothing was sent.
  double RightPercent() const { return CharsSent > 0 ? 100.0 * Copy.Right / CharsSent : 0.0; }
  bool operator==(const SnrRound&) const = default;
};

// The rounds of the latest test among rounds in the order recorded.
std::vector<SnrRound> LastSnrTest(const std::vector<SnrRound>& rounds);

// A character's tallies over all runs of the log.
struct CharRate {
  std::string Char;
  int Asked = 0;
  int Wrong = 0;
  double Rate() const { return Asked > 0 ? static_cast<double>(Wrong) / Asked : 0.0; }
};

// One day of training.
struct DayFigures {
  std::string Day;  // "YYYY-MM-DD"
  int Runs = 0;
  double Speed = 0;  // mean speed setting of the day's runs [characters per minute]
  int Judged = 0;    // characters of the runs that judge the answers
  int Right = 0;     // of those, answered right
  double Accuracy() const { return Judged > 0 ? static_cast<double>(Right) / Judged : 0.0; }
};

// One line keyed in the sending window, with the figures of the hand that keyed it.
struct SendingLineRow {
  std::string Time;      // local date and time the line ended, "YYYY-MM-DD HH:MM:SS"
  std::string Exercise;  // the exercise's name as the window shows it
  std::string Target;    // what was to be sent, UTF-8; empty in free sending
  std::string Decoded;   // what the decoder read, UTF-8
  sending::HandFigures Figures;
  bool operator==(const SendingLineRow&) const = default;
};

// One day of sending: the means of its lines' figures, each over the lines that have it.
struct SendingDay {
  std::string Day;  // "YYYY-MM-DD"
  int Lines = 0;
  double Wpm = 0;  // [words per minute by "PARIS"]
  // The mean of the spreads of dits, dahs and gaps inside characters, the hand's evenness [% of
  // the ideal]; -1 where no line of the day has one.
  double SpreadPct = -1;
  double Bpm() const { return 5 * Wpm; }
  bool operator==(const SendingDay&) const = default;
};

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
