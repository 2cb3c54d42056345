#include "charset/morsebutton.h"

#include <QHelpEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolTip>

#include "app/vclcolor.h"
#include "charset/keyaccess.h"

namespace velu {

TMorseButton::TMorseButton(QWidget* parent) : QToolButton(parent) {
  setFixedSize(30, 30);
  setEnabled(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setFocusPolicy(Qt::NoFocus);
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
  pal.setColor(QPalette::Active, QPalette::ButtonText, VclColor(fontColor_));
  pal.setColor(QPalette::Inactive, QPalette::ButtonText, VclColor(fontColor_));
  setPalette(pal);
}

}  // namespace velu
