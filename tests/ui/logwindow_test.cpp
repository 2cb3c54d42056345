// Typed copy, the training log and the statistics window as a learner uses them on the real
// window and the virtual clock, over the shipped data.
#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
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
#include "charset/morsebutton.h"
#include "learner.h"
#include "log/statwindow.h"
#include "log/trainlog.h"
#include "platform/codepage.h"
#include "store/progress.h"
#include "support/failingwrites.h"

using namespace velu;
using test::Learner;
using trainlog::kLogFileName;

namespace {

QChar Other(QChar c) { return c == QLatin1Char('e') ? QLatin1Char('t') : QLatin1Char('e'); }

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
    QVERIFY(F.Panel(2).endsWith(QStringLiteral("Richtig: 96 %")));  // 48 of 50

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

  // A damaged log at start-up, or a log another program locks while the learner trains, is
  // reported once; every run goes on to its result and the file is left alone.
  void AFailingLogIsReportedOnceAndTheTrainingGoesOn() {
    struct Case {
      const char* Name;
      std::function<void(const test::TempDir&)> Make;
      const char* Says;
    };
    const Case cases[] = {
        {"garbage",
         [](const test::TempDir& dir) { dir.Write(kLogFileName, std::string(3000, 'z')); },
         "beschädigt"},
        {"a newer program's",
         [](const test::TempDir& dir) {
           {
             QSqlDatabase db =
                 QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
             db.setDatabaseName(QString::fromStdString(dir.File(kLogFileName)));
             QVERIFY(db.open());
             QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 9")));
             db.close();
           }
           QSqlDatabase::removeDatabase(QStringLiteral("newer"));
         },
         "neueren Version"},
    };
    for (const Case& c : cases) {
      Learner F(3, 3, c.Make);
      const auto before = std::filesystem::file_size(F.Dir.Path() / kLogFileName);
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      const QString said = QString::fromStdString(F.Dialogs.Messages[0]);
      QVERIFY2(said.contains(QStringLiteral("velu-log.sqlite")), c.Name);
      QVERIFY2(said.contains(QString::fromUtf8(c.Says)), c.Name);
      QVERIFY(!F.W().Protokoll1->isChecked());
      F.Start();
      F.Answer(0);
      QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      QCOMPARE(std::filesystem::file_size(F.Dir.Path() / kLogFileName), before);
    }
    Learner F(3);
    F.W().S.Log.BusyMs = 0;
    F.W().Protokoll1->trigger();
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(QString::fromStdString((F.Dir.Path() / kLogFileName).string()));
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    for (int run = 0; run < 2; ++run) {
      F.Start();
      F.Answer(0);
      QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
    }
    QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(F.Dialogs.Messages[0]).contains(QStringLiteral("gesperrt")));
    QVERIFY(!F.W().Protokoll1->isChecked());
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(F.Logged().size(), std::size_t(0));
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

    F.W().Protokoll1->trigger();
    F.Start();
    F.Answer(0);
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
  }
};

QTEST_MAIN(LogWindowTest)
#include "logwindow_test.moc"
