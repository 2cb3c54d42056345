// The about box as the learner sees it, its addresses handed to the desktop, and the commands of
// the menus "Menü" and "Hilfe".
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/abt.h"
#include "app/controls.h"
#include "app/display.h"
#include "store/progress.h"
#include "support/formfixture.h"

using velu::TAboutBox;
using velu::test::FakeShell;
using velu::test::FormFixture;
using velu::test::TempDir;

Q_DECLARE_METATYPE(QRect)

namespace {

QPixmap PictureOf(const TAboutBox& box) { return box.Image1->pixmap(); }

// The addresses of a build that names the project's page and mail address.
const velu::ProjectAddresses kAddresses{"https://funkclub.example.net/",
                                        "velu-mtk@funkclub.example.net"};

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT
 private slots:
  void boxIsTheProductsSize();
  void controlsStandAtTheirPlaces_data();
  void controlsStandAtTheirPlaces();
  void picture_data();
  void picture();
  void addressesOpenThroughTheDesktop_data();
  void addressesOpenThroughTheDesktop();
  void addressesNotSetAreShownNowhere_data();
  void addressesNotSetAreShownNowhere();
  void okClosesTheBox();
  void aboutShowsTheBoxModally();
  void helpOpensTheContents();
  void startDialogsHelpOpensErsterStart();
  void exitRunsTheShutdown();
};

void AboutTest::boxIsTheProductsSize() {
  TempDir dir;
  velu::DataDir data(dir.Path());
  FakeShell shell;
  TAboutBox box(data, shell);
  QCOMPARE(box.windowTitle(), QStringLiteral("About"));
  QCOMPARE(box.size(), QSize(441, 351));
  QVERIFY(box.isModal());
  QVERIFY(box.OKButton->isDefault());
  QCOMPARE(box.ProductName->text(), QStringLiteral("VELU-MTK 2.5"));
  QCOMPARE(box.ProductName->font().pixelSize(), 60);
  QVERIFY(box.ProductName->font().bold());
  QCOMPARE(QFontInfo(box.Label1->font()).family(), QStringLiteral("Liberation Serif"));
  // Built before any main window: the dialog font's substitution holds from start-up on.
  QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(box.ProductName->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(box.ProductName->palette().color(QPalette::Window), QColor(128, 0, 128));
}

void AboutTest::controlsStandAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");  // an empty size: only the top left is fixed
  QTest::addColumn<unsigned>("colour");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("link");
  QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 441, 306) << 0u << false << false;
  QTest::newRow("Image1") << "Image1" << QRect(0, 69, 444, 237) << 0u << false << false;
  QTest::newRow("Label1") << "Label1" << QRect(75, 69, 0, 0) << velu::kBlue << true << false;
  QTest::newRow("Label2") << "Label2" << QRect(50, 98, 0, 0) << velu::kTeal << true << true;
  QTest::newRow("Label3") << "Label3" << QRect(10, 236, 0, 0) << velu::kAqua << false << false;
  QTest::newRow("Version") << "Version" << QRect(10, 256, 0, 0) << velu::kAqua << false << true;
  QTest::newRow("Comments") << "Comments" << QRect(10, 276, 0, 0) << velu::kAqua << false << true;
  QTest::newRow("OKButton") << "OKButton" << QRect(174, 315, 92, 31) << 0u << false << false;
}

void AboutTest::controlsStandAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(unsigned, colour);
  QFETCH(bool, bold);
  QFETCH(bool, link);
  TempDir dir;
  velu::DataDir data(dir.Path());
  FakeShell shell;
  TAboutBox box(data, shell, nullptr, kAddresses);
  auto* w = box.findChild<QWidget*>(name);
  QVERIFY(w);
  if (place.size().isEmpty())
    QCOMPARE(w->pos(), place.topLeft());
  else
    QCOMPARE(w->geometry(), place);
  auto* label = qobject_cast<QLabel*>(w);
  if (!label || name == "Image1") return;
  // The captions stand on the picture: transparent, in the product's colours, 20 pixels high,
  // and wholly inside the box.
  QVERIFY(!label->text().isEmpty());
  QVERIFY(!label->autoFillBackground());
  QCOMPARE(label->palette().color(QPalette::WindowText), velu::ToQColor(colour));
  QCOMPARE(label->font().pixelSize(), 20);
  QCOMPARE(label->font().bold(), bold);
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 441 - w->x());
  QCOMPARE(label->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AboutTest::picture_data() {
  QTest::addColumn<QString>("file");  // copied as "fk.jpg"; empty: none
  QTest::addColumn<bool>("shown");
  QTest::newRow("the shipped picture") << VELU_SOURCE_DATA "/fk.jpg" << true;
  QTest::newRow("missing") << QString() << false;
  QTest::newRow("not a picture") << VELU_SOURCE_DATA "/KeyB.txt" << false;
}

// A missing or broken picture leaves the box without it; nothing is reported and the program
// starts all the same.
void AboutTest::picture() {
  QFETCH(QString, file);
  QFETCH(bool, shown);
  FormFixture F;
  if (!file.isEmpty())
    std::filesystem::copy_file(file.toStdString(), F.Dir.File("FK.JPG"));  // any case
  TAboutBox box(F.Data, F.Shell, &F.Form);
  QCOMPARE(!PictureOf(box).isNull(), shown);
  if (shown) QCOMPARE(PictureOf(box).size(), QSize(444, 237));
  QVERIFY(box.Image1->hasScaledContents());
  F.Load();
  QVERIFY(F.Form.S.Run.IdleMode);
  QVERIFY(F.Dialogs.Messages.empty());
}

void AboutTest::addressesOpenThroughTheDesktop_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("address");
  const QString homepage = QString::fromStdString(kAddresses.Homepage);
  QTest::newRow("Label2") << "Label2" << homepage;
  QTest::newRow("Version") << "Version" << homepage;
  QTest::newRow("Comments") << "Comments"
                            << "mailto:" + QString::fromStdString(kAddresses.Mail);
}

