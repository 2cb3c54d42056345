#include "charset/morsebutton.h"

#include "app/vclcolor.h"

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

void TMorseButton::ApplyLook() {
  // A disabled key keeps the greyed caption of the style.
  QPalette pal = palette();
  pal.setColor(QPalette::Active, QPalette::ButtonText, VclColor(fontColor_));
  pal.setColor(QPalette::Inactive, QPalette::ButtonText, VclColor(fontColor_));
  setPalette(pal);
}

}  // namespace velu
