// Qt's own dialogs in the interface language: the question of the method warning answers with
// "Ja" and "Nein" where the system has Qt's German catalogue, and in Qt's English without it.
#include "platform/qttranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "platform/qtdialogs.h"

namespace {

struct Asked {
  QStringList Buttons;  // as the learner reads them, without the mnemonic's "&"
  bool Answer = true;
};

// Asks as the program asks and answers with the button of the question that reads like "No".
Asked AskAndAnswerNo() {
  Asked asked;
  QTimer::singleShot(0, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QAbstractButton* b : box->buttons()) asked.Buttons << b->text().remove(QLatin1Char('&'));
    box->button(QMessageBox::No)->click();
  });
  velu::QtDialogs dialogs;
  asked.Answer = dialogs.AskYesNo("Methode", "Wirklich wechseln?");
  return asked;
}

}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT
 private slots:
  void germanQuestionSaysJaNein();
  void withoutCatalogueQtsEnglishStays();
};

void QtTranslationsTest::germanQuestionSaysJaNein() {
  const QString catalogue = velu::QtTranslationsDir() + QStringLiteral("/qtbase_de.qm");
  if (!QFileInfo::exists(catalogue))
    QSKIP(qPrintable(catalogue +
                     QStringLiteral(" is not installed (Debian: qt6-translations-l10n)")));
  const std::unique_ptr<QTranslator> texts = velu::LoadQtTranslations(QLocale(QLocale::German));
  QVERIFY(texts);
  QVERIFY(QCoreApplication::installTranslator(texts.get()));
  const Asked asked = AskAndAnswerNo();
  QCoreApplication::removeTranslator(texts.get());
  QCOMPARE(asked.Buttons.size(), 2);
  QVERIFY2(asked.Buttons.contains(QStringLiteral("Ja")), qPrintable(asked.Buttons.join(' ')));
  QVERIFY2(asked.Buttons.contains(QStringLiteral("Nein")), qPrintable(asked.Buttons.join(' ')));
  QVERIFY(!asked.Answer);
}

void QtTranslationsTest::withoutCatalogueQtsEnglishStays() {
  QTemporaryDir empty;
  QVERIFY(!velu::LoadQtTranslations(QLocale(QLocale::German), empty.path()));
  const Asked asked = AskAndAnswerNo();
  QCOMPARE(asked.Buttons.size(), 2);
  QVERIFY(asked.Buttons.contains(QStringLiteral("Yes")));
  QVERIFY(asked.Buttons.contains(QStringLiteral("No")));
  QVERIFY(!asked.Answer);
}

QTEST_MAIN(QtTranslationsTest)
#include "qttranslations_test.moc"
