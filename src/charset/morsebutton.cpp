#include "charset/morsebutton.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolTip>
#include <cstdlib>
#include <limits>

#include "app/display.h"
#include "charset/keyaccess.h"

namespace velu {

TMorseButton::TMorseButton(QWidget* parent) : QToolButton(parent) {
  setFixedSize(30, 30);
  setEnabled(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Reached by Tab and the arrow keys; a click with the mouse leaves the focus where it was, so
  // the characters typed go on reaching the window.
  setFocusPolicy(Qt::TabFocus);
  ApplyLook();
}

void TMorseButton::SetFontColor(unsigned bgr) {
  fontColor_ = bgr;
  ApplyLook();
}

void TMorseButton::SetFlat(bool flat) {
  flat_ = flat;
  setAutoRaise(flat);
  setDown(flat);
}

void TMorseButton::SetEnabled(bool on) {
  setEnabled(on);
  // Under a locked panel the change is the key's own and shows at once.
  update();
}

// A locked panel holds off the clicks, but each key shows its own state: the lit key of the
// presentation and the coloured key of an error replay stay visible while their panel waits
// for the end of a sound.
void TMorseButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  if (!isEnabled() && OwnEnabled()) {
    opt.state |= QStyle::State_Enabled;
    opt.palette.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
  }
  p.drawComplexControl(QStyle::CC_ToolButton, opt);
}

// The tooltip follows the key: its character and word, and a selection shown in yellow.
bool TMorseButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), KeyToolTip(*this), this);
    return true;
  }
  return QToolButton::event(event);
}

void TMorseButton::ApplyLook() {
  // A disabled key keeps the greyed caption of the style.
  QPalette pal = palette();
  pal.setColor(QPalette::Active, QPalette::ButtonText, ToQColor(fontColor_));
  pal.setColor(QPalette::Inactive, QPalette::ButtonText, ToQColor(fontColor_));
  setPalette(pal);
}

void TMorseButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    return;
  }
  if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) &&
      event->modifiers() == Qt::NoModifier) {
    // At the end of a row the focus stays on the key.
    if (TMorseButton* next = NeighbourKey(this, key)) next->setFocus(Qt::TabFocusReason);
    return;
  }
  QToolButton::keyPressEvent(event);
}

void TMorseButton::focusOutEvent(QFocusEvent* event) {
  focusLostToLock_ = !isEnabled() && event->reason() == Qt::OtherFocusReason;
  QToolButton::focusOutEvent(event);
}

void TMorseButton::changeEvent(QEvent* event) {
  QToolButton::changeEvent(event);
  if (event->type() != QEvent::EnabledChange || !isEnabled() || !focusLostToLock_) return;
  focusLostToLock_ = false;
  if (isVisible() && !window()->focusWidget()) setFocus(Qt::OtherFocusReason);
}

TMorseButton* NeighbourKey(const TMorseButton* from, int arrowKey) {
  const QWidget* panel = from->parentWidget();
  if (!panel) return nullptr;
  const QRect at = from->geometry();
  const int rowTolerance = at.height() / 2;
  const bool sideways = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right;
  const int sign = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Up ? -1 : +1;
  TMorseButton* best = nullptr;
  long bestScore = std::numeric_limits<long>::max();
  for (TMorseButton* b : panel->findChildren<TMorseButton*>(Qt::FindDirectChildrenOnly)) {
    if (b == from || !b->isVisibleTo(panel) || !b->isEnabled()) continue;
    const QRect r = b->geometry();
    const int dy = r.center().y() - at.center().y();
    const int dx = r.center().x() - at.center().x();
    long score;
    if (sideways) {
      if (std::abs(dy) > rowTolerance || dx * sign <= 0) continue;
      score = std::abs(dx);
    } else {
      if (dy * sign <= rowTolerance) continue;
      // The nearest row first, and in it the key nearest below or above.
      score = static_cast<long>(std::abs(dy)) * 100'000 + std::abs(dx);
    }
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

}  // namespace velu
