// What a screen reader learns from the window on the offscreen platform: the Morse key as a
// button with its character, its word or pattern and its states, the values named by their
// captions, and the scored copy marked in the text, not by colour alone.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolTip>
#include <QtTest>

#include "app/controls.h"
#include "app/conventions.h"
#include "charset/keyaccess.h"
#include "charset/morsebutton.h"
#include "learner.h"
#include "log/statwindow.h"

using namespace velu;
using test::Learner;

namespace {

enum class KeySetup { Offered, Locked, Selected, Held };
enum class CopyFault { None, Wrong, Missed, Extra };

QAccessibleInterface* Accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QChar Other(QChar c) { return c == QLatin1Char('e') ? QLatin1Char('t') : QLatin1Char('e'); }

// The underline of the memo's character at pos (0-based), NoUnderline when it has none.
QTextCharFormat::UnderlineStyle MemoUnderline(const QPlainTextEdit* memo, int pos) {
  QTextCursor c(memo->document());
  c.setPosition(pos + 1);
  return c.charFormat().underlineStyle();
}

}  // namespace

Q_DECLARE_METATYPE(KeySetup)
Q_DECLARE_METATYPE(CopyFault)

class AccessTest : public QObject {
  Q_OBJECT
 private slots:
  // Each key is named by its character, then its mnemonic word, or its pattern in words where
  // the key has no word; a picture key by its prosign's notation. A big key of the new
  // characters (bigKey > 0, in exercise 1) is named as the keyboard's keys are.
  void KeyIsNamedByCharacterAndWord_data() {
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("bigKey");
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter with its word") << 4 << 0 << int('a') << QStringLiteral("a, Ach-so");
    QTest::newRow("two letters on one key")
        << 4 << 0 << int('#') << QStringLiteral("ch, Koch-topf-voll-Kohl");
    QTest::newRow("sign without a word")
        << 4 << 0 << int('/') << QStringLiteral("/, lang kurz kurz lang kurz");
    QTest::newRow("prosign shown as a picture") << 4 << 0 << int(static_cast<unsigned char>('\xA7'))
                                                << QStringLiteral("<KA>, lang kurz lang kurz lang");
    QTest::newRow("big key of a new character") << 1 << 1 << 0 << QStringLiteral("i, I-gel");
  }
  void KeyIsNamedByCharacterAndWord() {
    QFETCH(int, exercise);
    QFETCH(int, bigKey);
    QFETCH(int, character);
    QFETCH(QString, name);
    Learner F(exercise, bigKey ? 2 : 3);
    TMorseButton* key =
        bigKey ? F.W().S.Keys.NewCharButtons[bigKey] : F.KeyOf(static_cast<char>(character));
    QVERIFY(key);
    QAccessibleInterface* a = Accessible(key);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Morsetaste"));
    QCOMPARE(KeyToolTip(*key), name);
  }

