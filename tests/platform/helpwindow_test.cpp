// The program's help as the learner uses it: the contents, the pages of the keywords, and links
// that all lead somewhere.
#include "platform/helpwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

using velu::HelpWindow;
using velu::PlaceWithin;

namespace {

// A path in Qt's resources, so the pages are part of the program and their URLs have the scheme
// qrc.
const QString kFolder = QStringLiteral(":/help");

// The last part of the path without the fragment, so a link to an anchor counts as a link to its
// page.
QString PageOf(const QUrl& url) { return url.fileName(); }

struct Anchor {
  QString Href;
  int Position;  // in the document, inside the link's text
};

// The links of the page shown, as the browser sees them, and the anchor names it holds.
QList<Anchor> Links(const QTextDocument& doc) {
  // Anchors without an href are only targets and are left out. A fragment is a stretch of text in
  // one format, so a link with mixed formatting gives several entries. The position is the middle
  // of the fragment, which keeps a click away from the edges of the link.
  QList<Anchor> links;
  for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty())
        links.push_back({f.charFormat().anchorHref(), f.position() + f.length() / 2});
    }
  }
  return links;
}

// A fragment can carry several names, and all of them are valid targets for a link's fragment.
QSet<QString> AnchorNames(const QTextDocument& doc) {
  QSet<QString> names;
  for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
    }
  }
  return names;
}

// Clicks the link's text in the browser, as the learner does.
void ClickLink(QTextBrowser* browser, int position) {
  // The cursor is set and scrolled into view first, because cursorRect depends on the scroll
  // position. Its rectangle is in the coordinates of the viewport, which is therefore the widget
  // to click.
  QTextCursor c(browser->document());
  c.setPosition(position);
  browser->setTextCursor(c);
  browser->ensureCursorVisible();
  const QPoint at = browser->cursorRect(c).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data isn't run by itself
// but supplies the rows for the slot of the same name, so the two must be renamed together.
class HelpWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void contentsOpensTheContentsPage();
  void keywordFindsItsPage_data();
  void keywordFindsItsPage();
  void everyLinkLeadsToAPageAndAnchorThatExist();
  void everyPageIsReachableFromTheContents();
  void clickingALinkFollowsItAndBackReturns();
  void helpAskedFromAModalDialogTakesInput();
  void helpOpensWhollyOnTheScreenOfItsWindow_data();
  void helpOpensWhollyOnTheScreenOfItsWindow();
  void placeWithinMovesAndShrinksIntoTheArea();
};

// Building the window doesn't show it. The contents page has the bare window title, while other
// pages add their own title to it, and as the first page it leaves nothing to go back to.
void HelpWindowTest::contentsOpensTheContentsPage() {
  HelpWindow help(kFolder);
  QVERIFY(!help.isVisible());
  help.ShowContents();
  QVERIFY(help.isVisible());
  QCOMPARE(PageOf(help.Browser->source()), QStringLiteral("index.html"));
  QCOMPARE(help.windowTitle(), QStringLiteral("VELU-Hilfe"));
  QVERIFY(help.Browser->toPlainText().contains(QStringLiteral("Inhalt")));
  QVERIFY(!help.BackBtn->isEnabled());
}

// Each row gives a keyword and the page it must open. A whole keyword wins over a longer one that
// contains it: "Start" has its own page, while "Erster" finds "Erster Start" by its beginning. A
// keyword that isn't found, or an empty one, falls back to the contents.
void HelpWindowTest::keywordFindsItsPage_data() {
  QTest::addColumn<QString>("keyword");
  QTest::addColumn<QString>("page");
  QTest::newRow("the start dialog's keyword") << "Erster Start"
                                              << "erster-start.html";
  QTest::newRow("any case") << "erster start"
                            << "erster-start.html";
  QTest::newRow("the start of a keyword") << "Erster"
                                          << "erster-start.html";
  QTest::newRow("a whole keyword before a longer one") << "Start"
                                                       << "uebungen.html";
  QTest::newRow("a setting") << "Tempo"
                             << "einstellungen.html";
  QTest::newRow("a norm") << "Paris"
                          << "einstellungen.html";
  QTest::newRow("umlaut") << "übungen"
                          << "uebungen.html";
  QTest::newRow("a method") << "Klangbilder"
                            << "methoden.html";
  QTest::newRow("plain text") << "Klartext"
                              << "klartext.html";
  QTest::newRow("a data file") << "Stat.dat"
                               << "dateien.html";
  QTest::newRow("typed copy") << "Mitschreiben am Rechner"
                              << "protokoll.html";
  QTest::newRow("the statistics") << "Statistik"
                                  << "protokoll.html";
  QTest::newRow("the key queue") << "Esc"
                                 << "index.html";
  QTest::newRow("none: the contents") << "Xylophon"
                                      << "index.html";
  QTest::newRow("empty: the contents") << ""
                                       << "index.html";
}