void AboutTest::addressesOpenThroughTheDesktop() {
  QFETCH(QString, label);
  QFETCH(QString, address);
  FormFixture F;
  TAboutBox box(F.Data, F.Shell, &F.Form, kAddresses);
  box.show();
  auto* link = box.findChild<velu::TClickLabel*>(label);
  QVERIFY(link);
  QTest::mouseClick(link, Qt::RightButton);
  QVERIFY(F.Shell.Opened.empty());
  QTest::mouseClick(link, Qt::LeftButton);
  QCOMPARE(F.Shell.Opened, std::vector<std::string>{address.toStdString()});
  // The caption shows where the click leads.
  const QString shown = address.section(QLatin1Char(':'), 1).remove(QStringLiteral("//"));
  QVERIFY2(link->text().contains(shown.chopped(shown.endsWith('/') ? 1 : 0)),
           qPrintable(link->text()));
}

void AboutTest::addressesNotSetAreShownNowhere_data() {
  QTest::addColumn<bool>("homepage");
  QTest::addColumn<bool>("mail");
  QTest::newRow("neither") << false << false;
  QTest::newRow("only the page") << true << false;
  QTest::newRow("only the mail address") << false << true;
}

// A build without the project's page or mail address shows no line and no link for it, rather
// than an address that leads nowhere; the rest of the box stands as it is.
void AboutTest::addressesNotSetAreShownNowhere() {
  QFETCH(bool, homepage);
  QFETCH(bool, mail);
  const velu::ProjectAddresses set{homepage ? kAddresses.Homepage : std::string(),
                                   mail ? kAddresses.Mail : std::string()};
  FormFixture F;
  TAboutBox box(F.Data, F.Shell, &F.Form, set);
  box.show();
  QCOMPARE(box.Label2->isVisible(), homepage);
  QCOMPARE(box.Comments->isVisible(), mail);
  QVERIFY(box.Label1->isVisible() && box.Label3->isVisible() && box.Version->isVisible());
  if (!homepage) {
    QCOMPARE(box.Version->text(), QStringLiteral("Version 2.5"));
    QCOMPARE(box.Version->cursor().shape(), Qt::ArrowCursor);
  }
  for (velu::TClickLabel* link : {box.Label2, box.Version, box.Comments})
    if (link->isVisible()) QTest::mouseClick(link, Qt::LeftButton);
  std::vector<std::string> opened;
  if (homepage) opened = {kAddresses.Homepage, kAddresses.Homepage};
  if (mail) opened.push_back("mailto:" + kAddresses.Mail);
  QCOMPARE(F.Shell.Opened, opened);
}

void AboutTest::okClosesTheBox() {
  FormFixture F;
  F.AboutBox.show();
  QTest::mouseClick(F.AboutBox.OKButton, Qt::LeftButton);
  QVERIFY(!F.AboutBox.isVisible());
  QCOMPARE(F.AboutBox.result(), int(QDialog::Accepted));
}

void AboutTest::aboutShowsTheBoxModally() {
  FormFixture F;
  F.Load();
  F.Form.About1->trigger();
  QCOMPARE(F.OtherDialogsShown, std::vector<QDialog*>{&F.AboutBox});
  QVERIFY(F.Help.Asked.empty() && F.Shell.Opened.empty());
}

void AboutTest::helpOpensTheContents() {
  FormFixture F;
  F.Load();
  F.Form.VeluHilfe1->trigger();
  QCOMPARE(F.Help.Asked, std::vector<std::string>{"contents"});
  QVERIFY(F.OtherDialogsShown.empty());
}

void AboutTest::startDialogsHelpOpensErsterStart() {
  FormFixture F;
  F.AnswerStartDialog = [](velu::TLangDlg& d) {
    QTest::mouseClick(d.HelpBtn, Qt::LeftButton);
    d.MWCb->click();
    d.BitBtn1->click();
    return d.result();
  };
  F.Load();
  QCOMPARE(F.Help.Asked, std::vector<std::string>{"Erster Start"});
  QCOMPARE(F.Form.S.LangMethod, 1);
  QVERIFY(F.Dialogs.Messages.empty());
}

// "Exit" closes as the close button does: the frontier and the statistics are saved and the
// sound stops.
void AboutTest::exitRunsTheShutdown() {
  FormFixture F;
  F.Load();
  F.Form.show();
  std::filesystem::remove(F.Dir.File("CWK.dat"));
  F.Form.S.Course.MaxLekt = 2;
  F.Form.Exit1->trigger();
  QVERIFY(!F.Form.isVisible());
  const velu::store::ProgressRead saved = velu::store::ReadProgress(F.Data);
  QCOMPARE(saved.Status, velu::store::ProgressRead::Result::Read);
  QCOMPARE(int(saved.Rec.RecLekt), 2);
  QVERIFY(std::filesystem::exists(F.Dir.File("Stat.dat")));
  QVERIFY(F.Dialogs.Messages.empty());
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