  // The key's states as the screen reader hears them: enabled while offered, disabled while
  // locked, selected while it shows the yellow of x2, pressed while held on the keyboard.
  void KeyStatesFollowTheKey_data() {
    QTest::addColumn<KeySetup>("setup");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("offered") << KeySetup::Offered << false << false << false;
    QTest::newRow("locked") << KeySetup::Locked << true << false << false;
    QTest::newRow("selected for x2") << KeySetup::Selected << false << true << false;
    QTest::newRow("held on the keyboard") << KeySetup::Held << false << false << true;
  }
  void KeyStatesFollowTheKey() {
    QFETCH(KeySetup, setup);
    QFETCH(bool, disabled);
    QFETCH(bool, selected);
    QFETCH(bool, pressed);
    Learner F(4);
    TMorseButton* key = F.KeyOf('a');
    switch (setup) {
      case KeySetup::Offered:
        break;
      case KeySetup::Locked:
        key->SetEnabled(false);
        break;
      case KeySetup::Selected:
        CheckWithHandler(F.W().x2RB, true);
        F.Click(key);
        F.Clock.Advance(3000);
        break;
      case KeySetup::Held:
        key->SetFlat(true);
        break;
    }
    const QAccessible::State s = Accessible(key)->state();
    QCOMPARE(bool(s.disabled), disabled);
    QCOMPARE(bool(s.selected), selected);
    QCOMPARE(bool(s.pressed), pressed);
    QCOMPARE(KeyToolTip(*key).endsWith(QStringLiteral("(ausgewählt)")), selected);
    // The mouse resting on the key shows the same text.
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), key->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(key, &rest);
    QCOMPARE(QToolTip::text(), KeyToolTip(*key));
    QToolTip::hideText();
  }

  // The press of the screen reader is the learner's click: the key sounds; a locked key
  // offers no press.
  void PressActionClicksTheKey() {
    Learner F(4);
    TMorseButton* key = F.KeyOf('a');
    QAccessibleActionInterface* action = Accessible(key)->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    const std::size_t before = F.Wave.WrittenBuffers().size();
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(F.Wave.WrittenBuffers().size(), before + 1);
    F.Clock.Advance(3000);
    key->SetEnabled(false);
    QVERIFY(!action->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }

  // A value is said with its caption, the arrows beside it by what they do.
  void ValuesAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arrows");
    QTest::newRow("lesson") << "LektLabel"
                            << "Lektion: 3"
                            << "LektSB";
    QTest::newRow("exercise") << "UBLabel"
                              << "Übung: 4"
                              << "UbSB";
    QTest::newRow("speed, spacing x 3.0") << "SPLabel"
                                          << "Tempo: <60>"
                                          << "SpeedSB";
    QTest::newRow("norm") << "SpNLb"
                          << "Norm: Paris"
                          << "SpNSB";
  }
  void ValuesAreNamedByTheirCaptions() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, arrows);
    Learner F(4);
    auto* l = F.W().findChild<QLabel*>(label);
    QVERIFY(l);
    QCOMPARE(Accessible(l)->text(QAccessible::Name), name);
    auto* spin = F.W().findChild<TSpinButton*>(arrows);
    QVERIFY(spin);
    for (QToolButton* arrow : {spin->UpButton, spin->DownButton}) {
      QVERIFY(!Accessible(arrow)->text(QAccessible::Name).isEmpty());
      QCOMPARE(arrow->toolTip(), arrow->accessibleName());
    }
  }

  // The scored copy is marked beyond its colours: in the memo a wrong character is underlined,
  // a missed one underlined with dots; below it wrong characters are underlined, missed ones
  // stand as "_", extras are struck through; and the whole score is said in words.
  void CopyIsMarkedNotByColourAlone_data() {
    QTest::addColumn<CopyFault>("fault");
    QTest::newRow("all right") << CopyFault::None;
    QTest::newRow("wrong character") << CopyFault::Wrong;
    QTest::newRow("missed character") << CopyFault::Missed;
    QTest::newRow("extra character") << CopyFault::Extra;
  }
  void CopyIsMarkedNotByColourAlone() {
    QFETCH(CopyFault, fault);
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.Start();
    const QStringList groups = F.Groups();
    QStringList copy = groups;
    // The memo: "ggggg   ggggg   ..." with the second group at 8, the third at 16.
    int markedAt = 0;
    QString said;
    QString shown;
    switch (fault) {
      case CopyFault::None:
        said = QStringLiteral("Richtig: 50, falsch: 0, fehlt: 0, zu viel: 0.");
        break;
      case CopyFault::Wrong:
        copy[1][0] = Other(copy[1][0]);
        markedAt = 8;
        said = QStringLiteral("Falsch: %1 statt %2.").arg(copy[1][0], groups[1][0]);
        shown = QStringLiteral("text-decoration:underline;");
        break;
      case CopyFault::Missed:
        copy[2].chop(1);
        markedAt = 20;
        said = QStringLiteral("Fehlt: %1.").arg(groups[2].back());
        shown = QStringLiteral(">_<");
        break;
      case CopyFault::Extra:
        copy[0] += QLatin1Char('x');
        said = QStringLiteral("Zu viel: x.");
        shown = QStringLiteral("text-decoration:line-through;");
        break;
    }
    QTest::keyClicks(F.W().CopyEdit, copy.join(QLatin1Char(' ')));
    F.RunToEnd();
    QVERIFY(!F.W().CopyView->isHidden());
    QVERIFY2(F.W().CopyView->accessibleDescription().contains(said),
             qPrintable(F.W().CopyView->accessibleDescription()));
    if (!shown.isEmpty()) QVERIFY(F.W().CopyView->text().contains(shown));
    const QTextCharFormat::UnderlineStyle expected =
        fault == CopyFault::Wrong    ? QTextCharFormat::SingleUnderline
        : fault == CopyFault::Missed ? QTextCharFormat::DotLine
                                     : QTextCharFormat::NoUnderline;
    QCOMPARE(MemoUnderline(F.W().GBMemo, markedAt), expected);
    // The characters copied right keep no mark.
    QCOMPARE(MemoUnderline(F.W().GBMemo, 1), QTextCharFormat::NoUnderline);
  }

  // The charts of the statistics are pictures: each is named by its title and says its figures.
  void ChartsSayTheirFigures() {
    StatData data;
    data.Plays = {{QStringLiteral("e"), 12}, {QStringLiteral("t"), 3}};
    data.Rates = {{"t", 10, 2}};
    data.Days = {{"2026-12-01", 2, 60, 50, 45}};
    data.Sending = {{"2026-12-01", 4, 12, 8}};
    TStatistik window;
    window.Fill(data);
    const struct {
      QChartView* View;
      QString Said;
    } charts[] = {
        {window.PlaysView, QStringLiteral("e: 12, t: 3")},
        {window.RatesView, QStringLiteral("t: 2 von 10 falsch")},
        {window.DaysView, QStringLiteral("2026-12-01: 2 Übungen, 60 Bpm, 90 % richtig")},
        {window.SendingView, QStringLiteral("2026-12-01: 4 Zeilen, 60 Bpm, Streuung 8 %")}};
    for (const auto& c : charts) {
      QVERIFY(!c.View->accessibleName().isEmpty());
      QCOMPARE(c.View->accessibleName(), c.View->chart()->title());
      QCOMPARE(c.View->accessibleDescription(), c.Said);
    }
  }

  // The colour of the speed during a run is also said: the gap was kept.
  void KeptGapIsSaidBesideTheSpeed() {
    Learner F(4);
    F.Start();
    F.Clock.Advance(10000);
    QCOMPARE(F.W().SPLabel->accessibleDescription(), QStringLiteral("Abstand gehalten"));
    QVERIFY(F.W().SPLabel->toolTip().endsWith(QStringLiteral("\nAbstand gehalten")));
    QCOMPARE(Accessible(F.W().SPLabel)->text(QAccessible::Description), F.W().SPLabel->toolTip());
  }
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
