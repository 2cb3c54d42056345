// The main window as the learner first sees it: its size, its controls at their places with
// their captions and states, the menus, the status bar and the switch of the settings panels.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/controls.h"
#include "support/formfixture.h"

using velu::TAForm;
using velu::test::FormFixture;

namespace {

// -1 can equal neither 0 nor 1, the two values int(isChecked()) takes. A row that leaves Checked
// at this default therefore says that the control is not checkable, and fails if it is.
constexpr int kNoCheck = -1;

// One control of the form. An empty geometry means "somewhere inside its parent": the form
// leaves the place inside a panel to the layout.
struct ControlRow {
  const char* Name;
  const char* Parent;
  QRect Geometry;
  // An empty string is still compared: MerkLabel has "" and must start without text.
  const char* Caption;  // nullptr: not checked
  // The control's own flag, whatever its panel does: TonTB is true here although TonPanel is
  // hidden.
  bool Shown = true;
  // Relative to the parent, so the controls of the disabled TonPanel keep true.
  bool Enabled = true;
  int Checked = kNoCheck;
  // 0 also stands for a control without a "tag" property, since an invalid QVariant converts to 0.
  int Tag = 0;
};

// A default-made QRect has no width and no height, so isNull() tells it from a real place.
const QRect kInside;

// clang-format off
const ControlRow kControls[] = {
    {"SatzPanel", "Client", {0, 0, 105, 105}, nullptr},
    {"BuchRB", "SatzPanel", kInside, "Buchstaben", true, true, 0, 301},
    {"ZiffRB", "SatzPanel", kInside, "Ziffern", true, false, 0, 302},
    {"ZeichRB", "SatzPanel", kInside, "Zeichen", true, false, 0, 303},
    {"AllRB", "SatzPanel", kInside, "Alle Zeichen", true, false, 1, 304},
    {"KlTRB", "SatzPanel", kInside, "Klartext", true, true, 0},
    {"IntCB", "SatzPanel", kInside, "Für die Prüf.", true, false, 0},

    {"RegPanel", "Client", {106, 0, 553, 65}, nullptr},
    {"Panel2", "RegPanel", kInside, nullptr},
    {"NormalRB", "Panel2", kInside, "Normal", true, true, 1},
    {"x2RB", "Panel2", kInside, "x2", true, true, 0},
    {"OnlyRB", "Panel2", kInside, "Nur", true, true, 0},
    {"GrLabel", "RegPanel", kInside, "10"},
    {"SpinButton6", "RegPanel", kInside, nullptr},
    {"RadioButton1", "RegPanel", kInside, "5", true, true, 1},
    {"RadioButton2", "RegPanel", kInside, "1-10", true, true, 0},
    {"ImPanel", "RegPanel", kInside, nullptr},
    {"Auspr", "ImPanel", kInside, nullptr},
    {"Hoer", "ImPanel", kInside, nullptr},
    {"Mous", "ImPanel", kInside, nullptr},
    {"Schreib", "ImPanel", kInside, nullptr},
    {"LektLabel", "RegPanel", kInside, nullptr},
    {"LektSB", "RegPanel", kInside, nullptr},
    {"UBLabel", "RegPanel", kInside, nullptr},
    {"UbSB", "RegPanel", kInside, nullptr},

    {"SPPanel", "Client", {0, 126, 105, 151}, nullptr},
    {"SPLabel", "SPPanel", kInside, nullptr},
    {"SpeedSB", "SPPanel", kInside, nullptr},
    {"VerLb", "SPPanel", kInside, nullptr},
    {"VerRB", "SPPanel", kInside, nullptr},
    {"AbstLB", "SPPanel", kInside, nullptr},
    {"AbstSB", "SPPanel", kInside, nullptr},
    {"SpNLb", "SPPanel", kInside, "Paris"},
    {"SpNSB", "SPPanel", kInside, nullptr},

    {"TonPanel", "Client", {0, 126, 105, 151}, nullptr, false, false},
    {"TonTB", "TonPanel", kInside, nullptr},
    {"FontTB", "TonPanel", kInside, nullptr},
    {"SinCB", "TonPanel", kInside, "Sinus", true, true, 0},
    {"SpeedButton2", "TonPanel", kInside, nullptr},

    {"UpDown1", "Client", {40, 106, 34, 18}, nullptr},

    {"BPanel", "Client", {106, 68, 553, 209}, nullptr},
    {"Label8", "BPanel", kInside, "Klicken Sie ein Zeichen an, um es zu hören!"},
    {"TimePanel", "BPanel", kInside, "5", false},

    {"MPanel", "Client", {106, 68, 553, 209}, nullptr},
    {"Label11", "MPanel", kInside, "Klicken Sie ein Zeichen an, um es zu hören!"},
    {"MerkLabel", "MPanel", kInside, ""},

    {"EDPanel1", "Client", {106, 68, 553, 209}, nullptr},
    {"EDPanel", "EDPanel1", kInside, nullptr},
    {"GBMemo", "EDPanel", kInside, nullptr, true, false},
    {"SpeedButton1", "EDPanel1", kInside, "X"},
    {"RealLabel", "EDPanel1", kInside, "Real"},
    {"SkrLabel", "EDPanel1", kInside, "0"},
    {"BpmLabel", "EDPanel1", kInside, "Bpm"},
    {"KTextPanel", "EDPanel1", kInside, nullptr, false},
    {"QSORB", "KTextPanel", kInside, "QSO", true, true, 1},
    {"TextRB", "KTextPanel", kInside, "Text", true, true, 0},
    {"DrcCB", "KTextPanel", kInside, "Direkt", true, true, 0},
    {"LoopCB", "KTextPanel", kInside, "Loop", true, true, 0},

    {"TestBtn", "Client", {15, 288, 75, 25}, "Test"},
    {"ActCB", "Client", {118, 288, 60, 25}, "Aktiv.", true, true, 1},
    {"MerkCB", "Client", {186, 288, 76, 25}, "Merkwort", true, true, 1},
    {"StartBtn", "Client", {345, 288, 75, 25}, "Start"},
    {"WeiterBTN", "Client", {430, 288, 75, 25}, "Weiter", true, false},
    {"TimerCB", "Client", {520, 288, 60, 25}, "Timer", true, true, 1},

    {"AStB", "Client", {0, 320, 677, 19}, nullptr},
};
// clang-format on

// Captions of the panels that name the controls beside them.
struct PanelCaption {
  const char* Panel;
  const char* Text;
};
// These labels are looked up by their text within the panel, not by an object name, so a changed
// caption has to be changed here too.
const PanelCaption kPanelCaptions[] = {
    {"RegPanel", "Gruppen"}, {"RegPanel", "Lektion"}, {"RegPanel", "Übung"},
    {"SPPanel", "Tempo"},    {"SPPanel", "Dah/Dit"},  {"SPPanel", "Abstand"},
    {"TonPanel", "Ton"},     {"TonPanel", "Attack."},
};

// Searches the whole tree below root, not just its direct children, and gives nullptr when no
// widget has the name. A name in the table must therefore match the objectName exactly, including
// its case.
QWidget* Find(QObject& root, const char* name) {
  return root.findChild<QWidget*>(QLatin1String(name));
}

// The widget that a click at a client point reaches belongs to this panel.
bool InFront(QWidget* client, QWidget* panel, QPoint at) {
  // childAt takes the stacking order into account and gives the deepest widget at the point, or
  // nullptr where there is none.
  QWidget* hit = client->childAt(at);
  // The hit may be the panel's bare surface or a control on it. Both comparisons are needed
  // because a widget is not its own ancestor.
  return hit && (hit == panel || panel->isAncestorOf(hit));
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. For a slot with a partner
// ending in _data it first calls that partner to fill the table, then runs init, the test and
// cleanup once for each row. So a test may check buttons, raise panels or close the window without
// touching the next row, but F is still empty while a _data function runs.
class AFormTest : public QObject {
  Q_OBJECT
  std::unique_ptr<FormFixture> F;

 private slots:
  void init() { F = std::make_unique<FormFixture>(); }
  // Without this, init would build the next form while the old one still lives, because
  // make_unique finishes before the assignment drops the old fixture.
  void cleanup() { F.reset(); }

  void windowIsFixedWithClientAreaBelowMenuBar();
  void startButtonHasTheFocusAndWindowIsCentred();
  void controlHasItsPlaceCaptionAndState_data();
  void controlHasItsPlaceCaptionAndState();
  void panelCaptionsAreShown_data();
  void panelCaptionsAreShown();
  void captionsFitTheirControls();
  void radioGroupsAreIndependent();
  void keyboardPanelIsInFrontAndTempoPanelShown();
  void trackBarsHaveHighestPitchAndLongestAttackAtTheTop();
  void colouredLabelsAndPanels();
  void menusHoldTheirItems_data();
  void menusHoldTheirItems();
  void courseMenuItemsAreExclusiveRadioItems();
  void statusBarHasThreePanels();
  void upDownSwitchesBetweenTempoAndTonePanel();
  void exitClosesTheWindow();
  void fontsResolveToMetricCompatibleFaces_data();
  void fontsResolveToMetricCompatibleFaces();
};

void AFormTest::windowIsFixedWithClientAreaBelowMenuBar() {
  F->Form.show();
  QCOMPARE(F->Form.windowTitle(), QStringLiteral("VELU-MTK"));
  // The status bar in the last row of kControls ends exactly here: 320 + 19 = 339.
  QCOMPARE(F->Form.Client->size(), QSize(677, 339));
  QCOMPARE(F->Form.Client->y(), F->Form.menuBar()->height());
  // The menu bar's height depends on font and style, so it is measured, not written as a number.
  // With a bar of 22 pixels the window would be 22 + 339 = 361 high.
  QCOMPARE(F->Form.height(), F->Form.menuBar()->height() + 339);
  QCOMPARE(F->Form.width(), 677);
  // Equal limits are what keep the user from resizing the window.
  QCOMPARE(F->Form.minimumSize(), F->Form.maximumSize());
  const Qt::WindowFlags flags = F->Form.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  // family() gives the name that was asked for, not the face found for it;
  // fontsResolveToMetricCompatibleFaces checks the latter.
  QCOMPARE(F->Form.font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(F->Form.font().pixelSize(), 11);
}

void AFormTest::startButtonHasTheFocusAndWindowIsCentred() {
  F->Form.show();
  // focusWidget() names the child that holds the focus within this window, even when the window
  // itself is not the active one.
  QCOMPARE(F->Form.focusWidget(), static_cast<QWidget*>(F->Form.StartBtn));
  const QPoint screenCentre = F->Form.screen()->availableGeometry().center();
  // Halving odd sizes can shift a centre by a pixel; one pixel off in x and one in y gives 1 + 1 =
  // 2 and still passes.
  QVERIFY2((F->Form.geometry().center() - screenCentre).manhattanLength() <= 2,
           "the window stands in the middle of the screen");
}

void AFormTest::controlHasItsPlaceCaptionAndState_data() {
  QTest::addColumn<int>("row");
  // The column holds the index into kControls, so ControlRow need not be known to Qt's metatype
  // system.
  for (int i = 0; i < int(std::size(kControls)); ++i) QTest::newRow(kControls[i].Name) << i;
}

void AFormTest::controlHasItsPlaceCaptionAndState() {
  QFETCH(int, row);
  const ControlRow& c = kControls[row];
  QWidget* w = Find(F->Form, c.Name);
  QVERIFY2(w, "the control exists");
  QWidget* parent = Find(F->Form, c.Parent);
  // This also guards the lines below: a wrong parent name gives nullptr, fails here and leaves the
  // function before parent is used.
  QCOMPARE(w->parentWidget(), parent);
  // geometry() is in the parent's coordinates, as parent->rect() is, so the two can be compared
  // directly.
  if (c.Geometry.isNull())
    QVERIFY2(parent->rect().contains(w->geometry()), "the control lies inside its panel");
  else
    QCOMPARE(w->geometry(), c.Geometry);
  // Reading "text" as a property serves labels and buttons alike, without a cast to each class.
  if (c.Caption) QCOMPARE(w->property("text").toString(), QString::fromUtf8(c.Caption));
  // isHidden() instead of isVisible(), because the latter is also false when just the panel or the
  // window is not shown.
  QCOMPARE(!w->isHidden(), c.Shown);
  QCOMPARE(w->isEnabledTo(parent), c.Enabled);
  // A checkable button must have 0 or 1 in its row; labels, panels and plain push buttons must
  // have kNoCheck.
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
    QCOMPARE(int(b->isChecked()), c.Checked);
  else
    QCOMPARE(c.Checked, kNoCheck);
  QCOMPARE(w->property("tag").toInt(), c.Tag);
}

void AFormTest::panelCaptionsAreShown_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QString>("text");
  for (const PanelCaption& p : kPanelCaptions)
    QTest::newRow(p.Text) << QString::fromUtf8(p.Panel) << QString::fromUtf8(p.Text);
}

void AFormTest::panelCaptionsAreShown() {
  QFETCH(QString, panel);
  QFETCH(QString, text);
  QWidget* p = Find(F->Form, panel.toUtf8().constData());
  bool found = false;
  // One label has to meet both conditions, and it must sit directly on the panel: neither a hidden
  // label with the right text nor one nested deeper counts.
  for (QLabel* l : p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    found = found || (l->text() == text && !l->isHidden());
  QVERIFY(found);
}

// A caption wider than its control would be cut off on the screen.
void AFormTest::captionsFitTheirControls() {
  // Shown first, so that the layouts have given the controls their sizes before these are
  // measured.
  F->Form.show();
  for (QAbstractButton* b : F->Form.findChildren<QAbstractButton*>()) {
    if (b->text().isEmpty()) continue;
    // A push button's hint has a style minimum beyond its caption; a check box's is its caption.
    const int needed = b->inherits("QCheckBox") || b->inherits("QRadioButton")
                           ? b->sizeHint().width()
                           : b->fontMetrics().horizontalAdvance(b->text()) + 8;
    // With the 8 pixels of margin, a push button 75 wide has room for a caption of 67 pixels.
    QVERIFY2(needed <= b->width(), qPrintable(b->objectName()));
    QVERIFY2(b->fontMetrics().height() <= b->height(), qPrintable(b->objectName()));
  }
  for (QLabel* l : F->Form.findChildren<QLabel*>()) {
    // A wrapping label spreads its text over several lines, so the width of its hint says nothing
    // about being cut off.
    if (l->text().isEmpty() || l->wordWrap()) continue;
    QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
    QVERIFY2(l->sizeHint().height() <= l->height(), qPrintable(l->text()));
  }
}

void AFormTest::radioGroupsAreIndependent() {
  TAForm& f = F->Form;
  // One button from each of SatzPanel, Panel2, RegPanel and KTextPanel, and none of them is the
  // one checked at the start. Panel2 lies on RegPanel, yet its buttons must form a group of their
  // own.
  const QList<QRadioButton*> chosen = {f.BuchRB, f.x2RB, f.RadioButton2, f.TextRB};
  // All four are set before the first check, so a choice that clears one in another group is
  // noticed.
  for (QRadioButton* r : chosen) r->setChecked(true);
  for (QRadioButton* r : f.findChildren<QRadioButton*>())
    QVERIFY2(r->isChecked() == chosen.contains(r), qPrintable(r->objectName()));
}

void AFormTest::keyboardPanelIsInFrontAndTempoPanelShown() {
  TAForm& f = F->Form;
  f.show();
  // The point lies in the rectangle that BPanel, MPanel and EDPanel1 share (x from 106, y from
  // 68), so it shows which of them is on top.
  QVERIFY(InFront(f.Client, f.BPanel, {300, 200}));
  f.MPanel->raise();
  QVERIFY(InFront(f.Client, f.MPanel, {300, 200}));
  QVERIFY(InFront(f.Client, f.SPPanel, {50, 200}));
}

void AFormTest::trackBarsHaveHighestPitchAndLongestAttackAtTheTop() {
  struct Case {
    QSlider* Bar;
    int Min, Max, Position;
  };
  // Both bars start in the middle of their range: (4 + 32) / 2 = 18 and (0 + 10) / 2 = 5. Being
  // inverted, they have their minimum, 4 or 0, at the top.
  const Case cases[] = {{F->Form.TonTB, 4, 32, 18}, {F->Form.FontTB, 0, 10, 5}};
  for (const Case& c : cases) {
    QCOMPARE(c.Bar->orientation(), Qt::Vertical);
    QCOMPARE(c.Bar->minimum(), c.Min);
    QCOMPARE(c.Bar->maximum(), c.Max);
    QCOMPARE(c.Bar->value(), c.Position);
    // Vertical sliders put their minimum at the bottom unless inverted.
    QVERIFY(c.Bar->invertedAppearance());
  }
}

void AFormTest::colouredLabelsAndPanels() {
  TAForm& f = F->Form;
  // The palette alone does not paint a child's background; that takes autoFillBackground, so both
  // are checked, here and for ImPanel.
  QCOMPARE(f.MerkLabel->palette().color(QPalette::Window), QColor(255, 255, 0));
  QCOMPARE(f.MerkLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QVERIFY(f.MerkLabel->autoFillBackground());
  QVERIFY(f.MerkLabel->font().bold());
  // Two lines: the character above its mnemonic word.
  QVERIFY(f.MerkLabel->height() >= 2 * QFontMetrics(f.MerkLabel->font()).height());
  QCOMPARE(f.ImPanel->palette().color(QPalette::Window), QColor(0, 0, 255));
  QVERIFY(f.ImPanel->autoFillBackground());
  for (QLabel* icon : {f.Auspr, f.Hoer, f.Mous, f.Schreib})
    QCOMPARE(icon->parentWidget(), static_cast<QWidget*>(f.ImPanel));
}

// "-" stands for a separator. The whole list is compared in order, so an item added to a menu, or
// moved, needs the same change here.
void AFormTest::menusHoldTheirItems_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QStringList>("items");
  QTest::newRow("Menü") << QStringLiteral("Menü") << QStringList{"Exportieren…", "-", "Exit"};
  // The optional typed copy with its pass mark, log and statistics follow the two modes, each
  // unchecked.
  QTest::newRow("Übung") << QStringLiteral("Übung")
                         << QStringList{"Lektion",
                                        "Klartext",
                                        "-",
                                        "Mitschreiben am Rechner",
                                        "Weiter ab 90 % richtig",
                                        "Übungsprotokoll führen",
                                        "Schwache Zeichen öfter geben",
                                        "-",
                                        "Statistik",
                                        "-",
                                        "Bandbedingungen…",
                                        "SNR-Test",
                                        "-",
                                        "Geben üben…",
                                        "-",
                                        "Mit der Tastatur antworten",
                                        "Ergebnisse ansagen"};
  QTest::newRow("Methode") << QStringLiteral("Methode")
                           << QStringList{"Klangbilder", "Merkhilfe", "-", "Sprache…"};
  QTest::newRow("Hilfe") << QStringLiteral("Hilfe") << QStringList{"VELU-Hilfe", "-", "About"};
}

void AFormTest::menusHoldTheirItems() {
  QFETCH(QString, menu);
  QFETCH(QStringList, items);
  QMenu* found = nullptr;
  // The title must match in full; an "&" for a shortcut letter would be part of text() and make
  // the search fail.
  for (QAction* a : F->Form.menuBar()->actions())
    if (a->text() == menu) found = a->menu();
  QVERIFY(found);
  QStringList texts;
  // A separator is an action like the others, usually with empty text, so it is turned into the
  // "-" of the table.
  for (QAction* a : found->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  QCOMPARE(texts, items);
}

void AFormTest::courseMenuItemsAreExclusiveRadioItems() {
  TAForm& f = F->Form;
  QCOMPARE(f.Lektion1->property("tag").toInt(), 201);
  QCOMPARE(f.Klartext1->property("tag").toInt(), 202);
  QVERIFY(f.Lektion1->isChecked());
  QVERIFY(!f.Klartext1->isChecked());
  QVERIFY(f.Lektion1->actionGroup() && f.Lektion1->actionGroup()->isExclusive());
  // Sharing one group is what makes checking either item clear the other.
  QCOMPARE(f.Klartext1->actionGroup(), f.Lektion1->actionGroup());
  F->Dir.Write("QSOK.txt", "QSO\r\n\r\ncq\r\n\r\nEnde\r\n");
  // trigger() acts as the user's click does and runs the handlers of triggered(), which
  // setChecked() would not.
  f.Klartext1->trigger();
  QVERIFY(f.Klartext1->isChecked());
  QVERIFY(!f.Lektion1->isChecked());
  f.Lektion1->trigger();
  QVERIFY(!f.Klartext1->isChecked());
}

void AFormTest::statusBarHasThreePanels() {
  struct Case {
    const char* Text;
    int Width;
  };
  const Case cases[] = {{"Übrig:", 100}, {"Fehler: 0", 100}, {"Ergebnis:", 50}};
  velu::TStatusBar* bar = F->Form.AStB;
  QCOMPARE(bar->Panels.size(), std::size(cases));
  int left = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    QLabel* panel = bar->Panels[i];
    QCOMPARE(panel->text(), QString::fromUtf8(cases[i].Text));
    // PanelWidth is compared with the nominal width; the last panel may really be wider, as the
    // checks after the loop allow.
    QCOMPARE(bar->PanelWidth(int(i)), cases[i].Width);
    QVERIFY(panel->x() >= left);
    // right() is x + width - 1, so after a panel 100 wide at 0 the next one must begin at 99 or
    // later.
    left = panel->geometry().right();
  }
  // The last panel reaches the right edge, so " Nicht bestanden" after "Ergebnis:" still shows.
  QCOMPARE(bar->Panels.back()->geometry().right(), bar->width() - 1);
  QVERIFY(bar->Panels.back()->width() >= 50);
}

void AFormTest::upDownSwitchesBetweenTempoAndTonePanel() {
  TAForm& f = F->Form;
  f.show();
  struct Step {
    QToolButton* Arrow;
    bool ToneInFront;
  };
  // A click towards the end of the range where the control already is changes nothing.
  const Step steps[] = {{f.UpDown1->LeftButton, false},
                        {f.UpDown1->RightButton, true},
                        {f.UpDown1->RightButton, true},
                        {f.UpDown1->LeftButton, false}};
  for (const Step& s : steps) {
    QTest::mouseClick(s.Arrow, Qt::LeftButton);
    // Visibility and enabling must change together on both panels, and InFront confirms the result
    // at a point that lies in their common rectangle.
    QCOMPARE(f.TonPanel->isVisible(), s.ToneInFront);
    QCOMPARE(f.TonPanel->isEnabled(), s.ToneInFront);
    QCOMPARE(f.SPPanel->isVisible(), !s.ToneInFront);
    QCOMPARE(f.SPPanel->isEnabled(), !s.ToneInFront);
    QVERIFY(InFront(f.Client, s.ToneInFront ? f.TonPanel : f.SPPanel, {50, 200}));
  }
  // None of the clicks, including those at the ends of the range, may have brought up a message.
  QCOMPARE(F->Dialogs.Messages.size(), 0u);
}

void AFormTest::exitClosesTheWindow() {
  F->Form.show();
  F->Form.Exit1->trigger();
  // The form belongs to the fixture and is still used after closing, so closing must hide it
  // without deleting it.
  QVERIFY(!F->Form.isVisible());
}

void AFormTest::fontsResolveToMetricCompatibleFaces_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QString>("family");
  // Qt Test calls this before init, so the function needs a form of its own. The table keeps
  // copies of the fonts, which outlive the reset below.
  F = std::make_unique<FormFixture>();
  QTest::newRow("form") << F->Form.font() << QStringLiteral("Liberation Sans");
  QTest::newRow("memo") << F->Form.GBMemo->font() << QStringLiteral("Liberation Mono");
  QTest::newRow("Courier New") << QFont(QStringLiteral("Courier New"))
                               << QStringLiteral("Liberation Mono");
  F.reset();
}

void AFormTest::fontsResolveToMetricCompatibleFaces() {
  QFETCH(QFont, font);
  QFETCH(QString, family);
  // QFontInfo reports the face really used, where QFont repeats the name asked for: the form asks
  // for "MS Sans Serif" and must get Liberation Sans. The outcome depends on the fonts installed
  // and on how substitutes are set up.
  QCOMPARE(QFontInfo(font).family(), family);
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AFormTest)
#include "aform_test.moc"