void HelpWindowTest::keywordFindsItsPage() {
  // The names and types must match the columns added in the _data slot. Each row gets a new
  // window, so no page from the row before can pass for the result.
  QFETCH(QString, keyword);
  QFETCH(QString, page);
  HelpWindow help(kFolder);
  help.ShowKeyword(keyword.toStdString());
  QVERIFY(help.isVisible());
  QCOMPARE(PageOf(help.Browser->source()), page);
  // The source alone shows which page was asked for, the title that its text was loaded.
  QVERIFY(!help.Browser->documentTitle().isEmpty());
}

void HelpWindowTest::everyLinkLeadsToAPageAndAnchorThatExist() {
  HelpWindow help(kFolder);
  const QStringList pages = help.Pages();
  // The lower bounds here and at the end keep the test from passing when no pages or links are
  // found at all.
  QVERIFY(pages.size() >= 8);
  int links = 0;
  for (const QString& page : pages) {
    help.Browser->setSource(help.PageUrl(page));
    for (const Anchor& link : Links(*help.Browser->document())) {
      // An href is relative to the page that holds it, so it is resolved against the page now
      // shown.
      const QUrl target = help.Browser->source().resolved(QUrl(link.Href));
      const QString where = page + " -> " + link.Href;
      // A link to anything outside the resources, such as a web address, fails here.
      QVERIFY2(target.scheme() == "qrc", qPrintable(where));
      QVERIFY2(pages.contains(PageOf(target)), qPrintable(where));
      if (target.hasFragment()) {
        // The target is loaded in a second browser. Loading it in help.Browser would change the
        // source against which the page's remaining links are resolved.
        QTextBrowser other;
        other.setSource(help.PageUrl(PageOf(target)));
        QVERIFY2(AnchorNames(*other.document()).contains(target.fragment()), qPrintable(where));
      }
      ++links;
    }
  }
  QVERIFY(links > 40);
}

// Searches breadth first from the contents. A page is marked as reached when it is queued, not
// when it is read, so pages that link to each other are read once and the loop ends.
void HelpWindowTest::everyPageIsReachableFromTheContents() {
  HelpWindow help(kFolder);
  QSet<QString> reached{QStringLiteral("index.html")};
  QStringList todo{QStringLiteral("index.html")};
  while (!todo.isEmpty()) {
    const QString page = todo.takeFirst();
    help.Browser->setSource(help.PageUrl(page));
    QVERIFY2(!help.Browser->documentTitle().isEmpty(), qPrintable(page));
    for (const Anchor& link : Links(*help.Browser->document())) {
      const QString next = PageOf(help.Browser->source().resolved(QUrl(link.Href)));
      if (!reached.contains(next)) {
        reached.insert(next);
        todo << next;
      }
    }
  }
  const QStringList pages = help.Pages();
  // Equality checks both ways: a page that no link reaches fails, and so does a link to a page
  // that isn't in the list.
  QCOMPARE(reached, QSet<QString>(pages.begin(), pages.end()));
}

void HelpWindowTest::clickingALinkFollowsItAndBackReturns() {
  HelpWindow help(kFolder);
  help.ShowContents();
  // The click needs the window laid out and on the screen, or the link's rectangle would not be
  // its final one.
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  const QList<Anchor> links = Links(*help.Browser->document());
  QVERIFY(!links.isEmpty());
  QCOMPARE(links.first().Href, QStringLiteral("erster-start.html"));
  ClickLink(help.Browser, links.first().Position);
  QCOMPARE(PageOf(help.Browser->source()), QStringLiteral("erster-start.html"));
  QCOMPARE(help.windowTitle(), QStringLiteral("VELU-Hilfe – Erster Start"));
  QVERIFY(help.BackBtn->isEnabled());
  QTest::mouseClick(help.BackBtn, Qt::LeftButton);
  QCOMPARE(PageOf(help.Browser->source()), QStringLiteral("index.html"));
  // Forward works only because the step back just before left a page ahead in the history.
  QTest::mouseClick(help.ForwardBtn, Qt::LeftButton);
  QCOMPARE(PageOf(help.Browser->source()), QStringLiteral("erster-start.html"));
  QTest::mouseClick(help.ContentsBtn, Qt::LeftButton);
  QCOMPARE(PageOf(help.Browser->source()), QStringLiteral("index.html"));
}

