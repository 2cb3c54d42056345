#include "log/statwindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <optional>
#include <string>

#include "app/display.h"
#include "band/snrtest.h"
#include "log/trainlog.h"
#include "platform/translate.h"

namespace velu {

namespace {

// The hardest characters shown; the others follow in the log.
constexpr int kRatesShown = 15;
// The most steps between the day chart's labels, each a whole number of days.
constexpr int kDaySteps = 8;
// The window's width with the chart of the learner's keying beside the others [px].
constexpr int kWidthWithSending = 1240;
// What the SNR test's curve adds to the window's width.
constexpr int kSnrChartWidth = 400;

// A character as the keyboard shows it: the prosigns by their names, ch as "ch".
QString ChartLabel(const QString& c) {
  if (c.size() != 1 || c[0].unicode() > 0xFF) return c;
  const QString caption = SpecialKeyCaption(static_cast<char>(c[0].unicode()));
  return caption.isEmpty() ? c : caption;
}

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

// Category labels small enough that a character stands beneath each of sixty bars.
void SmallLabels(QAbstractAxis* axis) {
  QFont f = axis->labelsFont();
  f.setPixelSize(11);
  axis->setLabelsFont(f);
  axis->setTruncateLabels(false);
}

void SetChart(QChartView* view, QChart* chart) {
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
  // A chart is a picture: its title names it, its figures are said as text.
  view->setAccessibleName(chart->title());
  view->setToolTip(chart->title());
}

// The figures of the charts as a screen reader reads them.
QString PlaysInWords(const StatData& data) {
  QStringList parts;
  for (const auto& [c, n] : data.Plays) parts << QStringLiteral("%1: %2").arg(c).arg(n);
  return parts.join(QStringLiteral(", "));
}

QString RatesInWords(const StatData& data) {
  QStringList parts;
  for (const trainlog::CharRate& r : data.Rates)
    parts
        << Tr("%1: %2 von %3 falsch").arg(QString::fromStdString(r.Char)).arg(r.Wrong).arg(r.Asked);
  return parts.join(QStringLiteral(", "));
}

QString SendingInWords(const StatData& data) {
  QStringList parts;
  for (const trainlog::SendingDay& d : data.Sending) {
    QString day = Tr("%1: %2 Zeilen, %3 Bpm")
                      .arg(QString::fromStdString(d.Day))
                      .arg(d.Lines)
                      .arg(qRound(d.Bpm()));
    if (d.SpreadPct >= 0) day += Tr(", Streuung %1 %").arg(qRound(d.SpreadPct));
    parts << day;
  }
  return parts.join(QStringLiteral("; "));
}

QString DaysInWords(const StatData& data) {
  QStringList parts;
  for (const trainlog::DayFigures& d : data.Days)
    parts << Tr("%1: %2 Übungen, %3 Bpm, %4 % richtig")
                 .arg(QString::fromStdString(d.Day))
                 .arg(d.Runs)
                 .arg(qRound(d.Speed))
                 .arg(qRound(100 * d.Accuracy()));
  return parts.join(QStringLiteral("; "));
}

QChart* PlaysChart(const StatData& data) {
  QChart* chart = NewChart(Tr("Gespielt: wie oft jedes Zeichen erklang"));
  auto* set = new QBarSet(Tr("Gespielt"));
  QStringList labels;
  int most = 0;
  for (const auto& [c, n] : data.Plays) {
    *set << n;
    // A name of several letters stands as a column, no wider than a character under its bar.
    QString label = ChartLabel(c);
    if (label.size() > 1)
      label = QStringList(label.split(QString(), Qt::SkipEmptyParts)).join(QStringLiteral("<br>"));
    labels << label;
    most = std::max(most, n);
  }
  auto* series = new QBarSeries;
  series->append(set);
  chart->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(labels);
  SmallLabels(x);
  auto* y = new QValueAxis;
  y->setRange(0, std::max(most, 4));
  y->applyNiceNumbers();
  y->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  return chart;
}

QChart* RatesChart(const StatData& data) {
  QChart* chart = NewChart(Tr("Fehlerquote je Zeichen (die schwersten zuerst)"));
  auto* set = new QBarSet(Tr("Fehler in %"));
  QStringList labels;
  const int shown = std::min<int>(kRatesShown, static_cast<int>(data.Rates.size()));
  const double hardest = shown > 0 ? 100.0 * data.Rates[0].Rate() : 0.0;
  // The hardest on top: a horizontal bar chart draws its first category at the bottom.
  for (int i = shown - 1; i >= 0; --i) {
    *set << 100.0 * data.Rates[i].Rate();
    labels << ChartLabel(QString::fromStdString(data.Rates[i].Char));
  }
  auto* series = new QHorizontalBarSeries;
  series->append(set);
  chart->addSeries(series);
  auto* y = new QBarCategoryAxis;
  y->append(labels);
  SmallLabels(y);
  auto* x = new QValueAxis;
  // The scale reaches just past the hardest character, at least to 10 %.
  x->setRange(0, std::clamp(hardest * 1.1, 10.0, 100.0));
  x->applyNiceNumbers();
  x->setLabelFormat(QStringLiteral("%d %%"));
  chart->addAxis(y, Qt::AlignLeft);
  chart->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  series->attachAxis(y);
  return chart;
}

// One day's figures for a chart over the days: the speed, and a share where the day has one.
struct DayValues {
  std::string Day;   // "YYYY-MM-DD"
  double Speed = 0;  // [characters per minute]
  std::optional<double> Pct;
};

// The speed in Bpm on the left and a share in % on the right, each day a point: up to 100 %,
// or just past the highest share when the shares are not bounded.
QChart* OverTheDays(const QString& title, const QString& pctName,
                    const std::vector<DayValues>& values, bool bounded) {
  QChart* chart = NewChart(title);
  chart->legend()->show();
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* speed = new QLineSeries;
  speed->setName(Tr("Tempo (Bpm)"));
  auto* pct = new QLineSeries;
  pct->setName(pctName);
  // A line needs two days; each day's point shows from the first.
  speed->setPointsVisible(true);
  pct->setPointsVisible(true);
  double fastest = 0;
  double highest = 0;
  QDateTime first, last;
  for (const DayValues& d : values) {
    const QDateTime day(QDate::fromString(QString::fromStdString(d.Day), Qt::ISODate),
                        QTime(12, 0));
    if (!day.isValid()) continue;
    if (!first.isValid()) first = day;
    last = day;
    const qreal x = static_cast<qreal>(day.toMSecsSinceEpoch());
    speed->append(x, d.Speed);
    fastest = std::max(fastest, d.Speed);
    if (d.Pct) {
      pct->append(x, *d.Pct);
      highest = std::max(highest, *d.Pct);
    }
  }
  chart->addSeries(speed);
  chart->addSeries(pct);
  auto* x = new QDateTimeAxis;
  x->setFormat(QStringLiteral("d.M."));
  SmallLabels(x);
  if (first.isValid()) {
    // A day to either side, in whole steps of days, so that every tick falls on its own day.
    const int days = static_cast<int>(first.daysTo(last)) + 2;
    const int step = (days + kDaySteps - 1) / kDaySteps;
    const int steps = (days + step - 1) / step;
    x->setRange(first.addDays(-1), first.addDays(steps * step - 1));
    x->setTickCount(steps + 1);
  }
  auto* ySpeed = new QValueAxis;
  ySpeed->setRange(0, std::max(fastest * 1.1, 10.0));
  ySpeed->applyNiceNumbers();
  ySpeed->setLabelFormat(QStringLiteral("%d"));
  ySpeed->setTitleText(QStringLiteral("Bpm"));
  auto* yRight = new QValueAxis;
  if (bounded) {
    yRight->setRange(0, 100);
  } else {
    yRight->setRange(0, std::max(highest * 1.1, 20.0));
    yRight->applyNiceNumbers();
  }
  yRight->setLabelFormat(QStringLiteral("%d %%"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(ySpeed, Qt::AlignLeft);
  chart->addAxis(yRight, Qt::AlignRight);
  speed->attachAxis(x);
  speed->attachAxis(ySpeed);
  pct->attachAxis(x);
  pct->attachAxis(yRight);
  return chart;
}

QChart* DaysChart(const StatData& data) {
  std::vector<DayValues> values;
  for (const trainlog::DayFigures& d : data.Days)
    values.push_back(
        {d.Day, d.Speed, d.Judged > 0 ? std::optional(100.0 * d.Accuracy()) : std::nullopt});
  return OverTheDays(Tr("Tempo und Treffsicherheit über die Tage"), Tr("Richtig (%)"), values,
                     true);
}

// The learner's keying over the days: the speed keyed, and the spread of the marks and the gaps
// inside characters, which falls as the hand grows even.
QChart* SendingChart(const StatData& data) {
  std::vector<DayValues> values;
  for (const trainlog::SendingDay& d : data.Sending)
    values.push_back(
        {d.Day, d.Bpm(), d.SpreadPct >= 0 ? std::optional(d.SpreadPct) : std::nullopt});
  return OverTheDays(Tr("Geben"), Tr("Streuung (%)"), values, false);
}

QChart* SnrChart(const StatData& data) {
  const QDateTime when = QDateTime::fromString(QString::fromStdString(data.Snr.front().Test),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  QChart* chart = NewChart(
      when.isValid() ? Tr("SNR-Test vom %1").arg(when.toString(QStringLiteral("d.M.yyyy HH:mm")))
                     : Tr("SNR-Test"));
  auto* right = new QLineSeries;
  right->setName(Tr("Richtig (%)"));
  right->setPointsVisible(true);
  int low = band::kSnrLastDb, high = band::kSnrFirstDb;
  for (const trainlog::SnrRound& r : data.Snr) {
    right->append(r.SnrDb, r.RightPercent());
    low = std::min(low, r.SnrDb);
    high = std::max(high, r.SnrDb);
  }
  chart->addSeries(right);
  auto* x = new QValueAxis;
  // A dB to either side, the labels on whole even steps.
  x->setRange(low - 1, high + 1);
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  x->setTickInterval(2);
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(Tr("SNR (dB)"));
  auto* y = new QValueAxis;
  y->setRange(0, 100);
  y->setLabelFormat(QStringLiteral("%d %%"));
  y->setTitleText(Tr("Richtig"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  right->attachAxis(x);
  right->attachAxis(y);
  return chart;
}

}  // namespace

void ReadLogData(const trainlog::TrainLog* log, bool Klangbilder, int Language, StatData& data) {
  if (!log) return;
  data.Rates = log->ErrorRates(Klangbilder, Language);
  if (log->Problem() == trainlog::LogProblem::None) data.Days = log->Days();
  if (log->Problem() == trainlog::LogProblem::None) data.Sending = log->SendingDays();
  if (log->Problem() == trainlog::LogProblem::None)
    data.Snr = trainlog::LastSnrTest(log->SnrRounds());
  if (log->Problem() == trainlog::LogProblem::None) return;
  data.Rates.clear();
  data.Days.clear();
  data.Sending.clear();
  data.Snr.clear();
  data.Unreadable = UserText(
      trainlog::LogUnreadableMessage(log->Problem(), trainlog::kLogFileName, log->Error()));
}

TStatistik::TStatistik(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Statistik"));
  setObjectName(QStringLiteral("Statistik"));
  resize(860, 620);
  auto* grid = new QGridLayout(this);
  PlaysView = new QChartView(this);
  RatesView = new QChartView(this);
  DaysView = new QChartView(this);
  SendingView = new QChartView(this);
  SnrView = new QChartView(this);
  for (QChartView* v : {PlaysView, RatesView, DaysView, SendingView, SnrView})
    v->setRenderHint(QPainter::Antialiasing);
  SendingView->hide();
  SnrView->hide();
  EmptyLabel = new QLabel(tr("noch keine Übungen"), this);
  EmptyLabel->setAlignment(Qt::AlignCenter);
  EmptyLabel->setWordWrap(true);
  auto* close = new QPushButton(tr("Schließen"), this);
  close->setToolTip(tr("Die Statistik schließen"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(PlaysView, 0, 0, 1, 4);
  grid->addWidget(RatesView, 1, 0);
  grid->addWidget(DaysView, 1, 1);
  grid->addWidget(SendingView, 1, 2);
  grid->addWidget(SnrView, 1, 3);
  grid->addWidget(EmptyLabel, 1, 0, 1, 2);
  grid->addWidget(close, 2, 0, 1, 4, Qt::AlignRight);
  grid->setRowStretch(0, 2);
  grid->setRowStretch(1, 3);
  PlaysView->setObjectName(QStringLiteral("PlaysView"));
  RatesView->setObjectName(QStringLiteral("RatesView"));
  DaysView->setObjectName(QStringLiteral("DaysView"));
  SendingView->setObjectName(QStringLiteral("SendingView"));
  SnrView->setObjectName(QStringLiteral("SnrView"));
  EmptyLabel->setObjectName(QStringLiteral("EmptyLabel"));
}

void TStatistik::Fill(const StatData& stats) {
  SetChart(PlaysView, PlaysChart(stats));
  const bool empty = stats.Days.empty() || !stats.Unreadable.isEmpty();
  EmptyLabel->setText(stats.Unreadable.isEmpty() ? tr("noch keine Übungen") : stats.Unreadable);
  // The short note stands out; the explanation reads as text.
  QFont f = EmptyLabel->font();
  f.setPixelSize(stats.Unreadable.isEmpty() ? 22 : 15);
  f.setBold(stats.Unreadable.isEmpty());
  EmptyLabel->setFont(f);
  EmptyLabel->setVisible(empty);
  RatesView->setVisible(!empty);
  DaysView->setVisible(!empty);
  SetChart(RatesView, empty ? NewChart(QString()) : RatesChart(stats));
  SetChart(DaysView, empty ? NewChart(QString()) : DaysChart(stats));
  const bool sending = !stats.Sending.empty() && stats.Unreadable.isEmpty();
  SetChart(SendingView, sending ? SendingChart(stats) : NewChart(QString()));
  // The SNR test's curve: the session's test, or the log's latest.
  const bool snr = !stats.Snr.empty();
  SetChart(SnrView, snr ? SnrChart(stats) : NewChart(QString()));
  // The window widens for a further chart once, and stays as the learner leaves it; for the SNR
  // curve no wider than the screen.
  if (sending && SendingView->isHidden() && width() < kWidthWithSending)
    resize(kWidthWithSending, height());
  if (snr && SnrView->isHidden()) {
    const int room = screen() ? screen()->availableGeometry().width() : width() + kSnrChartWidth;
    resize(std::max(width(), std::min(width() + kSnrChartWidth, room)), height());
  }
  SendingView->setVisible(sending);
  SnrView->setVisible(snr);
  // The charts of the row share it alike; without a further one the row is as it always was.
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    for (int column = 0; column < 4; ++column)
      grid->setColumnStretch(column, sending || snr ? 1 : 0);
  PlaysView->setAccessibleDescription(PlaysInWords(stats));
  RatesView->setAccessibleDescription(empty ? QString() : RatesInWords(stats));
  DaysView->setAccessibleDescription(empty ? QString() : DaysInWords(stats));
  SendingView->setAccessibleDescription(sending ? SendingInWords(stats) : QString());
}

}  // namespace velu
