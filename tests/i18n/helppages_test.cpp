// The English help pages stand beside the German ones: the same pages, each link leads to a page
// of the English folder, and the start dialog's keyword finds its page.
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "platform/helpwindow.h"

class HelpPagesTest : public QObject {
  Q_OBJECT
 private slots:
  void englishPagesMirrorTheGermanOnes();
};

void HelpPagesTest::englishPagesMirrorTheGermanOnes() {
  velu::HelpWindow german(QStringLiteral(":/help"));
  velu::HelpWindow english(QStringLiteral(":/help/en"));
  const QStringList pages = english.Pages();
  QCOMPARE(pages, german.Pages());
  QCOMPARE(english.PageForKeyword(QStringLiteral("Erster Start")),
           QStringLiteral("erster-start.html"));
  int links = 0;
  for (const QString& page : pages) {
    german.Browser->setSource(german.PageUrl(page));
    english.Browser->setSource(english.PageUrl(page));
    // Its own page, not a copy of the German one.
    QVERIFY2(!english.Browser->documentTitle().isEmpty(), qPrintable(page));
    QVERIFY2(english.Browser->documentTitle() != german.Browser->documentTitle(), qPrintable(page));
    for (QTextBlock b = english.Browser->document()->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QString href = it.fragment().charFormat().anchorHref();
        if (href.isEmpty()) continue;
        const QUrl target = english.Browser->source().resolved(QUrl(href));
        QVERIFY2(target.path().startsWith(QStringLiteral("/help/en/")), qPrintable(page + href));
        QVERIFY2(pages.contains(target.fileName()), qPrintable(page + " -> " + href));
        ++links;
      }
    }
  }
  QVERIFY(links > 40);
}

QTEST_MAIN(HelpPagesTest)
#include "helppages_test.moc"