// The start dialog is modal while the learner reads its help: the help stands over it and
// takes clicks.
void HelpWindowTest::helpAskedFromAModalDialogTakesInput() {
  QDialog start;
  // Application modal blocks input to the program's other windows, except those that belong to the
  // dialog. It is opened with show, as exec would not return until the dialog was answered.
  start.setWindowModality(Qt::ApplicationModal);
  start.show();
  QVERIFY(QTest::qWaitForWindowExposed(&start));
  HelpWindow help(kFolder);
  help.ShowKeyword("Erster Start");
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  // The click goes through the window system, where a window under a modal dialog gets none.
  const QPoint at = help.ContentsBtn->mapTo(&help, help.ContentsBtn->rect().center());
  QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, at);
  QCOMPARE(PageOf(help.Browser->source()), QStringLiteral("index.html"));
  // Having the dialog as its transient parent is what lets the help take input while the dialog is
  // modal.
  QVERIFY(help.windowHandle()->transientParent() == start.windowHandle());
  // The dialog is answered; the help stays open as a window of its own.
  start.accept();
  QVERIFY(help.isVisible());
  QVERIFY(help.windowHandle()->transientParent() == nullptr);
}

// The help opens over the window it was asked from, also when that window stands at the edge of
// the screen.
void HelpWindowTest::helpOpensWhollyOnTheScreenOfItsWindow_data() {
  // The place asked for the main window. (-1, -1) isn't a place but the sign for the centre, and
  // the test slot checks for it.
  QTest::addColumn<QPoint>("mainAt");
  QTest::newRow("bottom right") << QPoint(9999, 9999);
  QTest::newRow("top left") << QPoint(-50, -50);
  QTest::newRow("centre") << QPoint(-1, -1);
}

void HelpWindowTest::helpOpensWhollyOnTheScreenOfItsWindow() {
  QFETCH(QPoint, mainAt);
  QWidget main;
  main.resize(300, 200);
  const QRect area = main.screen()->availableGeometry();
  // Half of 300 by 200 is taken off to centre the window. The other places go through PlaceWithin,
  // which pulls (9999, 9999) back until the window fits into the bottom right corner.
  main.move(mainAt == QPoint(-1, -1) ? area.center() - QPoint(150, 100)
                                     : PlaceWithin(QRect(mainAt, main.size()), area).topLeft());
  main.show();
  // ShowContents isn't told which window asks for it, so the main window has to be the active one
  // before the call.
  QApplication::setActiveWindow(&main);
  QVERIFY(QTest::qWaitForWindowActive(&main));
  HelpWindow help(kFolder);
  // Only about 100 pixels of the help would be on the screen in each direction, so a help that
  // stayed here would fail the check below.
  help.move(area.bottomRight() - QPoint(100, 100));  // where a window manager may put it
  help.ShowContents();
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  // frameGeometry includes the title bar and borders, which are known only once the window is
  // shown, hence the wait before it.
  QVERIFY2(area.contains(help.frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3x%4")
                          .arg(help.frameGeometry().x())
                          .arg(help.frameGeometry().y())
                          .arg(help.frameGeometry().width())
                          .arg(help.frameGeometry().height())));
  // Only the centre leaves room on all sides. At an edge the help is moved inwards, and its centre
  // no longer has to meet that of the main window.
  if (mainAt == QPoint(-1, -1))
    QCOMPARE(help.frameGeometry().center(), main.frameGeometry().center());
}

void HelpWindowTest::placeWithinMovesAndShrinksIntoTheArea() {
  struct Case {
    QRect frame, want;
  };
  // The area runs from 0 to 800 across and from 30 to 600 down. The frame at (700, 550) with 200
  // by 100 would end at 900 and 650, so it moves back by 100 and 50 to (600, 500). The last one is
  // too large in both directions and is cut to the area itself.
  const QRect area(0, 30, 800, 570);
  const Case cases[] = {
      {{100, 100, 200, 100}, {100, 100, 200, 100}},  // inside: stays
      {{700, 550, 200, 100}, {600, 500, 200, 100}},  // beyond the bottom right
      {{-20, 0, 200, 100}, {0, 30, 200, 100}},       // above the top left
      {{-100, 0, 1000, 700}, area},                  // larger than the area
  };
  for (const Case& c : cases) QCOMPARE(PlaceWithin(c.frame, area), c.want);
}

// Supplies main with the QApplication that the widgets need and runs the slots. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
