// A quit signal while a modal dialog waits for its answer: the dialog is cancelled and the
// window closed, so the program ends instead of waiting on the dialog.
#include "platform/quitsignals.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <csignal>
#include <functional>

#include "platform/qtdialogs.h"

using namespace velu;

class QuitSignalsTest : public QObject {
  Q_OBJECT
 private slots:
  // "Sprache" waits for its OK.
  void ADialogWaitingForAnAnswerIsCancelled() {
    QWidget window;
    window.show();
    int quits = 0;
    QuitSignals quit([&] {
      ++quits;
      window.close();
    });
    QDialog dialog(&window);
    QVERIFY(Ended([&] { QCOMPARE(dialog.exec(), int(QDialog::Rejected)); }));
    QCOMPARE(quits, 1);
    QVERIFY(!window.isVisible());
  }

  // "Warnung" asks yes or no: the quit answers no.
  void AQuestionIsAnsweredNo() {
    QWidget window;
    window.show();
    QuitSignals quit([&] { window.close(); });
    QtDialogs dialogs;
    QVERIFY(Ended([&] { QVERIFY(!dialogs.AskYesNo("Warnung", "Wechseln?")); }));
    QVERIFY(!window.isVisible());
  }

 private:
  // Runs waitForAnswer with SIGTERM raised once it waits; false when the wait had to be ended
  // by the test after ten seconds.
  static bool Ended(const std::function<void()>& waitForAnswer) {
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&stuck] {
      stuck = true;
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
    });
    guard.start(10'000);
    waitForAnswer();
    return !stuck;
  }
};

QTEST_MAIN(QuitSignalsTest)
#include "quitsignals_test.moc"
