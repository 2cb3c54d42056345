// The interface in German, its source language, and in English through the built-in
// translation: menus, the start dialog, the main window's captions and a message box.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/controls.h"
#include "app/uilanguages.h"
#include "messages/uilanguage.h"
#include "messages/usertext.h"
#include "platform/qtdialogs.h"
#include "platform/translate.h"
#include "platform/uitranslation.h"
#include "runs/runlogic.h"
#include "support/formfixture.h"

using velu::test::FormFixture;

namespace {

// The titles come in the order of the menu bar, so the comparison with the expected list checks
// the order too.
QStringList MenuTitles(velu::TAForm& form) {
  QStringList titles;
  for (QAction* a : form.menuBar()->actions()) titles << a->text();
  return titles;
}

// What a message box showed, read while it was open.
struct ShownBox {
  QString Text;
  QStringList Buttons;
};

}  // namespace

// QtTest runs the private slots in the order of their declaration. A slot ending in _data supplies
// the rows for the slot of the same name, which then runs once per row.
class UiLanguageWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void builtInLanguages();
  void windowReadsInTheLanguage_data();
  void windowReadsInTheLanguage();
  void messageBoxReadsInTheLanguage_data();
  void messageBoxReadsInTheLanguage();
  void menuKeepsTheChoice();
  void composedListReadsInTheLanguage();
};

void UiLanguageWindowTest::builtInLanguages() {
  const std::vector<std::string> codes = velu::AvailableUiLanguages();
  QCOMPARE(codes.front(), std::string("de"));
  // Only German has a fixed place, the first; English is searched for, so further languages do not
  // break the test.
  QVERIFY(std::find(codes.begin(), codes.end(), "en") != codes.end());
  QCOMPARE(velu::UiLanguageName("de"), QStringLiteral("Deutsch"));
  QCOMPARE(velu::UiLanguageName("en"), QStringLiteral("English"));
}

// The column names and types must match the QFETCH lines of the test, which fetches the values by
// name.
void UiLanguageWindowTest::windowReadsInTheLanguage_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QStringList>("menus");
  QTest::addColumn<QStringList>("captions");  // Weiter, the status bar's first panel, a label
  QTest::addColumn<QStringList>("startDialog");
  QTest::newRow("de") << "de"
                      << QStringList{"Menü", "Übung", "Methode", "Oberfläche", "Steuerung", "Hilfe"}
                      << QStringList{"Weiter",
                                     "Übrig:", "Klicken Sie ein Zeichen an, um es zu hören!"}
                      << QStringList{" Wählen Sie bitte die Methode aus! ", "Merkwörter",
                                     "Klangbilder", "Hilfe"};
  QTest::newRow("en") << "en"
                      << QStringList{"Menu", "Exercise", "Method", "Interface", "Controls", "Help"}
                      << QStringList{"Next", "Left:", "Click a character to hear it!"}
                      << QStringList{" Please choose the method! ", "Mnemonic words",
                                     "Sound images", "Help"};
}

void UiLanguageWindowTest::windowReadsInTheLanguage() {
  QFETCH(QString, code);
  QFETCH(QStringList, menus);
  QFETCH(QStringList, captions);
  QFETCH(QStringList, startDialog);
  // Installed before the fixture, so that the window's captions are set with the translation in
  // place. As ui is declared first, it is also destroyed after F.
  velu::UiTranslation ui;
  ui.Install(code.toStdString(), velu::UiTranslationFile(code.toStdString()));
  FormFixture F;
  QCOMPARE(MenuTitles(F.Form), menus);
  QCOMPARE((QStringList{F.Form.WeiterBTN->text(), F.Form.AStB->Panels[0]->text(),
                        F.Form.Label8->text()}),
           captions);
  velu::TLangDlg& d = *F.LangDlg;
  QCOMPARE((QStringList{d.Label3->text(), d.MWCb->text(), d.DitCB->text(), d.HelpBtn->text()}),
           startDialog);
}

void UiLanguageWindowTest::messageBoxReadsInTheLanguage_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("buttons");
  QTest::newRow("de") << "de"
                      << "Mit der Methode \"Klangbilder\" beginnen Sie mit Lektion 1."
                      << QStringList{"&Ja", "&Nein"};
  QTest::newRow("en") << "en"
                      << "With the method \"Sound images\" you begin with lesson 1."
                      << QStringList{"&Yes", "&No"};
}

