#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sending/handfigures.h"

// What the training log records and reads back, apart from the file that holds it, so that the
// window and the statistics can hold the rows without the database.
namespace velu::trainlog {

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

}  // namespace velu::trainlog
