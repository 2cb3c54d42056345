// The SNR test as a learner uses it on the real window and the virtual clock, over the shipped
// data: the rounds with their noise in place of the learner's conditions, their scores in the
// log and the curve in the statistics window.
#include "band/snrtest.h"

#include <QAction>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QXYSeries>
#include <QtTest>
#include <optional>
#include <vector>

#include "app/controls.h"
#include "band/live.h"
#include "learner.h"
#include "log/statwindow.h"
#include "log/trainlog.h"

using namespace velu;
using test::Learner;

namespace {

// The learner's own choice, which no round may hear.
void ChooseOwnConditions(TAForm& f) {
  f.S.Band.Set.Qrm = true;
  f.S.Band.Set.Qsb = true;
  f.S.Band.Set.Noise = true;
  f.S.Band.Set.SnrDb = 20;
}

// Plays the round under way to the end of its first pass, the copy typed at its start, and
// notes the conditions the runs had meanwhile.
struct Round {
  std::optional<band::Conditions> During;
  std::optional<band::Conditions> Heard;  // what the round's sound was made under
  int WriteTotal = 0;
};

Round PlayRound(Learner& F, const QString& copy) {
  Round r;
  r.During = F.W().S.BandOverride;
  if (F.W().RunBand_) r.Heard = F.W().RunBand_->Set();
  r.WriteTotal = F.W().S.Write.WriteTotal;
  QTest::keyClicks(F.W().CopyEdit, copy);
  const band::SnrTestState& T = F.W().S.Snr;
  const std::size_t done = T.Rounds.size();
  const int db = T.SnrDb;
  for (int i = 0; i < 100'000 && T.Active && T.SnrDb == db && T.Rounds.size() == done; ++i)
    F.Clock.Advance(10);
  return r;
}

std::vector<trainlog::SnrRound> LoggedRounds(Learner& F) {
  trainlog::TrainLog log(F.Dir.Path() / trainlog::kLogFileName, 0);
  return log.Open() ? log.SnrRounds() : std::vector<trainlog::SnrRound>{};
}

QList<QPointF> CurvePoints(const TStatistik* st) {
  auto* line = qobject_cast<QXYSeries*>(st->SnrView->chart()->series().at(0));
  return line ? line->points() : QList<QPointF>{};
}

}  // namespace

class SnrTestTest : public QObject {
  Q_OBJECT
 private slots:
  // Without typed copy the test says so and starts nothing; so at another exercise, and while a
  // run is under way.
  void RefusedWhereItCannotRun() {
    {
      Learner F(4);
      F.W().SnrTest1->trigger();
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      QVERIFY(QString::fromStdString(F.Dialogs.Messages[0]).contains("Mitschreiben am Rechner"));
      QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
      QVERIFY(!F.W().S.Snr.Active);
      QVERIFY(!F.W().S.BandOverride);
      QCOMPARE(F.W().GrLabel->text(), QStringLiteral("10"));
    }
    {
      Learner F(3);
      F.W().Mitschreiben1->trigger();
      F.W().SnrTest1->trigger();
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      QVERIFY(QString::fromStdString(F.Dialogs.Messages[0]).contains("Übung 4"));
      QVERIFY(!F.W().S.Snr.Active);
    }
    {
      Learner F(4);
      F.W().Mitschreiben1->trigger();
      F.Start();
      F.W().SnrTest1->trigger();
      QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
      QVERIFY(!F.W().S.Snr.Active);
      QVERIFY(!F.W().S.BandOverride);
      QCOMPARE(F.W().S.Write.WriteTotal, 50);
    }
  }

  // Three rounds, then the learner stops: each round hears noise alone at its SNR, 25 groups,
  // scored by the copy; the rounds go into the log apart from the runs, the learner's group
  // count and conditions come back, and the statistics window draws the curve.
  void RoundsAreScoredLoggedAndDrawn() {
    Learner F(4);
    ChooseOwnConditions(F.W());
    F.W().Mitschreiben1->trigger();
    F.W().Protokoll1->trigger();
    // Between the rounds, while the question waits, the runs hear the learner's conditions.
    std::vector<bool> overrideWhileAsking;
    F.Dialogs.WhileAsking = [&] {
      overrideWhileAsking.push_back(F.W().S.BandOverride.has_value());
      F.Dialogs.Answer = F.Dialogs.Questions.size() < 3;
    };
    F.W().SnrTest1->trigger();
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("25"));
    std::vector<Round> rounds;
    // All right; the first group wrong; nothing typed.
    for (int i = 0; i < 3 && F.W().S.Snr.Active; ++i) {
      QVERIFY(!F.W().CopyEdit->isHidden());
      QStringList groups = F.Groups();
      if (i == 1) groups[0] = QStringLiteral("xxxxx");
      rounds.push_back(PlayRound(F, i == 2 ? QString() : groups.join(QLatin1Char(' '))));
    }
    QCOMPARE(overrideWhileAsking, std::vector<bool>(3, false));
    QCOMPARE(rounds.size(), std::size_t(3));
    for (std::size_t i = 0; i < rounds.size(); ++i) {
      const int db = band::kSnrFirstDb - static_cast<int>(i);
      QVERIFY(rounds[i].During);
      const band::Conditions& c = *rounds[i].During;
      QVERIFY(c.Noise);
      QCOMPARE(c.SnrDb, double(db));
      QVERIFY(!c.Qrm && !c.Qsb && !c.Qrn && !c.FistSet.On());
      QVERIFY(rounds[i].Heard);
      QVERIFY(rounds[i].Heard->Noise && !rounds[i].Heard->Qrm && !rounds[i].Heard->Qsb);
      QCOMPARE(rounds[i].Heard->SnrDb, double(db));
      QCOMPARE(rounds[i].WriteTotal, 125);
    }
    QCOMPARE(F.Dialogs.Questions.size(), std::size_t(3));
    QVERIFY(QString::fromStdString(F.Dialogs.Questions[0])
                .contains(QStringLiteral("Runde 1 von 15 bei +9 dB: 100 % richtig")));
    QVERIFY(
        QString::fromStdString(F.Dialogs.Questions[1]).contains(QStringLiteral("96 % richtig")));
    QVERIFY(QString::fromStdString(F.Dialogs.Questions[2]).contains(QStringLiteral("0 % richtig")));

