#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

#include "log/logrows.h"

class QChartView;
class QLabel;

namespace velu {

namespace trainlog {
class TrainLog;
}

// What the statistics window shows: the plays of each character of the character table (from
// the statistics file) and, from the log, each character's error rate and the days.
struct StatData {
  std::vector<std::pair<QString, int>> Plays;  // in the table's order
  std::vector<trainlog::CharRate> Rates;       // the hardest first
  std::vector<trainlog::DayFigures> Days;
  std::vector<trainlog::SendingDay> Sending;
  // The rounds of the latest SNR test; none when no test was made.
  std::vector<trainlog::SnrRound> Snr;
  // Why the log cannot be read; empty when it was read or there is none.
  QString Unreadable;
};

// Reads the log's part of the data; nothing when there is no log.
void ReadLogData(const trainlog::TrainLog* log, bool Klangbilder, int Language, StatData& data);

// The window "Statistik": the learner's progress as pictures.
class TStatistik : public QDialog {
  Q_OBJECT
 public:
  explicit TStatistik(QWidget* parent = nullptr);
  // Builds the charts anew from the data.
  void Fill(const StatData& stats);

  QChartView* PlaysView = nullptr;
  QChartView* RatesView = nullptr;
  QChartView* DaysView = nullptr;
  // "Geben": the speed and evenness of the learner's keying; shown once the log holds a line
  // of the sending window.
  QChartView* SendingView = nullptr;
  // The latest SNR test's curve: the share right over the SNR; shown only after a test.
  QChartView* SnrView = nullptr;
  // In place of the log's charts: "noch keine Übungen" while the log holds no run, or why the
  // log cannot be read.
  QLabel* EmptyLabel = nullptr;
};

}  // namespace velu