// A composed message of the core: its template and the text put into it are translated, the
// buttons are Qt's own in the same language.
void UiLanguageWindowTest::messageBoxReadsInTheLanguage() {
  QFETCH(QString, code);
  QFETCH(QString, text);
  QFETCH(QStringList, buttons);
  velu::UiTranslation ui;
  ui.Install(code.toStdString(), velu::UiTranslationFile(code.toStdString()));
  // translate returns its source text when no catalogue has it, so an unchanged "&Yes" shows that
  // Qt's German texts are missing and the buttons could not read "&Ja". The English row needs no
  // such check, as Qt's source texts are English.
  if (code == "de" &&
      QCoreApplication::translate("QPlatformTheme", "&Yes") == QStringLiteral("&Yes"))
    QSKIP("Qt's German catalogue (qt6-translations-l10n) is not installed");
  const std::string message =
      velu::Compose(VELU_TR_NOOP("Mit der Methode \"%1\" beginnen Sie mit Lektion 1."),
                    {VELU_TR_NOOP("Klangbilder")});
  // The message stays German in both rows, even with English installed; the translation takes
  // place only when the box shows it.
  QCOMPARE(message, std::string("Mit der Methode \"Klangbilder\" beginnen Sie mit Lektion 1."));
  // Shared with the timer's function, which holds its own reference: the data stays valid even if
  // the test returns early and the function runs later.
  auto shown = std::make_shared<ShownBox>();
  // Must be set before AskYesNo, which blocks until the box is answered; the timer fires in the
  // event loop that runs while the box is open.
  QTimer::singleShot(0, [shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a message box, shown stays empty and the comparisons below fail.
    if (!box) return;
    shown->Text = box->text();
    for (QAbstractButton* b : box->buttons()) shown->Buttons << b->text();
    // Closes the box, so that AskYesNo returns, with false for No.
    box->button(QMessageBox::No)->click();
  });
  velu::QtDialogs dialogs;
  QVERIFY(!dialogs.AskYesNo(VELU_TR_NOOP("Warnung"), message));
  QCOMPARE(shown->Text, text);
  // The order of the buttons depends on the platform's style, so both lists are sorted and only
  // their texts count.
  shown->Buttons.sort();
  buttons.sort();
  QCOMPARE(shown->Buttons, buttons);
}

// The menu's choice is kept in the data directory and counts at the next start, before the
// desktop's language; the command line still overrides it.
void UiLanguageWindowTest::menuKeepsTheChoice() {
  FormFixture F;
  // Marks German as the current language, which the loop over the menu's entries checks. No
  // translation is installed in this test, so the menu is found by its German title.
  F.Form.ShowUiLanguage("de");
  QMenu* menu = nullptr;
  for (QAction* a : F.Form.menuBar()->actions())
    if (a->text() == QStringLiteral("Oberfläche")) menu = a->menu();
  QVERIFY(menu);
  QAction* english = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == QStringLiteral("Deutsch")) QVERIFY(a->isChecked());
    if (a->text() == QStringLiteral("English")) english = a;
  }
  QVERIFY(english);
  // Has the effect of a click: the choice is written to the data directory, and one information
  // message is shown.
  english->trigger();
  QCOMPARE(velu::KeptUiLanguage(F.Data), std::optional<std::string>("en"));
  QCOMPARE(F.Dialogs.Infos.size(), 1u);
  // The last field is LANG, the other three are empty. With a German desktop, "en" below can come
  // only from the kept choice, and "de" after it only from the command line or the desktop.
  const velu::DesktopLocale german{"", "", "", "de_DE.UTF-8"};
  QCOMPARE(velu::ChooseUiLanguage(std::nullopt, velu::KeptUiLanguage(F.Data), german,
                                  velu::AvailableUiLanguages()),
           std::string("en"));
  QCOMPARE(velu::ChooseUiLanguage(std::string("de"), velu::KeptUiLanguage(F.Data), german,
                                  velu::AvailableUiLanguages()),
           std::string("de"));
}

// The status bar's list of wrong clicks is composed of pieces; each reads in the language.
void UiLanguageWindowTest::composedListReadsInTheLanguage() {
  // Each pair holds the right character, then the one clicked. The two equal pairs become one
  // entry with a count of 2, at the place of the first, although another pair stands between them.
  const std::string german = velu::runs::WrongClicksText({{"d", "u"}, {"s", "e"}, {"d", "u"}});
  QCOMPARE(german, std::string("u statt d (2\xC3\x97), e statt s"));
  velu::UiTranslation ui;
  // Installed only after the list was composed: the German text is the key by which UserText finds
  // the pieces to translate.
  ui.Install("en", velu::UiTranslationFile("en"));
  QCOMPARE(velu::UserText(german), QStringLiteral("u instead of d (2\u00D7), e instead of s"));
  // Messages joined one after the other, as the export's summary joins its notes.
  const std::string joined = velu::Joined(
      VELU_TR_NOOP("Der Datenträger ist voll."),
      velu::Compose(VELU_TR_NOOP("\nAusgelassen, weil keine Taste sie gibt: %1"), {"\xC3\xA4"}));
  QCOMPARE(joined,
           std::string("Der Datenträger ist voll.\nAusgelassen, weil keine Taste sie gibt: ä"));
  // The line break belongs to the second template, so it comes through with that template's
  // translation; the "ä" is a value without a translation and is put in unchanged.
  QCOMPARE(velu::UserText(joined),
           QStringLiteral("The disk is full.\nLeft out because no key gives them: \u00E4"));
}

// Supplies main with a QApplication, which the widgets need before they can be created.
QTEST_MAIN(UiLanguageWindowTest)
#include "uilanguage_window_test.moc"