    // The test is over: the window at rest with the learner's own settings.
    QVERIFY(!F.W().S.Snr.Active);
    QVERIFY(!F.W().S.BandOverride);
    QCOMPARE(F.W().S.Run.GroupCount, 10);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("10"));
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QVERIFY(F.W().S.Band.Set.Qrm);

    const std::vector<trainlog::SnrRound> logged = LoggedRounds(F);
    QCOMPARE(logged.size(), std::size_t(3));
    const int rights[] = {125, 120, 0};
    for (std::size_t i = 0; i < logged.size(); ++i) {
      QCOMPARE(logged[i].SnrDb, band::kSnrFirstDb - static_cast<int>(i));
      QCOMPARE(logged[i].CharsSent, 125);
      QCOMPARE(logged[i].Copy.Right, rights[i]);
      QCOMPARE(logged[i].Test, logged[0].Test);
      QCOMPARE(logged[i].Lesson, 3);
    }
    QCOMPARE(logged[2].Copy.Missed, 125);
    // No round counts as a run of the course.
    QVERIFY(F.Logged().empty());

    QCOMPARE(F.OtherDialogsShown.size(), std::size_t(1));
    TStatistik* st = F.W().Statistik;
    QVERIFY(st);
    QVERIFY(!st->SnrView->isHidden());
    QCOMPARE(CurvePoints(st), (QList<QPointF>{{9, 100}, {8, 96}, {7, 0}}));
    // The next run is the learner's own again.
    F.Start();
    QCOMPARE(F.W().S.Write.WriteTotal, 50);
    QVERIFY(!F.W().S.BandOverride);
    QVERIFY(F.W().RunBand_);
    QVERIFY(F.W().RunBand_->Set().Qrm);
    QCOMPARE(F.W().RunBand_->Set().SnrDb, 20.0);
  }

  // Stop in a round ends the test: the round counts for nothing, the conditions and the group
  // count are the learner's again, and no curve is shown.
  void StopInARoundAbandonsTheTest() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.W().Protokoll1->trigger();
    F.W().SnrTest1->trigger();
    PlayRound(F, F.Groups().join(QLatin1Char(' ')));
    QVERIFY(F.W().S.Snr.Active);
    QCOMPARE(F.W().S.BandOverride->SnrDb, 8.0);
    F.Clock.Advance(5000);
    F.Click(F.W().StartBtn);
    QVERIFY(!F.W().S.Snr.Active);
    QVERIFY(!F.W().S.BandOverride);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("10"));
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QCOMPARE(LoggedRounds(F).size(), std::size_t(1));
    QVERIFY(F.OtherDialogsShown.empty());
    F.Clock.Advance(1000);
    QVERIFY(!F.W().S.BandOverride);
  }

  // Typed copy switched off in a round: that round still counts, and the test ends after it.
  void TypedCopyOffEndsTheTestAfterTheRound() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.W().SnrTest1->trigger();
    F.W().Mitschreiben1->trigger();
    PlayRound(F, F.Groups().join(QLatin1Char(' ')));
    QVERIFY(!F.W().S.Snr.Active);
    QVERIFY(!F.W().S.BandOverride);
    QCOMPARE(F.Dialogs.Messages.size(), std::size_t(1));
    QCOMPARE(CurvePoints(F.W().Statistik), (QList<QPointF>{{9, 100}}));
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
  }

  // All fifteen rounds, the log not kept: the test ends by itself after -5 dB and the curve
  // shows the session's rounds; no log file is made.
  void TheWholeTestWithoutALog() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.W().SnrTest1->trigger();
    int played = 0;
    for (; played < 20 && F.W().S.Snr.Active; ++played) {
      PlayRound(F, F.Groups().join(QLatin1Char(' ')));
    }
    QCOMPARE(played, band::kSnrRounds);
    QCOMPARE(F.Dialogs.Questions.size(), std::size_t(band::kSnrRounds - 1));
    QVERIFY(!F.LogFile());
    QCOMPARE(F.OtherDialogsShown.size(), std::size_t(1));
    const QList<QPointF> points = CurvePoints(F.W().Statistik);
    QCOMPARE(points.size(), band::kSnrRounds);
    QCOMPARE(points.front(), QPointF(9, 100));
    QCOMPARE(points.back(), QPointF(-5, 100));
  }
};

QTEST_MAIN(SnrTestTest)
#include "snrtest_test.moc"
