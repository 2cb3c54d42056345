// Typed copy, the training log and the statistics window as a learner uses them on the real
// window and the virtual clock, over the shipped data.
#include <QAbstractBarSeries>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextBlock>
#include <QXYSeries>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "app/controls.h"
#include "app/conventions.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "learner.h"
#include "log/statwindow.h"
#include "log/trainlog.h"
#include "store/progress.h"
#include "support/failingwrites.h"

using namespace velu;
using test::Learner;
using trainlog::kLogFileName;

namespace {

QChar Other(QChar c) { return c == QLatin1Char('e') ? QLatin1Char('t') : QLatin1Char('e'); }

// A connection of its own to the log file, as another program would hold it.
struct OtherProgram {
  explicit OtherProgram(const std::string& file) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    db.setDatabaseName(QString::fromStdString(file));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    open = db.open();
  }
  ~OtherProgram() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
  }
  bool Exec(const char* sql) { return open && QSqlQuery(db).exec(QString::fromLatin1(sql)); }
  QSqlDatabase db;
  bool open = false;
};

// The labels of a date axis as drawn: one at each tick, evenly spaced over the range.
QStringList DateLabels(const QDateTimeAxis* axis) {
  QStringList labels;
  const qint64 from = axis->min().toMSecsSinceEpoch(), to = axis->max().toMSecsSinceEpoch();
  const int n = axis->tickCount();
  for (int i = 0; i < n; ++i)
    labels << QDateTime::fromMSecsSinceEpoch(from + (to - from) * i / (n - 1))
                  .toString(axis->format());
  return labels;
}

}  // namespace

class LogWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // With every item unchecked the program keeps no log, shows no copy line and writes no file.
  void OffByDefault() {
    Learner F(4);
    QVERIFY(!F.W().Mitschreiben1->isChecked());
    QVERIFY(!F.W().Protokoll1->isChecked());
    QVERIFY(!F.W().Schwach1->isChecked());
    QVERIFY(!F.W().Schwach1->isEnabled());
    F.Start();
    QVERIFY(F.W().CopyEdit->isHidden());
    F.RunToEnd();
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Prüfen"));
    QVERIFY(F.W().CopyView->isHidden());
    QVERIFY(!F.Panel(2).contains(QStringLiteral("Richtig")));
    QCOMPARE(F.W().GBMemo->geometry(), QRect(1, 1, 476, 199));
    QVERIFY(!F.LogFile());
    QVERIFY(F.Dialogs.Messages.empty());
  }

  // A writing run with typed copy: the keys go into the line and not to the Morse keyboard,
  // the copy is scored after the first pass, the memo coloured, the run and its characters
  // logged; the check pass works over the memo as before.
  void TypedCopyIsScoredShownAndLogged() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.W().Protokoll1->trigger();
    QVERIFY(F.LogFile());
    F.Start();
    QVERIFY(!F.W().CopyEdit->isHidden());
    const QStringList groups = F.Groups();
    QCOMPARE(groups.size(), 10);
    // The first character of the second group typed wrong, the last of the third left out,
    // an extra one after the first group, all in capitals.
    QStringList copy = groups;
    copy[1][0] = Other(copy[1][0]);
    copy[2].chop(1);
    copy[0] += QLatin1Char('x');
    const std::size_t soundsBefore = F.Wave.WrittenBuffers().size();
    QTest::keyClicks(F.W().CopyEdit, copy.join(QLatin1Char(' ')).toUpper());
    QVERIFY(!F.W().S.Play.KeyLatch);
    QCOMPARE(F.Wave.WrittenBuffers().size(), soundsBefore);
    F.RunToEnd();
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Prüfen"));
    QVERIFY(F.W().CopyEdit->isHidden());
    QVERIFY(!F.W().CopyView->isHidden());
    QVERIFY(F.Panel(2).startsWith(QStringLiteral("Tempo: ")));
    // 48 of 50, at the progress frontier
    QVERIFY(F.Panel(2).endsWith(QStringLiteral("Richtig: 96 % (Weiter ab 90 %: erreicht)")));

    // The memo: "ggggg   ggggg   ..." with the second group at 8, the third at 16.
    QCOMPARE(F.MemoColor(0), QColor(0, 128, 0));
    QCOMPARE(F.MemoColor(8), QColor(255, 0, 0));
    QCOMPARE(F.MemoColor(20), QColor(0x90, 0x90, 0x90));
    QCOMPARE(F.MemoColor(21 + 3), QColor(0, 128, 0));
    QVERIFY(F.W().CopyView->text().contains(QStringLiteral("line-through")));

    const std::vector<trainlog::RunRecord> runs = F.Logged();
    QCOMPARE(runs.size(), std::size_t(1));
    const trainlog::RunRecord& r = runs[0];
    QCOMPARE(r.Started, std::string("2026-12-01 18:00:00"));
    QCOMPARE(r.Exercise, 4);
    QCOMPARE(r.Lesson, 3);
    QCOMPARE(r.Speed, 60);
    QCOMPARE(r.CharsSent, 50);
    QVERIFY(r.Copy == (trainlog::CopyTotals{48, 1, 1, 1}));
    QCOMPARE(r.Errors, std::optional<int>(2));
    int asked = 0, wrong = 0;
    for (const trainlog::CharTally& t : r.Chars) asked += t.Asked, wrong += t.Wrong;
    QCOMPARE(asked, 50);
    QCOMPARE(wrong, 2);
    QCOMPARE(r.Confusions.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(r.Confusions[0].Answered), QString(Other(groups[1][0])));

    // The check pass: the same groups, the memo's text as it was, nothing logged again.
    const QString memo = F.W().GBMemo->toPlainText();
    F.Start();
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Stop"));
    F.RunToEnd();
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Prüfen"));
    QCOMPARE(F.W().GBMemo->toPlainText(), memo);
    QCOMPARE(F.Logged().size(), std::size_t(1));

    // Plain-text practice takes the memo back whole, without the copy.
    F.W().Klartext1->trigger();
    QVERIFY(F.W().CopyView->isHidden());
    QCOMPARE(F.W().GBMemo->geometry(), QRect(1, 1, 476, 199));
  }

  // A copy line left empty (the groups copied on paper) is no copy: the run is logged without a
  // score, no character counts as missed, the weighting learns nothing, and Weiter opens as
  // without typed copy.
  void AnEmptyCopyIsNoCopy() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.W().Protokoll1->trigger();
    F.W().Schwach1->trigger();
    F.Start();
    QVERIFY(!F.W().CopyEdit->isHidden());
    QTest::keyClicks(F.W().CopyEdit, QStringLiteral("   "));
    F.RunToEnd();
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Prüfen"));
    QVERIFY(F.W().CopyEdit->isHidden());
    QVERIFY(F.W().CopyView->isHidden());
    QVERIFY(!F.Panel(2).contains(QStringLiteral("Richtig")));
    QCOMPARE(F.W().GBMemo->geometry(), QRect(1, 1, 476, 199));
    const std::vector<trainlog::RunRecord> runs = F.Logged();
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].Exercise, 4);
    QCOMPARE(runs[0].CharsSent, 50);
    QVERIFY(!runs[0].Copy.has_value());
    QVERIFY(!runs[0].Errors.has_value());
    QVERIFY(runs[0].Chars.empty());
    QVERIFY(!F.W().HardWeights().has_value());
    F.Click(F.W().SpeedButton1);
    QVERIFY(F.W().WeiterBTN->isEnabled());
  }

  // The first writing run of a lesson brings the new characters and leaves Weiter closed: the
  // instruction line says that the next run counts. With typed copy that run opens Weiter only
  // from the pass mark on ("Weiter ab 90 % richtig"), and the status says how far the copy was
  // from it. The mark chosen in the menu is kept with the log.
  void WeiterAfterWritingSaysWhyItStaysClosed() {
    Learner F(3);
    F.W().Protokoll1->trigger();
    F.Start();
    F.Answer(0);
    QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
    F.Click(F.W().WeiterBTN);
    QCOMPARE(F.W().S.Course.CurUb, 4);
    QVERIFY(F.R().NewCharIntroPending);
    F.W().Mitschreiben1->trigger();
    QVERIFY(F.W().WeiterAb1->isEnabled());
    CheckWithHandler(F.W().TimerCB, true);
    F.Start();
    QVERIFY(!F.W().TimePanel->isHidden());  // the countdown: the last result is gone
    QCOMPARE(F.Panel(2), QString());
    const auto typeCopy = [&F](int wrong) {
      QStringList copy = F.Groups();
      for (int g = 0; g < wrong; ++g) copy[g][0] = Other(copy[g][0]);
      QTest::keyClicks(F.W().CopyEdit, copy.join(QLatin1Char(' ')));
    };
    typeCopy(0);
    F.RunToEnd();
    QVERIFY(F.Panel(2).endsWith(QStringLiteral("Richtig: 100 %")));
    F.Click(F.W().SpeedButton1);
    QVERIFY(!F.W().WeiterBTN->isEnabled());
    QCOMPARE(F.W().Label8->text(),
             QStringLiteral("Der nächste Schreibdurchgang zählt für Weiter."));

    struct Case {
      int wrong;  // groups with their first character copied wrong
      int mark;   // chosen in the menu; 0: as it is
      const char* status;
      bool weiter;
      const char* hint;  // Label8 after the memo is closed; nullptr: the run's prompt
    };
    const Case cases[] = {
        {6, 0, "Richtig: 88 % (Weiter ab 90 %: 2 % fehlen)", false,
         "Weiter ab 90 % richtig: diesmal waren es 88 %."},
        {3, 95, "Richtig: 94 % (Weiter ab 95 %: 1 % fehlt)", false,
         "Weiter ab 95 % richtig: diesmal waren es 94 %."},
        {5, 90, "Richtig: 90 % (Weiter ab 90 %: erreicht)", true, nullptr},
    };
    for (const Case& c : cases) {
      const QByteArray where = c.status;
      if (c.mark) {
        for (QAction* a : F.W().WeiterAb1->actions())
          if (a->data().toInt() == c.mark) a->trigger();
        QCOMPARE(F.W().WeiterAb1->title(), QStringLiteral("Weiter ab %1 % richtig").arg(c.mark));
      }
      F.Start();
      QVERIFY2(F.W().Label8->text() ==
                   QStringLiteral("Schreiben Sie bitte die gehörten Zeichen nieder!"),
               where);
      typeCopy(c.wrong);
      F.RunToEnd();
      QVERIFY2(F.Panel(2).endsWith(QString::fromUtf8(c.status)), where + " " + F.Panel(2).toUtf8());
      F.Click(F.W().SpeedButton1);
      QVERIFY2(F.W().WeiterBTN->isEnabled() == c.weiter && F.R().UbDone == c.weiter, where);
      QVERIFY2(F.W().Label8->text() ==
                   (c.hint ? QString::fromUtf8(c.hint)
                           : QStringLiteral("Schreiben Sie bitte die gehörten Zeichen nieder!")),
               where + " " + F.W().Label8->text().toUtf8());
    }
    trainlog::TrainLog log(F.Dir.Path() / kLogFileName, 0);
    QVERIFY(log.Open());
    QCOMPARE(log.Setting("pass-mark"), std::optional<std::string>("90"));

    // Another exercise: the hint belongs to the one it was given at.
    F.Start();
    typeCopy(10);
    F.RunToEnd();
    F.Click(F.W().SpeedButton1);
    QVERIFY(F.W().Label8->text().startsWith(QStringLiteral("Weiter ab 90 % richtig")));
    QTest::mouseClick(F.W().UbSB->DownButton, Qt::LeftButton);
    QCOMPARE(F.W().S.Course.CurUb, 3);
    QCOMPARE(F.W().Label8->text(), QStringLiteral("Klicken Sie ein Zeichen an, um es zu hören!"));

    // Without typed copy the mark is out of play.
    F.W().Mitschreiben1->trigger();
    QVERIFY(!F.W().WeiterAb1->isEnabled());
  }

  // The click test counts the errors of its own run: a clean run after a failed one passes and
  // is logged with none. The failed one names what was clicked in place of what.
  void EachClickTestCountsItsOwnErrors() {
    Learner F(3);
    F.W().Protokoll1->trigger();
    F.Start();
    F.Answer({4, 9});
    QCOMPARE(F.Panel(1), QStringLiteral("Fehler: 2"));
    QVERIFY(F.Panel(2).startsWith(QStringLiteral("Ergebnis: Nicht bestanden \u2013 ")));
    QVERIFY(F.Panel(2).contains(QStringLiteral("%1 statt %2")
                                    .arg(QLatin1Char(F.WrongGiven))
                                    .arg(QLatin1Char(F.WrongAsked))));
    QVERIFY(!F.W().WeiterBTN->isEnabled());
    F.Start();
    QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis:"));
    F.Answer(0);
    QCOMPARE(F.Panel(1), QStringLiteral("Fehler: 0"));
    QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
    QVERIFY(F.W().WeiterBTN->isEnabled());
    const std::vector<trainlog::RunRecord> runs = F.Logged();
    QCOMPARE(runs.size(), std::size_t(2));
    QCOMPARE(runs[0].Errors, std::optional<int>(2));
    QCOMPARE(runs[0].Passed, std::optional<bool>(false));
    QCOMPARE(runs[1].Errors, std::optional<int>(0));
    QCOMPARE(runs[1].Passed, std::optional<bool>(true));
  }

  // A change of language leaves no figure of the last run in the status bar.
  void AChangeOfLanguageClearsTheStatus() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.Start();
    QTest::keyClicks(F.W().CopyEdit, F.Groups().join(QLatin1Char(' ')));
    F.RunToEnd();
    QVERIFY(F.Panel(2).contains(QStringLiteral("Richtig: 100 %")));
    F.ChooseLanguage = 0;
    F.W().Sprache1->trigger();
    QCOMPARE(F.W().S.LangMethod, 0);
    QCOMPARE(F.Panel(0), QStringLiteral("Übrig:"));
    QCOMPARE(F.Panel(1), QStringLiteral("Fehler: 0"));
    QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis:"));
  }

  // Stopped runs are not logged; a click run's characters and its confusion are.
  void ClickRunsAreLoggedWithTheirCharacters() {
    Learner F(2);
    F.W().Protokoll1->trigger();
    F.Start();
    F.Clock.Advance(3000);
    F.Click(F.W().StartBtn);  // Stop
    QVERIFY(F.R().IdleMode);
    QCOMPARE(F.Logged().size(), std::size_t(0));

    F.Today = "2026-12-02 09:15:00";
    F.Start();
    F.Answer(3);
    const std::vector<trainlog::RunRecord> runs = F.Logged();
    QCOMPARE(runs.size(), std::size_t(1));
    const trainlog::RunRecord& r = runs[0];
    QCOMPARE(r.Started, std::string("2026-12-02 09:15:00"));
    QCOMPARE(r.Exercise, 2);
    QCOMPARE(r.Errors, std::optional<int>(1));
    QCOMPARE(r.Passed, std::optional<bool>(true));
    QCOMPARE(r.CharsSent, F.R().RunCount);
    int asked = 0;
    for (const trainlog::CharTally& t : r.Chars) {
      asked += t.Asked;
      QCOMPARE(t.Wrong, t.Char == std::string(1, F.WrongAsked) ? 1 : 0);
    }
    QCOMPARE(asked, F.R().RunCount);
    QCOMPARE(r.Confusions.size(), std::size_t(1));
    QCOMPARE(r.Confusions[0].Sent, std::string(1, F.WrongAsked));
    QCOMPARE(r.Confusions[0].Answered, std::string(1, F.WrongGiven));
  }

  // A damaged log at start-up is reported once, with its cause and the way out; every run goes
  // on to its result and the file is left alone.
  void AFailingLogIsReportedOnceAndTheTrainingGoesOn() {
    struct Case {
      const char* Name;
      std::function<void(const test::TempDir&)> Make;
      const char* Says;
      const char* WayOut;
    };
    const Case cases[] = {
        {"garbage",
         [](const test::TempDir& dir) { dir.Write(kLogFileName, std::string(3000, 'z')); },
         "beschädigt", "wieder ein"},
        {"a newer program's",
         [](const test::TempDir& dir) {
           OtherProgram newer(dir.File(kLogFileName));
           QVERIFY(newer.Exec("PRAGMA user_version = 9"));
         },
         "neueren Version", "bleibt, wie sie ist"},
    };
    for (const Case& c : cases) {
      Learner F(3, 3, c.Make);
      const auto before = std::filesystem::file_size(F.Dir.Path() / kLogFileName);
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      const QString said = QString::fromStdString(F.Dialogs.Messages[0]);
      QVERIFY2(said.contains(QStringLiteral("velu-log.sqlite")), c.Name);
      QVERIFY2(said.contains(QString::fromUtf8(c.Says)), c.Name);
      QVERIFY2(said.contains(QString::fromUtf8(c.WayOut)), c.Name);
      // The database's own English text stays out of it.
      QVERIFY2(!said.contains(QStringLiteral("database")), c.Name);
      QVERIFY(!F.W().Protokoll1->isChecked());
      F.Start();
      F.Answer(0);
      QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      QCOMPARE(std::filesystem::file_size(F.Dir.Path() / kLogFileName), before);
    }
  }

  // While another program holds the log longer than the wait, the finished runs are kept and go
  // into the file with the next run; the log stays on and nothing is said.
  void ALogBusyWithAnotherProgramKeepsTheRunsForTheNext() {
    Learner F(3);
    F.W().S.Log.BusyMs = F.W().S.Log.RecordBusyMs = 0;
    F.W().Protokoll1->trigger();
    std::vector<std::string> started;
    {
      OtherProgram other(F.Dir.File(kLogFileName));
      QVERIFY(other.Exec("BEGIN EXCLUSIVE"));
      for (int run = 0; run < 2; ++run) {
        F.Today = "2026-12-01 18:0" + std::to_string(run) + ":00";
        started.push_back(F.Today);
        F.Start();
        F.Answer(0);
        QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
      }
      QVERIFY(F.Dialogs.Messages.empty());
      QVERIFY(F.W().Protokoll1->isChecked());
      other.Exec("ROLLBACK");
    }
    QCOMPARE(F.Logged().size(), std::size_t(0));
    F.Today = "2026-12-01 18:05:00";
    started.push_back(F.Today);
    F.Start();
    F.Answer(0);
    std::vector<std::string> logged;
    for (const trainlog::RunRecord& r : F.Logged()) logged.push_back(r.Started);
    QVERIFY(logged == started);
    QVERIFY(F.Dialogs.Messages.empty());
  }

  // A sending line that finds the log held by another program waits as the runs do, and goes
  // in when the window closes, even with no run waiting beside it.
  void ASendingLineWaitsForABusyLogAndGoesInAtTheClose() {
    Learner F(3);
    F.W().S.Log.BusyMs = F.W().S.Log.RecordBusyMs = 0;
    F.W().Protokoll1->trigger();
    trainlog::SendingLineRow row;
    row.Exercise = "Frei";
    row.Decoded = "cq";
    {
      OtherProgram other(F.Dir.File(kLogFileName));
      QVERIFY(other.Exec("BEGIN EXCLUSIVE"));
      F.W().LogSendingLine(row);
      QVERIFY(F.Dialogs.Messages.empty());
      QVERIFY(F.W().Protokoll1->isChecked());
      other.Exec("ROLLBACK");
    }
    F.W().close();
    trainlog::TrainLog log(F.Dir.Path() / kLogFileName, 0);
    QVERIFY(log.Open());
    QCOMPARE(log.SendingLines().size(), std::size_t(1));
  }

  // A data directory that takes no file (read-only, a full disk) and holds no statistics yet:
  // the failed save is told and the start-up goes on, so the log's settings are in force and
  // the runs are logged.
  void AStartWhereTheSaveFailsKeepsTheLog() {
    std::optional<test::FailingWrites> noFiles;
    Learner F(2, 3, [&noFiles](const test::TempDir& dir) {
      {
        trainlog::TrainLog log(dir.Path() / kLogFileName, 0);
        QVERIFY(log.Open());
        QVERIFY(log.SetSetting("log", "1"));
      }
      noFiles.emplace();
    });
    noFiles.reset();
    QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
    QVERIFY2(F.Dialogs.Messages[0].find("Stat.dat") != std::string::npos,
             F.Dialogs.Messages[0].c_str());
    QVERIFY(!std::filesystem::exists(F.Dir.Path() / "Stat.dat"));
    QVERIFY(F.W().Protokoll1->isChecked());
    F.Start();
    F.Answer(0);
    QCOMPARE(F.Logged().size(), std::size_t(1));
  }

  // The learner's choices come back with the log at the next start.
  void TheChoicesComeBackWithTheLog() {
    Learner F(4, 3, [](const test::TempDir& dir) {
      trainlog::TrainLog log(dir.Path() / kLogFileName, 0);
      QVERIFY(log.Open());
      log.SetSetting("log", "1");
      log.SetSetting("typed-copy", "1");
      log.SetSetting("weighted", "1");
      log.SetSetting("pass-mark", "85");
      trainlog::RunRecord r;
      r.Started = "2026-11-30 10:00:00";
      r.Language = 1;
      r.Exercise = 3;
      r.Chars = {{"m", 10, 8}};
      log.Record(r);
    });
    QVERIFY(F.W().Protokoll1->isChecked());
    QVERIFY(F.W().Mitschreiben1->isChecked());
    QVERIFY(F.W().Schwach1->isChecked());
    QVERIFY(F.W().WeiterAb1->isEnabled());
    QCOMPARE(F.W().WeiterAb1->title(), QStringLiteral("Weiter ab 85 % richtig"));
    QCOMPARE(F.W().S.Log.PassMark, 85);
    for (QAction* a : F.W().WeiterAb1->actions()) QCOMPARE(a->isChecked(), a->data() == 85);
    QVERIFY(F.Dialogs.Messages.empty());
    const auto w = F.W().HardWeights();
    QVERIFY(w.has_value());
    QCOMPARE((*w)['m'], 1.0 + 4 * 0.8);
    QCOMPARE((*w)['e'], 1.0);
    F.W().Schwach1->trigger();
    QVERIFY(!F.W().HardWeights().has_value());
  }

  // The statistics window: "noch keine Übungen" without a log, the charts from a log.
  void StatisticsWindow() {
    Learner F(3);
    F.W().S.Stat.PlayCount[1] = 7;
    F.W().Statistik1->trigger();
    QCOMPARE(F.OtherDialogsShown.size(), std::size_t(1));
    TStatistik* st = F.W().Statistik;
    QVERIFY(st);
    QCOMPARE(st->windowTitle(), QStringLiteral("Statistik"));
    QVERIFY(!st->EmptyLabel->isHidden());
    QCOMPARE(st->EmptyLabel->text(), QStringLiteral("noch keine Übungen"));
    QVERIFY(st->RatesView->isHidden());
    QVERIFY(!F.LogFile());
    auto* plays = qobject_cast<QAbstractBarSeries*>(st->PlaysView->chart()->series().at(0));
    QCOMPARE(plays->barSets().at(0)->count(),
             static_cast<int>(F.W().S.Charset.Chars.CharList.size()));
    QCOMPARE(plays->barSets().at(0)->at(0), 7.0);
    // Under its bar each label has room, the prosigns' names among them.
    st->show();
    QApplication::processEvents();
    auto* names =
        qobject_cast<QBarCategoryAxis*>(st->PlaysView->chart()->axes(Qt::Horizontal).at(0));
    const QFontMetrics fm(names->labelsFont());
    const qreal room = st->PlaysView->chart()->plotArea().width() / names->count();
    QVERIFY(names->categories().contains(QStringLiteral("K<br>A")));
    for (const QString& label : names->categories())
      for (const QString& line : label.split(QStringLiteral("<br>")))
        QVERIFY2(fm.horizontalAdvance(line) <= room, qPrintable(label));
    st->hide();

    // A first day of runs: its point drawn, the axis a label for each day.
    F.W().Protokoll1->trigger();
    for (int run = 0; run < 4; ++run) {
      F.Start();
      F.Answer(0);
    }
    F.W().Statistik1->trigger();
    QVERIFY(st->EmptyLabel->isHidden());
    for (QAbstractSeries* series : st->DaysView->chart()->series()) {
      auto* line = qobject_cast<QXYSeries*>(series);
      QCOMPARE(line->count(), 1);
      QVERIFY(line->pointsVisible());
    }
    const auto* days =
        qobject_cast<QDateTimeAxis*>(st->DaysView->chart()->axes(Qt::Horizontal).at(0));
    QCOMPARE(DateLabels(days), QStringList({"30.11.", "1.12.", "2.12."}));

    F.Today = "2026-12-03 08:00:00";
    F.Start();
    F.Answer(2);
    const char hard = F.WrongAsked;
    F.W().Statistik1->trigger();
    QVERIFY(st->EmptyLabel->isHidden());
    QVERIFY(!st->RatesView->isHidden());
    auto* rates = qobject_cast<QAbstractBarSeries*>(st->RatesView->chart()->series().at(0));
    QBarSet* set = rates->barSets().at(0);
    // The hardest character is drawn on top, the last bar of the horizontal chart.
    trainlog::TrainLog log(F.Dir.Path() / kLogFileName, 0);
    QVERIFY(log.Open());
    const std::vector<trainlog::CharRate> hardest = log.ErrorRates(false, 1);
    QCOMPARE(hardest.at(0).Char, std::string(1, hard));
    QCOMPARE(hardest.at(0).Wrong, 1);
    QCOMPARE(set->at(set->count() - 1), 100.0 * hardest[0].Rate());
    QCOMPARE(st->DaysView->chart()->series().size(), 2);
    auto* speed = qobject_cast<QXYSeries*>(st->DaysView->chart()->series().at(0));
    QCOMPARE(speed->count(), 2);
    QCOMPARE(speed->at(0).y(), 60.0);
    QCOMPARE(
        DateLabels(qobject_cast<QDateTimeAxis*>(st->DaysView->chart()->axes(Qt::Horizontal).at(0))),
        QStringList({"30.11.", "1.12.", "2.12.", "3.12.", "4.12."}));
  }

  // A line of the sending window goes into the log while the log is kept, with the time.
  void SendingLinesAreLoggedWhileTheLogIsKept() {
    Learner F(3);
    trainlog::SendingLineRow row;
    row.Exercise = "Frei";
    row.Decoded = "cq";
    row.Figures.Wpm = 12;
    row.Figures.Marks = 8;
    F.W().LogSendingLine(row);
    QVERIFY(!F.LogFile());
    F.W().Protokoll1->trigger();
    F.W().LogSendingLine(row);
    F.W().Protokoll1->trigger();
    F.W().LogSendingLine(row);
    trainlog::TrainLog log(F.Dir.Path() / kLogFileName, 0);
    QVERIFY(log.Open());
    const std::vector<trainlog::SendingLineRow> lines = log.SendingLines();
    QCOMPARE(lines.size(), std::size_t(1));
    row.Time = F.Today;
    QVERIFY(lines[0] == row);
    QVERIFY(F.Logged().empty());
  }

  // "Geben": the speed and the spread of each day of sending, beside the other charts; a log
  // without sending lines shows the window as before.
  void StatisticsChartOfSending() {
    Learner F(3, 3, [](const test::TempDir& dir) {
      trainlog::TrainLog log(dir.Path() / kLogFileName, 0);
      QVERIFY(log.Open());
      log.SetSetting("log", "1");
      trainlog::SendingLineRow r;
      r.Figures.Marks = 20;
      const auto line = [&](const char* time, double wpm, double dit, double dah) {
        r.Time = time;
        r.Figures.Wpm = wpm;
        r.Figures.DitSpreadPct = dit;
        r.Figures.DahSpreadPct = dah;
        QVERIFY(log.RecordSendingLine(r));
      };
      line("2026-11-28 10:00:00", 10, 20, 10);
      line("2026-11-28 10:05:00", 14, 10, -1);
      line("2026-11-30 09:00:00", 13, -1, -1);
    });
    F.W().Statistik1->trigger();
    TStatistik* st = F.W().Statistik;
    QVERIFY(st);
    // No run yet: the runs' charts make way for the note, the sending chart is there.
    QVERIFY(!st->EmptyLabel->isHidden());
    QVERIFY(!st->SendingView->isHidden());
    QCOMPARE(st->SendingView->chart()->title(), QStringLiteral("Geben"));
    const QList<QAbstractSeries*> series = st->SendingView->chart()->series();
    QCOMPARE(series.size(), 2);
    auto* speed = qobject_cast<QXYSeries*>(series.at(0));
    auto* spread = qobject_cast<QXYSeries*>(series.at(1));
    QCOMPARE(speed->count(), 2);
    QCOMPARE(speed->at(0).y(), 60.0);  // 12 wpm
    QCOMPARE(speed->at(1).y(), 65.0);
    // A day whose lines have no spread has no point of it.
    QCOMPARE(spread->count(), 1);
    QCOMPARE(spread->at(0).y(), 12.5);
    QCOMPARE(spread->at(0).x(), speed->at(0).x());
    QCOMPARE(DateLabels(qobject_cast<QDateTimeAxis*>(
                 st->SendingView->chart()->axes(Qt::Horizontal).at(0))),
             QStringList({"27.11.", "28.11.", "29.11.", "30.11.", "1.12."}));

    Learner without(3);
    without.W().Protokoll1->trigger();
    without.Start();
    without.Answer(0);
    without.W().Statistik1->trigger();
    QVERIFY(!without.W().Statistik->DaysView->isHidden());
    QVERIFY(without.W().Statistik->SendingView->isHidden());
    QCOMPARE(without.W().Statistik->width(), 860);
  }

  // A log that cannot be read is not shown as an empty one: the window says why.
  void StatisticsOfALogThatCannotBeRead() {
    struct Case {
      const char* Name;
      std::function<void(const test::TempDir&)> Make;
      const char* Says;
    };
    const Case cases[] = {
        {"damaged",
         [](const test::TempDir& dir) { dir.Write(kLogFileName, std::string(3000, 'z')); },
         "beschädigt"},
        {"a newer program's",
         [](const test::TempDir& dir) {
           OtherProgram newer(dir.File(kLogFileName));
           QVERIFY(newer.Exec("PRAGMA user_version = 9"));
         },
         "neueren Version"},
    };
    for (const Case& c : cases) {
      Learner F(3, 3, c.Make);
      F.W().Statistik1->trigger();
      TStatistik* st = F.W().Statistik;
      const QString said = st->EmptyLabel->text();
      QVERIFY2(!st->EmptyLabel->isHidden(), c.Name);
      QVERIFY2(said.contains(QStringLiteral("kann nicht gelesen werden")), qPrintable(said));
      QVERIFY2(said.contains(QString::fromUtf8(c.Says)), qPrintable(said));
      QVERIFY(st->RatesView->isHidden());
      QVERIFY(st->DaysView->isHidden());
    }
    // A log kept with runs in it, held by another program while the window opens.
    Learner F(3);
    F.W().S.Log.BusyMs = 0;
    F.W().Protokoll1->trigger();
    F.Start();
    F.Answer(0);
    OtherProgram other(F.Dir.File(kLogFileName));
    QVERIFY(other.Exec("BEGIN EXCLUSIVE"));
    F.W().Statistik1->trigger();
    TStatistik* st = F.W().Statistik;
    QVERIFY(!st->EmptyLabel->isHidden());
    QVERIFY(st->EmptyLabel->text().contains(QStringLiteral("anderes Programm")));
    QVERIFY(!st->EmptyLabel->text().contains(QStringLiteral("noch keine")));
    QVERIFY(st->DaysView->isHidden());
    other.Exec("ROLLBACK");
    F.W().Statistik1->trigger();
    QVERIFY(st->EmptyLabel->isHidden());
    QVERIFY(!st->DaysView->isHidden());
  }
};

QTEST_MAIN(LogWindowTest)
#include "logwindow_test.moc"
