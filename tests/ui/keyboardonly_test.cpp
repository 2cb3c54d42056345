// The window without a mouse: typed answers in hear-and-click and the click test, the Tab order,
// the Morse keys under the arrow keys, Space and Enter, and the shortcuts of the menu
// "Steuerung".
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>

#include "learner.h"
#include "runs/runform.h"

using namespace velu;
using test::Learner;

namespace {

// Waits until the run asks: the character has sounded and nothing else is due.
bool WaitForAsk(Learner& F) {
  for (int i = 0; i < 100'000; ++i) {
    const RunState& R = F.R();
    if (R.IdleMode) return false;
    if (!F.W().Wave.WavePlaying && !R.ErrorReplay && R.RunStep >= 1 && R.RunStep <= R.RunCount &&
        !F.W().ArbTimer.Enabled())
      return true;
    F.Clock.Advance(1);
  }
  return false;
}

// Types the character on the computer keyboard, as the learner's layout gives it.
void Type(Learner& F, char c) {
  const QString text =
      QString::fromStdString(CodePageToUtf8(std::string(1, c), F.W().LangCodePage()));
  const auto key = static_cast<Qt::Key>(text[0].toUpper().unicode());
  QTest::sendKeyEvent(QTest::Press, &F.W(), key, text, Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, &F.W(), key, text, Qt::NoModifier);
}

// Another character of the run than c.
char OtherThan(Learner& F, char c) {
  const std::string& chars = F.W().S.Course.NewChars;
  return chars[0] == c ? chars[1] : chars[0];
}

// A control as the table names it: its name, or a key's caption.
QString Name(const QWidget* w) {
  if (!w) return QStringLiteral("(none)");
  if (auto* key = qobject_cast<const TMorseButton*>(w))
    return QStringLiteral("key ") +
           (key->text().isEmpty() ? QString::fromLatin1(&key->MZeichen[0], 1) : key->text());
  return w->objectName();
}

void Activate(QWidget& w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class KeyboardOnlyTest : public QObject {
  Q_OBJECT
 private slots:
  // One character typed while the run asks, with the option on or off.
  void typedCharacterInAClickRun_data() {
    QTest::addColumn<int>("ub");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("answered");  // the step went on to the next character
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("played");  // the typed key sounded, as a key does outside a run
    QTest::newRow("hear-and-click, on, right") << 2 << true << true << true << 0 << false;
    QTest::newRow("hear-and-click, on, wrong") << 2 << true << false << false << 1 << false;
    QTest::newRow("hear-and-click, off, right") << 2 << false << true << false << 0 << true;
    QTest::newRow("hear-and-click, off, wrong") << 2 << false << false << false << 0 << true;
    QTest::newRow("click test, on, right") << 3 << true << true << true << 0 << false;
    QTest::newRow("click test, on, wrong") << 3 << true << false << false << 1 << false;
    QTest::newRow("click test, off, right") << 3 << false << true << false << 0 << true;
    QTest::newRow("click test, off, wrong") << 3 << false << false << false << 0 << true;
  }
  void typedCharacterInAClickRun() {
    QFETCH(int, ub);
    QFETCH(bool, option);
    QFETCH(bool, right);
    QFETCH(bool, answered);
    QFETCH(int, errors);
    QFETCH(bool, played);
    Learner F(ub);
    if (option) F.W().Tastatur1->trigger();
    QCOMPARE(F.W().Tastatur1->isChecked(), option);
    F.Start();
    QVERIFY(WaitForAsk(F));
    const int step = F.R().RunStep;
    const char asked = F.AskedChar();
    const std::size_t buffers = F.Wave.WrittenBuffers().size();
    Type(F, right ? asked : OtherThan(F, asked));
    QCOMPARE(F.R().ErrorCount, errors);
    QCOMPARE(F.R().ErrorReplay, errors > 0);
    QCOMPARE(F.Wave.WrittenBuffers().size() > buffers, played);
    if (errors) QCOMPARE(F.R().WrongClicks.size(), std::size_t(1));
    F.Clock.Advance(runs::kAskMs + 50);
    QCOMPARE(F.R().RunStep, answered ? step + 1 : step);
  }

  // A whole run answered on the computer keyboard alone: judged as clicks are, and only the
  // run's own characters sound.
  void aWholeRunTyped_data() {
    QTest::addColumn<int>("ub");
    QTest::addColumn<QSet<int>>("wrongAt");
    QTest::addColumn<QString>("result");
    QTest::newRow("hear-and-click") << 2 << QSet<int>{} << "Ergebnis: Bestanden";
    QTest::newRow("hear-and-click, two wrong")
        << 2 << QSet<int>{2, 5} << "Ergebnis: Nicht bestanden";
    QTest::newRow("click test") << 3 << QSet<int>{} << "Ergebnis: Bestanden";
    QTest::newRow("click test, two wrong") << 3 << QSet<int>{1, 7} << "Ergebnis: Nicht bestanden";
  }
  void aWholeRunTyped() {
    QFETCH(int, ub);
    QFETCH(QSet<int>, wrongAt);
    QFETCH(QString, result);
    Learner F(ub);
    F.W().Tastatur1->trigger();
    F.Start();
    int typed = 0;
    while (typed <= F.R().RunCount && WaitForAsk(F)) {
      const char asked = F.AskedChar();
      Type(F, wrongAt.contains(++typed) ? OtherThan(F, asked) : asked);
    }
    QCOMPARE(typed, F.R().RunCount);
    QVERIFY2(F.Panel(2).startsWith(result), qPrintable(F.Panel(2)));
    QCOMPARE(F.W().WeiterBTN->isEnabled(), wrongAt.isEmpty());
    // Each character asked once, and each one missed three times more.
    QCOMPARE(F.Wave.WrittenBuffers().size(), std::size_t(typed + 3 * wrongAt.size()));
  }

  // Tab from the Start button goes once round the controls that can be used now, in the
  // order of the window's layout: only the panel in front of the large place counts, and of a
  // group of radio buttons the checked one.
  void tabGoesRoundInTheLayoutsOrder_data() {
    QTest::addColumn<int>("ub");
    QTest::addColumn<QStringList>("chain");
    const QStringList top = {"StartBtn",     "TimerCB", "BuchRB", "NormalRB", "SpinButton6",
                             "RadioButton1", "LektSB",  "UbSB",   "UpDown1",  "SpeedSB",
                             "VerRB",        "AbstSB",  "SpNSB"};
    const QStringList bottom = {"TestBtn", "ActCB", "MerkCB"};
    // The big keys of the new characters in front.
    QTest::newRow("hear-and-click")
        << 2 << top + QStringList{"key r", "key d", "key u", "key k"} + bottom;
    // The keyboard in front, its rows from the top left, then the signs beside them.
    QTest::newRow("click test") << 3
                                << top + QStringList{"key e",  "key r", "key t",  "key u", "key i",
                                                     "key o",  "key +", "key a",  "key s", "key d",
                                                     "key k",  "key n", "key m",  "key §", "key $",
                                                     "key \\", "key @", "key IRR"} +
                                       bottom;
    // After the groups of a writing run: the memo in front with its close button; the course's
    // controls are locked until the memo is closed.
    QTest::newRow("the memo after writing")
        << 4 << QStringList{"StartBtn", "TimerCB",      "UpDown1", "SpeedSB", "VerRB",
                            "AbstSB",   "SpeedButton1", "ActCB",   "MerkCB"};
  }
  void tabGoesRoundInTheLayoutsOrder() {
    QFETCH(int, ub);
    QFETCH(QStringList, chain);
    Learner F(ub);
    Activate(F.W());
    if (ub == 4) {
      F.Start();
      for (int i = 0; i < 100'000 && F.W().StartBtn->text() != QStringLiteral("Prüfen"); ++i)
        F.Clock.Advance(10);
    }
    F.W().StartBtn->setFocus();
    QStringList seen;
    for (int i = 0; i < 100 && (seen.isEmpty() || QApplication::focusWidget() != F.W().StartBtn);
         ++i) {
      seen << Name(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(seen, chain);
    // Shift+Tab goes the same way back.
    QStringList back;
    for (int i = 0; i < seen.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      back.prepend(Name(QApplication::focusWidget()));
    }
    QCOMPARE(back, seen);
  }

  // The arrow keys go from key to key in the keyboard's rows, over the keys not offered.
  void arrowKeysGoAlongTheRows_data() {
    QTest::addColumn<char>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<char>("to");
    QTest::newRow("right") << 'e' << int(Qt::Key_Right) << 'r';
    QTest::newRow("left") << 'r' << int(Qt::Key_Left) << 'e';
    QTest::newRow("left at the row's start") << 'e' << int(Qt::Key_Left) << 'e';
    QTest::newRow("down, the nearest below") << 'e' << int(Qt::Key_Down) << 'd';
    QTest::newRow("up") << 'd' << int(Qt::Key_Up) << 'e';
    QTest::newRow("down, further along") << 'u' << int(Qt::Key_Down) << 'k';
    QTest::newRow("down to the last row") << 'k' << int(Qt::Key_Down) << 'm';
  }
  void arrowKeysGoAlongTheRows() {
    QFETCH(char, from);
    QFETCH(int, arrow);
    QFETCH(char, to);
    Learner F(3);
    Activate(F.W());
    F.KeyOf(from)->setFocus();
    QTest::keyClick(F.KeyOf(from), static_cast<Qt::Key>(arrow));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.KeyOf(to)));
  }

  // Space and Enter press the key in focus; the focus stays with it while its panel is locked
  // for the sound.
  void spaceAndEnterPressTheKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }
  void spaceAndEnterPressTheKey() {
    QFETCH(int, key);
    Learner F(3);
    Activate(F.W());
    TMorseButton* d = F.KeyOf('d');
    d->setFocus();
    QTest::keyClick(d, static_cast<Qt::Key>(key));
    QCOMPARE(F.Wave.WrittenBuffers().size(), std::size_t(1));
    QVERIFY(!F.W().BPanel->isEnabled());
    F.Clock.Advance(2000);
    QVERIFY(F.W().BPanel->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d));
    QTest::keyClick(d, static_cast<Qt::Key>(key));
    QCOMPARE(F.Wave.WrittenBuffers().size(), std::size_t(2));
  }

  // Each shortcut of the menu "Steuerung" gives the click of its button or arrow, and only
  // where the click could be given.
  void shortcutsClickTheirButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("running");       // pressed during a run
    QTest::addColumn<QStringList>("after");  // Start, Test, lesson, exercise, speed, option
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << false
                        << QStringList{"Stop", "Test", "3", "3", "60", "off"};
    QTest::newRow("F5 again") << int(Qt::Key_F5) << 0 << true
                              << QStringList{"Start", "Test", "3", "3", "60", "off"};
    QTest::newRow("F6, Weiter not open")
        << int(Qt::Key_F6) << 0 << false << QStringList{"Start", "Test", "3", "3", "60", "off"};
    QTest::newRow("F7") << int(Qt::Key_F7) << 0 << false
                        << QStringList{"Start", "Stop", "3", "3", "60", "off"};
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << false
                                 << QStringList{"Start", "Test", "2", "3", "60", "off"};
    QTest::newRow("Ctrl+PgDown in a run") << int(Qt::Key_PageDown) << ctrl << true
                                          << QStringList{"Stop", "Test", "3", "3", "60", "off"};
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << false
                               << QStringList{"Start", "Test", "3", "3", "60", "off"};
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << false
                               << QStringList{"Start", "Test", "3", "2", "60", "off"};
    QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << ctrl << false
                               << QStringList{"Start", "Test", "3", "3", "65", "off"};
    QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << ctrl << false
                                << QStringList{"Start", "Test", "3", "3", "55", "off"};
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << false
                            << QStringList{"Start", "Test", "3", "3", "60", "on"};
  }
  void shortcutsClickTheirButtons() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, running);
    QFETCH(QStringList, after);
    Learner F(3);
    Activate(F.W());
    if (running) F.Start();
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));
    TAForm& w = F.W();
    QCOMPARE((QStringList{w.StartBtn->text(), w.TestBtn->text(), w.LektLabel->text(),
                          w.UBLabel->text(), w.SPLabel->text().remove('<').remove('>'),
                          w.Tastatur1->isChecked() ? "on" : "off"}),
             after);
    // The menu names every shortcut.
    for (QAction* a : w.SteuerungMenu->actions())
      if (!a->isSeparator()) QVERIFY2(!a->shortcut().isEmpty(), qPrintable(a->text()));
  }

  // F10 opens the menu bar at its first menu.
  void f10OpensTheMenuBar() {
    Learner F(3);
    Activate(F.W());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QCOMPARE(F.W().menuBar()->activeAction(), F.W().MenuMenu->menuAction());
    QVERIFY(F.W().MenuMenu->isVisible());
    QTest::keyClick(F.W().MenuMenu, Qt::Key_Escape);
  }

  // The menu "Steuerung" greys the commands that a click could not give now; their shortcuts
  // stay, and do nothing while the click could not be given.
  void theMenuGreysWhatCannotBeClicked() {
    Learner F(3);
    QMenu* menu = F.W().SteuerungMenu;
    emit menu->aboutToShow();
    QStringList greyed;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && !a->isEnabled()) greyed << a->text();
    // Weiter is not open, and the memo's close button lies behind the keyboard.
    QCOMPARE(greyed, (QStringList{"Weiter", "Textfeld schließen"}));
    emit menu->aboutToHide();
    for (QAction* a : menu->actions()) QVERIFY(a->isEnabled());
  }

  // The option is kept with the log's settings, as the other choices of the menu "Übung".
  void theOptionIsKeptWithTheLog() {
    {
      Learner F(2, 3, [](const test::TempDir& dir) {
        trainlog::TrainLog log(dir.Path() / test::kLogFileName, 0);
        QVERIFY(log.Open());
        log.SetSetting("log", "1");
      });
      QVERIFY(!F.W().Tastatur1->isChecked());
      F.W().Tastatur1->trigger();
      trainlog::TrainLog log(F.Dir.Path() / test::kLogFileName, 0);
      QVERIFY(log.Open());
      QCOMPARE(log.Setting("keyboard-answers"), std::optional<std::string>("1"));
    }
    Learner again(2, 3, [](const test::TempDir& dir) {
      trainlog::TrainLog log(dir.Path() / test::kLogFileName, 0);
      QVERIFY(log.Open());
      log.SetSetting("log", "1");
      log.SetSetting("keyboard-answers", "1");
    });
    QVERIFY(again.W().Tastatur1->isChecked());
  }
};

QTEST_MAIN(KeyboardOnlyTest)
#include "keyboardonly_test.moc"
