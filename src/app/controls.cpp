#include "app/controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velu {

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  UpButton = new QToolButton(this);
  UpButton->setArrowType(Qt::UpArrow);
  DownButton = new QToolButton(this);
  DownButton->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {UpButton, DownButton}) {
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lay->addWidget(b);
  }
  connect(UpButton, &QToolButton::clicked, this, &TSpinButton::UpClick);
  connect(DownButton, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

TUpDown::TUpDown(int min, int max, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(min) {
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  LeftButton = new QToolButton(this);
  LeftButton->setArrowType(Qt::LeftArrow);
  RightButton = new QToolButton(this);
  RightButton->setArrowType(Qt::RightArrow);
  for (QToolButton* b : {LeftButton, RightButton}) {
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lay->addWidget(b);
  }
  connect(LeftButton, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(RightButton, &QToolButton::clicked, this, [this] { Step(+1); });
}

void TUpDown::SetPosition(int p) { position_ = std::clamp(p, min_, max_); }

void TUpDown::Step(int delta) {
  const int next = std::clamp(position_ + delta, min_, max_);
  if (next == position_) return;
  bool allow = true;
  emit Changing(&allow);
  if (!allow) return;
  position_ = next;
  emit Changed(position_);
}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

QLabel* TStatusBar::AddPanel(const QString& text, int width) {
  auto* l = new QLabel(text, this);
  l->setFixedWidth(width);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  addWidget(l);
  Panels.push_back(l);
  return l;
}

}  // namespace velu
