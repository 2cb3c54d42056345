// The window without a mouse: the focus order of the controls, the menu "Steuerung" with the
// shortcuts of the buttons and arrows a lesson is run with, and the option "Mit der Tastatur
// antworten" that lets a typed character answer in hear-and-click and in the click test.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>
#include <vector>

#include "app/aunit.h"
#include "app/controls.h"
#include "app/conventions.h"
#include "charset/morsebutton.h"
#include "course/coursefiles.h"

namespace velu {

void TAForm::CreateKeyboardControls() {
  // Beside "Ergebnisse ansagen", the other choice for the learner without a mouse.
  Tastatur1 = new QAction(tr("Mit der Tastatur antworten"), this);
  UebungMenu->insertAction(Ansagen1, Tastatur1);
  Tastatur1->setCheckable(true);
  Tastatur1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  Tastatur1->setObjectName(QStringLiteral("Tastatur1"));

  // A menu of its own, so that the designed menus stay as they are.
  SteuerungMenu = new QMenu(tr("Steuerung"), this);
  SteuerungMenu->setObjectName(QStringLiteral("SteuerungMenu"));
  menuBar()->insertMenu(HilfeMenu->menuAction(), SteuerungMenu);
  const auto add = [this](const QString& text, std::initializer_list<QKeySequence> keys,
                          QAbstractButton* target) {
    QAction* a = SteuerungMenu->addAction(text);
    a->setShortcuts(QList<QKeySequence>(keys));
    a->setShortcutContext(Qt::WindowShortcut);
    KeyCommands.push_back({a, target});
  };
  add(tr("Start / Stop / Prüfen"), {Qt::Key_F5}, StartBtn);
  add(tr("Weiter"), {Qt::Key_F6}, WeiterBTN);
  add(QStringLiteral("Test"), {Qt::Key_F7}, TestBtn);
  add(tr("Textfeld schließen"), {Qt::Key_F8}, SpeedButton1);
  SteuerungMenu->addSeparator();
  add(tr("Lektion höher"), {Qt::CTRL | Qt::Key_PageUp}, LektSB->UpButton);
  add(tr("Lektion niedriger"), {Qt::CTRL | Qt::Key_PageDown}, LektSB->DownButton);
  add(tr("Übung höher"), {Qt::CTRL | Qt::Key_Up}, UbSB->UpButton);
  add(tr("Übung niedriger"), {Qt::CTRL | Qt::Key_Down}, UbSB->DownButton);
  SteuerungMenu->addSeparator();
  // The plus of a keyboard without its own plus key is the shifted equals sign.
  add(tr("Tempo höher"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, SpeedSB->UpButton);
  add(tr("Tempo niedriger"), {Qt::CTRL | Qt::Key_Minus}, SpeedSB->DownButton);

  // Tab leaves the memo as it leaves every other control.
  GBMemo->setTabChangesFocus(true);

  // F10 opens the menu bar, whatever the style makes of the Alt key.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  QObject::connect(menuKey, &QShortcut::activated, this,
                   [this] { menuBar()->setActiveAction(MenuMenu->menuAction()); });
}

void TAForm::WireKeyboardEvents() {
  Wire(this, Tastatur1, &QAction::triggered, [this](bool) { Tastatur1Click(Tastatur1); });
  for (const KeyCommand& c : KeyCommands)
    Wire(this, c.Action, &QAction::triggered, [this, c](bool) { KeyCommandClick(c); });
  // The menu shows which commands a click could give now; the shortcuts are always there and
  // do what the click would do.
  QObject::connect(SteuerungMenu, &QMenu::aboutToShow, this, [this] {
    for (const KeyCommand& c : KeyCommands) c.Action->setEnabled(Clickable(c.Target));
  });
  QObject::connect(SteuerungMenu, &QMenu::aboutToHide, this, [this] {
    for (const KeyCommand& c : KeyCommands) c.Action->setEnabled(true);
  });
}

void TAForm::Tastatur1Click(QObject* /*Sender*/) { SaveLogSettings(); }

void TAForm::KeyCommandClick(const KeyCommand& c) {
  if (Clickable(c.Target)) c.Target->click();
}

// The three panels of the large place lie one over the other; only the one in front can be
// seen, clicked or reached by Tab.
bool TAForm::BehindFrontPanel(const QWidget* w) const {
  QWidget* front = nullptr;
  for (QObject* o : Client->children())
    if (o == MPanel || o == BPanel || o == EDPanel1) front = static_cast<QWidget*>(o);
  for (QWidget* panel : {static_cast<QWidget*>(MPanel), static_cast<QWidget*>(BPanel),
                         static_cast<QWidget*>(EDPanel1)})
    if (panel != front && panel->isAncestorOf(w)) return true;
  return false;
}

bool TAForm::Clickable(const QWidget* w) const {
  return w->isEnabled() && w->isVisibleTo(this) && !BehindFrontPanel(w);
}

// Tab goes through the controls in the order of the window's layout (ChainFocus), passing over
// what cannot be used now: disabled, hidden or behind the panel in front.
bool TAForm::focusNextPrevChild(bool next) {
  QWidget* start = focusWidget() ? focusWidget() : this;
  QWidget* w = start;
  for (;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == start) return false;
    if (w->window() != this || (w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() ||
        !Clickable(w))
      continue;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
}

// The layout from the top left: the character classes, the lesson row, the tempo or tone
// settings below the switch between them, the large place (the big keys, the keyboard, the
// copy line, the memo and its buttons), the bottom row.
void TAForm::ChainFocus() {
  std::vector<QWidget*> order = {BuchRB,   ZiffRB, ZeichRB, AllRB,       KlTRB,        IntCB,
                                 NormalRB, x2RB,   OnlyRB,  SpinButton6, RadioButton1, RadioButton2,
                                 LektSB,   UbSB,   UpDown1, SpeedSB,     VerRB,        AbstSB,
                                 SpNSB,    TonTB,  FontTB,  SinCB,       SpeedButton2};
  for (TMorseButton* b : S.Keys.NewCharButtons)
    if (b) order.push_back(b);
  order.push_back(CopyEdit);
  for (TMorseButton* b : S.Keys.CharButtons)
    if (b) order.push_back(b);
  order.insert(order.end(), {GBMemo, SpeedButton1, QSORB, TextRB, DrcCB, LoopCB, TestBtn, ActCB,
                             MerkCB, StartBtn, WeiterBTN, TimerCB});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The key a typed character answers with: in hear-and-click the big key of that character, in
// the click test its key of the keyboard; none while the option is off or no such run asks.
TMorseButton* TAForm::AnswerKey(const std::string& typed) const {
  if (!Tastatur1->isChecked() || typed.size() != 1) return nullptr;
  const char c = typed[0];
  for (TMorseButton* b : S.Keys.NewCharButtons)
    if (b && b->OnClick == &TAForm::Ub2Click && b->Char() == c && !b->isHidden()) return b;
  const int k = course::PosIn(c, S.Keys.KeyString);
  if (k > 0 && S.Keys.CharButtons[k] && S.Keys.CharButtons[k]->OnClick == &TAForm::Ub3Click)
    return S.Keys.CharButtons[k];
  return nullptr;
}

}  // namespace velu
