// The main window's form: every control at its place with its caption, initial state and font,
// and the one place where events are wired to handlers.
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <initializer_list>
#include <utility>

#include "app/aunit.h"
#include "app/controls.h"
#include "app/conventions.h"
#include "app/vclcolor.h"
#include "runs/runform.h"

namespace velu {

namespace {

// The client area below the menu bar; the status bar is a control inside it, at its bottom.
constexpr int kClientWidth = 677;
constexpr int kClientHeight = 339;
constexpr int kStatusBarHeight = 19;

QFont PixelFont(const QFont& base, int pixelSize, bool bold = false) {
  QFont f = base;
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QFont CourierFont(int pixelSize, bool bold) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  return PixelFont(f, pixelSize, bold);
}

void SetTag(QObject* o, int tag) { o->setProperty("tag", tag); }

void SetColor(QWidget* w, QPalette::ColorRole role, unsigned bgr) {
  QPalette pal = w->palette();
  pal.setColor(role, VclColor(bgr));
  w->setPalette(pal);
}

// A raised panel that paints its own background, so that of overlapping panels only the one in
// front shows.
QFrame* MakePanel(QWidget* parent, int left, int top, int width, int height,
                  QFrame::Shadow shadow = QFrame::Raised) {
  auto* p = new QFrame(parent);
  p->setFrameStyle(QFrame::Panel | shadow);
  p->setLineWidth(1);
  p->setAutoFillBackground(true);
  p->setGeometry(left, top, width, height);
  return p;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(align);
  l->setGeometry(left, top, width, height);
  return l;
}

// A label that shows a setting's value in a sunken box beside its spin button.
QLabel* MakeValueLabel(QWidget* parent, const QString& text, int left, int top, int width,
                       int height) {
  QLabel* l = MakeLabel(parent, text, left, top, width, height, Qt::AlignCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setFont(PixelFont(parent->font(), 15, true));
  return l;
}

TSpinButton* MakeSpin(QWidget* parent, int left, int top) {
  auto* s = new TSpinButton(parent);
  s->setGeometry(left, top, 17, 24);
  return s;
}

// A setting: its caption, below it the value in a sunken box with the spin button beside it.
void MakeSetting(QWidget* parent, const QString& caption, const QString& value, int left, int top,
                 int valueWidth, QLabel*& label, TSpinButton*& spin) {
  QLabel* captionLabel = MakeLabel(parent, caption, left, top, 60, 14);
  label = MakeValueLabel(parent, value, left, top + 15, valueWidth, 21);
  spin = MakeSpin(parent, left + valueWidth + 1, top + 13);
  captionLabel->setBuddy(label);
}

QRadioButton* MakeRadio(QWidget* parent, const QString& text, int left, int top, int width,
                        int height = 17) {
  auto* r = new QRadioButton(text, parent);
  r->setGeometry(left, top, width, height);
  return r;
}

// Radio buttons of nested panels would otherwise all be one group: each group is its own.
void MakeRadioGroup(QObject* owner, std::initializer_list<QRadioButton*> buttons) {
  auto* g = new QButtonGroup(owner);
  g->setExclusive(true);
  for (QRadioButton* b : buttons) g->addButton(b);
}

QCheckBox* MakeCheck(QWidget* parent, const QString& text, int left, int top, int width,
                     bool checked, int height = 17) {
  auto* c = new QCheckBox(text, parent);
  c->setGeometry(left, top, width, height);
  c->setChecked(checked);
  return c;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(left, top, 75, 25);
  return b;
}

// A vertical track bar whose smallest position is at the top, as the pitch and attack bars
// read (highest pitch and longest rise on top); the arrow keys move the thumb the way they point.
QSlider* MakeVerticalTrackBar(QWidget* parent, int min, int max, int position, int left, int top,
                              int height) {
  auto* t = new QSlider(Qt::Vertical, parent);
  t->setRange(min, max);
  t->setValue(position);
  t->setInvertedAppearance(true);
  t->setInvertedControls(true);
  t->setTickPosition(QSlider::TicksRight);
  t->setTickInterval(max - min > 10 ? 4 : 1);
  t->setPageStep(max - min > 10 ? 4 : 2);
  t->setGeometry(left, top, 30, height);
  return t;
}

}  // namespace

// The form area by area, from the top left. The order of creation is the design's: of the panels
// that share a place the one made later is in front, and ChainFocus sets the tab order over it.
void TAForm::CreateControls() {
  SetUpWindow();
  CreateMenus();
  Client = new QWidget(this);
  Client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(Client);
  CreateClassPanel();
  CreateLessonPanel();
  CreateSpeedPanel();
  CreateTonePanel();
  CreateMemoPanel();
  CreatePlaintextControls();
  CreateKeyboardPanels();
  CreateButtons();
  CreateStatusBar();
  SetObjectNames();

  CreateLogControls();
  CreateBandControls();
  CreateSendingControls();
  CreateSpeechControls();
  CreateKeyboardControls();
  NameControls();
  ChainFocus();
  StartBtn->setFocus();
  PlaceWindow();
}

void TAForm::SetUpWindow() {
  setWindowTitle(tr("VELU-MTK"));
  // A single fixed border with the system menu and the minimise box only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The layout's pixel sizes are those of the classic dialog font; Liberation Sans has its
  // metrics (DejaVu Sans, the usual fallback, would overflow the fixed captions).
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont formFont(QStringLiteral("MS Sans Serif"));
  formFont.setStyleHint(QFont::SansSerif);
  formFont.setPixelSize(11);
  setFont(formFont);
}

void TAForm::CreateMenus() {
  MenuMenu = menuBar()->addMenu(tr("Menü"));
  MenuMenu->setSeparatorsCollapsible(false);
  Export1 = MenuMenu->addAction(tr("Exportieren…"));
  Export1->setObjectName(QStringLiteral("Export1"));
  MenuMenu->addSeparator();
  Exit1 = MenuMenu->addAction(QStringLiteral("Exit"));

  UebungMenu = menuBar()->addMenu(tr("Übung"));
  auto* uebungGroup = new QActionGroup(this);
  uebungGroup->setExclusive(true);
  Lektion1 = UebungMenu->addAction(tr("Lektion"));
  Klartext1 = UebungMenu->addAction(tr("Klartext"));
  for (QAction* a : {Lektion1, Klartext1}) {
    a->setCheckable(true);
    uebungGroup->addAction(a);
  }
  SetTag(Lektion1, 201);
  SetTag(Klartext1, 202);
  Lektion1->setChecked(true);

  MethodeMenu = menuBar()->addMenu(tr("Methode"));
  Klangbilder1 = MethodeMenu->addAction(tr("Klangbilder"));
  Merkhilfe1 = MethodeMenu->addAction(tr("Merkhilfe"));
  MethodeMenu->addSeparator();
  Sprache1 = MethodeMenu->addAction(tr("Sprache…"));
  Sprache1->setObjectName(QStringLiteral("Sprache1"));

  BuildUiLanguageMenu();

  HilfeMenu = menuBar()->addMenu(tr("Hilfe"));
  VeluHilfe1 = HilfeMenu->addAction(tr("VELU-Hilfe"));
  HilfeMenu->addSeparator();
  About1 = HilfeMenu->addAction(QStringLiteral("About"));
}

// The character classes.
void TAForm::CreateClassPanel() {
  SatzPanel = MakePanel(Client, 0, 0, 105, 105);
  BuchRB = MakeRadio(SatzPanel, tr("Buchstaben"), 6, 4, 95);
  ZiffRB = MakeRadio(SatzPanel, tr("Ziffern"), 6, 20, 95);
  ZeichRB = MakeRadio(SatzPanel, tr("Zeichen"), 6, 36, 95);
  AllRB = MakeRadio(SatzPanel, tr("Alle Zeichen"), 6, 52, 95);
  KlTRB = MakeRadio(SatzPanel, tr("Klartext"), 6, 68, 95);
  IntCB = MakeCheck(SatzPanel, tr("Für die Prüf."), 6, 84, 95, false);
  MakeRadioGroup(this, {BuchRB, ZiffRB, ZeichRB, AllRB, KlTRB});
  SetTag(BuchRB, 301);
  SetTag(ZiffRB, 302);
  SetTag(ZeichRB, 303);
  SetTag(AllRB, 304);
  AllRB->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{ZiffRB, ZeichRB, AllRB, IntCB})
    w->setEnabled(false);
}

// Lesson and exercise controls, the mode, the groups and the stage icons.
void TAForm::CreateLessonPanel() {
  RegPanel = MakePanel(Client, 106, 0, 553, 65);
  CreateModePanel();
  CreateGroupSettings();
  CreateStageIcons();
  CreateLessonSettings();
}

void TAForm::CreateModePanel() {
  Panel2 = MakePanel(RegPanel, 5, 4, 72, 57, QFrame::Sunken);
  NormalRB = MakeRadio(Panel2, QStringLiteral("Normal"), 5, 3, 64);
  x2RB = MakeRadio(Panel2, QStringLiteral("x2"), 5, 20, 64);
  OnlyRB = MakeRadio(Panel2, tr("Nur"), 5, 37, 64);
  MakeRadioGroup(this, {NormalRB, x2RB, OnlyRB});
  NormalRB->setChecked(true);
}

// The number of groups and their length.
void TAForm::CreateGroupSettings() {
  MakeSetting(RegPanel, tr("Gruppen"), QStringLiteral("10"), 86, 6, 32, GrLabel, SpinButton6);
  // The group length.
  RadioButton1 = MakeRadio(RegPanel, QStringLiteral("5"), 146, 13, 48);
  RadioButton2 = MakeRadio(RegPanel, QStringLiteral("1-10"), 146, 33, 48);
  MakeRadioGroup(this, {RadioButton1, RadioButton2});
  RadioButton1->setChecked(true);
}

void TAForm::CreateStageIcons() {
  ImPanel = MakePanel(RegPanel, 204, 7, 160, 51, QFrame::Sunken);
  SetColor(ImPanel, QPalette::Window, kBlue);
  int iconLeft = 6;
  for (const auto& [icon, name] : {std::pair{&Auspr, "Auspr"}, std::pair{&Hoer, "Hoer"},
                                   std::pair{&Mous, "Mous"}, std::pair{&Schreib, "Schreib"}}) {
    *icon = new QLabel(ImPanel);
    (*icon)->setGeometry(iconLeft, 8, 35, 35);
    (*icon)->setAlignment(Qt::AlignCenter);
    (*icon)->setPixmap(runs::StageIconPicture(name));
    iconLeft += 37;
  }
}

void TAForm::CreateLessonSettings() {
  MakeSetting(RegPanel, tr("Lektion"), QStringLiteral("1"), 384, 6, 40, LektLabel, LektSB);
  MakeSetting(RegPanel, tr("Übung"), QStringLiteral("1"), 468, 6, 32, UBLabel, UbSB);
}

// Tempo settings; the tone panel shares their place and starts hidden.
void TAForm::CreateSpeedPanel() {
  SPPanel = MakePanel(Client, 0, 126, 105, 151);
  MakeSetting(SPPanel, tr("Tempo"), QStringLiteral("60"), 8, 3, 62, SPLabel, SpeedSB);
  MakeSetting(SPPanel, QStringLiteral("Dah/Dit"), QStringLiteral("3.0"), 8, 39, 62, VerLb, VerRB);
  MakeSetting(SPPanel, tr("Abstand"), QStringLiteral("x 3.0"), 8, 75, 62, AbstLB, AbstSB);
  SpNLb = MakeValueLabel(SPPanel, QStringLiteral("Paris"), 8, 120, 62, 21);
  SpNSB = MakeSpin(SPPanel, 71, 118);
}

void TAForm::CreateTonePanel() {
  TonPanel = MakePanel(Client, 0, 126, 105, 151);
  MakeLabel(TonPanel, tr("Ton"), 8, 3, 40, 14, Qt::AlignCenter);
  TonTB = MakeVerticalTrackBar(TonPanel, 4, 32, 18, 13, 18, 100);
  MakeLabel(TonPanel, QStringLiteral("Attack."), 54, 3, 44, 14, Qt::AlignCenter);
  FontTB = MakeVerticalTrackBar(TonPanel, 0, 10, 5, 61, 18, 100);
  SinCB = MakeCheck(TonPanel, tr("Sinus"), 8, 126, 58, false);
  SpeedButton2 = new QToolButton(TonPanel);
  SpeedButton2->setAutoRaise(true);
  SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
  SpeedButton2->setGeometry(72, 121, 26, 26);
  TonPanel->setEnabled(false);
  TonPanel->hide();

  // The switch between the tempo and the tone panel, above them.
  UpDown1 = new TUpDown(0, 1, Client);
  UpDown1->setGeometry(40, 106, 34, 18);
}

// Three panels share the large place on the right: the memo's, then the two keyboards', of which
// the one made last is in front at start.
void TAForm::CreateMemoPanel() {
  EDPanel1 = MakePanel(Client, 106, 68, 553, 209);
  EDPanel = MakePanel(EDPanel1, 4, 4, 478, 201, QFrame::Sunken);
  EDPanel->setFont(PixelFont(font(), 11, true));
  GBMemo = new QPlainTextEdit(EDPanel);
  GBMemo->setGeometry(1, 1, 476, 199);
  GBMemo->setFont(CourierFont(16, true));
  {
    // The memo keeps its white page and black text, and shows a selection, also while it takes
    // no input during sending.
    QPalette pal = GBMemo->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      pal.setColor(g, QPalette::Base, VclColor(kWhite));
      pal.setColor(g, QPalette::Text, VclColor(kBlack));
      pal.setColor(g, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
      pal.setColor(g, QPalette::HighlightedText,
                   pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    GBMemo->setPalette(pal);
  }
  GBMemo->setEnabled(false);
}

// Beside the memo: its close button, the tempo reached in sending a text and the choice of text.
void TAForm::CreatePlaintextControls() {
  SpeedButton1 = new QToolButton(EDPanel1);
  SpeedButton1->setText(QStringLiteral("X"));
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setFont(PixelFont(font(), 13, true));
  SpeedButton1->setGeometry(523, 5, 25, 25);
  RealLabel = MakeLabel(EDPanel1, QStringLiteral("Real"), 487, 36, 62, 14, Qt::AlignCenter);
  SkrLabel = MakeLabel(EDPanel1, QStringLiteral("0"), 487, 51, 62, 20, Qt::AlignCenter);
  SkrLabel->setFont(PixelFont(font(), 15, true));
  BpmLabel = MakeLabel(EDPanel1, QStringLiteral("Bpm"), 487, 72, 62, 14, Qt::AlignCenter);
  KTextPanel = MakePanel(EDPanel1, 486, 98, 63, 107, QFrame::Sunken);
  QSORB = MakeRadio(KTextPanel, QStringLiteral("QSO"), 5, 5, 55);
  TextRB = MakeRadio(KTextPanel, QStringLiteral("Text"), 5, 24, 55);
  DrcCB = MakeCheck(KTextPanel, tr("Direkt"), 5, 55, 55, false);
  LoopCB = MakeCheck(KTextPanel, QStringLiteral("Loop"), 5, 74, 55, false);
  MakeRadioGroup(this, {QSORB, TextRB});
  QSORB->setChecked(true);
  KTextPanel->hide();
}

void TAForm::CreateKeyboardPanels() {
  MPanel = MakePanel(Client, 106, 68, 553, 209);
  // The instruction holds up to three lines: the presentation's is that long.
  Label11 = MakeLabel(MPanel, tr("Klicken Sie ein Zeichen an, um es zu hören!"), 8, 2, 537, 42,
                      Qt::AlignCenter);
  Label11->setFont(PixelFont(font(), 12, true));
  Label11->setWordWrap(true);
  // The instructions stay readable while a sound locks their panel.
  SetColor(Label11, QPalette::WindowText, kBlack);
  // The character and its mnemonic word, one above the other, above the big buttons.
  MerkLabel = MakeLabel(MPanel, QString(), 96, 44, 360, 72, Qt::AlignCenter);
  MerkLabel->setFont(PixelFont(font(), 24, true));
  MerkLabel->setAutoFillBackground(true);
  SetColor(MerkLabel, QPalette::Window, kYellow);
  SetColor(MerkLabel, QPalette::WindowText, kRed);

  BPanel = MakePanel(Client, 106, 68, 553, 209);
  Label8 = MakeLabel(BPanel, tr("Klicken Sie ein Zeichen an, um es zu hören!"), 10, 24, 400, 20);
  Label8->setFont(PixelFont(font(), 13, true));
  SetColor(Label8, QPalette::WindowText, kBlack);
  TimePanel = MakeLabel(BPanel, QStringLiteral("5"), 462, 8, 52, 52, Qt::AlignCenter);
  TimePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  TimePanel->setFont(PixelFont(font(), 32, true));
  SetColor(TimePanel, QPalette::WindowText, kBlack);
  TimePanel->hide();
  BPanel->raise();
}

// The bottom row.
void TAForm::CreateButtons() {
  TestBtn = MakeButton(Client, QStringLiteral("Test"), 15, 288);
  ActCB = MakeCheck(Client, tr("Aktiv."), 118, 288, 60, true, 25);
  MerkCB = MakeCheck(Client, tr("Merkwort"), 186, 288, 76, true, 25);
  StartBtn = MakeButton(Client, QStringLiteral("Start"), 345, 288);
  WeiterBTN = MakeButton(Client, tr("Weiter"), 430, 288);
  WeiterBTN->setEnabled(false);
  TimerCB = MakeCheck(Client, QStringLiteral("Timer"), 520, 288, 60, true, 25);
}

void TAForm::CreateStatusBar() {
  AStB = new TStatusBar(Client);
  AStB->setGeometry(0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight);
  AStB->AddPanel(tr("Übrig:"), 100);
  AStB->AddPanel(tr("Fehler: 0"), 100);
  AStB->AddPanel(tr("Ergebnis:"), 50);
}

// Every control carries its name, as the form designer gives it, for tests and diagnostics.
void TAForm::SetObjectNames() {
#define NAMED(member) std::pair<QObject*, const char*>(member, #member)
  for (const auto& [object, name] :
       {NAMED(MenuMenu),  NAMED(Exit1),        NAMED(UebungMenu),   NAMED(Lektion1),
        NAMED(Klartext1), NAMED(MethodeMenu),  NAMED(Klangbilder1), NAMED(Merkhilfe1),
        NAMED(HilfeMenu), NAMED(VeluHilfe1),   NAMED(About1),       NAMED(Client),
        NAMED(SatzPanel), NAMED(BuchRB),       NAMED(ZiffRB),       NAMED(ZeichRB),
        NAMED(AllRB),     NAMED(KlTRB),        NAMED(IntCB),        NAMED(RegPanel),
        NAMED(Panel2),    NAMED(NormalRB),     NAMED(x2RB),         NAMED(OnlyRB),
        NAMED(GrLabel),   NAMED(SpinButton6),  NAMED(RadioButton1), NAMED(RadioButton2),
        NAMED(ImPanel),   NAMED(Auspr),        NAMED(Hoer),         NAMED(Mous),
        NAMED(Schreib),   NAMED(LektLabel),    NAMED(LektSB),       NAMED(UBLabel),
        NAMED(UbSB),      NAMED(SPPanel),      NAMED(SPLabel),      NAMED(SpeedSB),
        NAMED(VerLb),     NAMED(VerRB),        NAMED(AbstLB),       NAMED(AbstSB),
        NAMED(SpNLb),     NAMED(SpNSB),        NAMED(TonPanel),     NAMED(TonTB),
        NAMED(FontTB),    NAMED(SinCB),        NAMED(SpeedButton2), NAMED(UpDown1),
        NAMED(BPanel),    NAMED(Label8),       NAMED(TimePanel),    NAMED(MPanel),
        NAMED(Label11),   NAMED(MerkLabel),    NAMED(EDPanel1),     NAMED(EDPanel),
        NAMED(GBMemo),    NAMED(SpeedButton1), NAMED(RealLabel),    NAMED(SkrLabel),
        NAMED(BpmLabel),  NAMED(KTextPanel),   NAMED(QSORB),        NAMED(TextRB),
        NAMED(DrcCB),     NAMED(LoopCB),       NAMED(TestBtn),      NAMED(ActCB),
        NAMED(MerkCB),    NAMED(StartBtn),     NAMED(WeiterBTN),    NAMED(TimerCB),
        NAMED(AStB)})
    object->setObjectName(QLatin1String(name));
#undef NAMED
}

// Fixed size: the client area plus the menu bar above it; centred on the screen.
void TAForm::PlaceWindow() {
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void TAForm::WireEvents() {
  Wire(this, Exit1, &QAction::triggered, [this](bool) { Exit1Click(Exit1); });
  Wire(this, VeluHilfe1, &QAction::triggered, [this](bool) { helpClick(VeluHilfe1); });
  Wire(this, About1, &QAction::triggered, [this](bool) { About1Click(About1); });
  Wire(this, Klangbilder1, &QAction::triggered, [this](bool) { Klangbilder1Click(Klangbilder1); });
  Wire(this, Merkhilfe1, &QAction::triggered, [this](bool) { Klangbilder1Click(Merkhilfe1); });
  Wire(this, Sprache1, &QAction::triggered, [this](bool) { Sprache1Click(Sprache1); });
  Wire(this, UpDown1, &TUpDown::Changing,
       [this](bool* allowChange) { UpDown1Changing(UpDown1, *allowChange); });

  // Tone and tempo settings.
  Wire(this, SpeedSB, &TSpinButton::DownClick, [this] { SpeedSBDownClick(SpeedSB); });
  Wire(this, SpeedSB, &TSpinButton::UpClick, [this] { SpeedSBUpClick(SpeedSB); });
  Wire(this, VerRB, &TSpinButton::DownClick, [this] { VerRBDownClick(VerRB); });
  Wire(this, VerRB, &TSpinButton::UpClick, [this] { VerRBUpClick(VerRB); });
  Wire(this, AbstSB, &TSpinButton::DownClick, [this] { AbstSBDownClick(AbstSB); });
  Wire(this, AbstSB, &TSpinButton::UpClick, [this] { AbstSBUpClick(AbstSB); });
  Wire(this, SpNSB, &TSpinButton::DownClick, [this] { SpNSBDownClick(SpNSB); });
  Wire(this, SpNSB, &TSpinButton::UpClick, [this] { SpNSBUpClick(SpNSB); });
  Wire(this, TonTB, &QSlider::valueChanged, [this](int) { TonTBChange(TonTB); });
  Wire(this, FontTB, &QSlider::valueChanged, [this](int) { FontTbChange(FontTB); });
  WireCheckClick(this, SinCB, [this] { SinCBClick(SinCB); });
  WireCheckClick(this, ActCB, [this] { ActCBClick(ActCB); });
  Wire(this, SpeedButton2, &QToolButton::clicked,
       [this](bool) { SpeedButton2Click(SpeedButton2); });

  // Course.
  Wire(this, LektSB, &TSpinButton::DownClick, [this] { LektSBDownClick(LektSB); });
  Wire(this, LektSB, &TSpinButton::UpClick, [this] { LektSBUpClick(LektSB); });
  Wire(this, UbSB, &TSpinButton::DownClick, [this] { UbSBDownClick(UbSB); });
  Wire(this, UbSB, &TSpinButton::UpClick, [this] { UbSBUpClick(UbSB); });
  WireRadioClick(this, BuchRB, [this] { BuchRBClick(BuchRB); });
  WireRadioClick(this, ZiffRB, [this] { ZiffRBClick(ZiffRB); });
  WireRadioClick(this, ZeichRB, [this] { ZeichRBClick(ZeichRB); });
  WireRadioClick(this, AllRB, [this] { AllRBClick(AllRB); });
  WireCheckClick(this, IntCB, [this] { IntCBClick(IntCB); });
  WireRadioClick(this, NormalRB, [this] { NormalRBClick(NormalRB); });
  WireRadioClick(this, x2RB, [this] { x2RBClick(x2RB); });
  WireRadioClick(this, OnlyRB, [this] { OnlyRBClick(OnlyRB); });
  WireRadioClick(this, RadioButton1, [this] { RadioButton1Click(RadioButton1); });
  WireRadioClick(this, RadioButton2, [this] { RadioButton2Click(RadioButton2); });
  Wire(this, SpinButton6, &TSpinButton::DownClick, [this] { SpinButton6DownClick(SpinButton6); });
  Wire(this, SpinButton6, &TSpinButton::UpClick, [this] { SpinButton6UpClick(SpinButton6); });
  Wire(this, WeiterBTN, &QPushButton::clicked, [this](bool) { WeiterBTNClick(WeiterBTN); });
  WireRunEvents();
  WirePlaintextEvents();
  WireExportEvents();
  WireUiLanguageEvents();
  WireLogEvents();
  WireBandEvents();
  WireSendingEvents();
  WireSpeechEvents();
  WireKeyboardEvents();
}

}  // namespace velu
